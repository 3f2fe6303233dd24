#pragma once
// The one panel manager: opens every dialog from its template by id, keeps the back-key stack
// and runs what the open screen set for the back key when no popup is open.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/SceneSingleton.h"
#include "game/framework/PanelId.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

// What the back key runs for the topmost popup (normally the panel's close).
using BackKeyHandler = std::function<void()>;

class BaseUIPanel : public SceneSingleton<BaseUIPanel> {
public:
    BaseUIPanel() = default;
    // A clone is a new manager: an empty stack, nothing opened.
    BaseUIPanel(const BaseUIPanel& o) : SceneSingleton<BaseUIPanel>(o) {}

    // The adopted manager when one is alive; never creates one (Instance() does).
    static BaseUIPanel* Alive();

    // Opens a new panel under "UICanvas" and answers its root, or null (logged) when the id has
    // no template. A screen narrower than 9:16 scales the content box "bg" down to the root's
    // width / 1537 (never the shop, never with noScale); popIn grows it in with out-back easing
    // after `delay`; the root's backdrop image fades in either way.
    platform::Transform* LoadPref(PanelId id, bool popIn = true, bool noScale = false, float delay = 0);
    static std::string GetPrefabPath(PanelId id) { return PanelPrefabPath(id); }
    // The scale a panel's "bg" gets on a screen narrower than 9:16 (1 otherwise), so the box laid
    // out for the reference width fits across `root`, the panel's full-screen root.
    static float ContentScale(const platform::RectTransform* root);
    // Some panel opened with this id is still alive (closing ones count).
    bool IsPanelOpen(PanelId id) const;
    // The panels opened and still alive, oldest first, with their roots.
    std::vector<std::pair<PanelId, platform::GameObject*>> OpenPanels() const;

    // LoadPref, then the arguments go to the panel's ArgumentPanel component (logged when it has
    // none). Answers the root, or null when the panel did not open.
    platform::Transform* OpenPanel(PanelId id, const std::vector<std::string>& args, bool popIn = true);

    // ---- back-key stack. Every entry has an id (PushOnBack's answer) so that its owner can
    // take exactly its own entry off again, wherever it sits. An entry with an owner object is
    // dead once that object is destroyed: it never runs and is dropped when reached.
    int PushOnBack(BackKeyHandler handler, const platform::Object* owner = nullptr);
    // Pops and answers the top live entry; an empty handler when there is none.
    BackKeyHandler PopOnBack();
    // Takes one entry off by id; false when it is not (or no longer) on the stack.
    bool RemoveOnBack(int entryId);
    bool HasOnBack(int entryId) const;
    void ClearOnBackStack();
    // Live entries.
    int BackStackCount() const;

    // Closes every popup on the stack, topmost first. A handler that leaves its entry behind
    // gets it removed, so this always ends.
    void CloseAllPanel();
    // What the back key does: the topmost popup's handler, else the open screen's fallback (the
    // quit question on the level map, the settings panel in a level, leaving the event-zone map).
    void OnBackKey();

    // What the back key does on a screen when no popup is open; each screen sets its own when it
    // wakes, and the entry dies with `owner`. `fallback` answers whether it took the key (false
    // lets an earlier screen's fallback try); `allowsKey`, when set, holds the key back entirely,
    // popups included (a level while its input is locked). The newest live screen goes first.
    struct ScreenBackKey {
        std::function<bool(BaseUIPanel& panels)> fallback;
        std::function<bool()> allowsKey;
    };
    static void SetScreenBackKey(const platform::Object* owner, ScreenBackKey keys);
    // Live screens that set one (for the start-up check).
    static int ScreenBackKeyCount();

    // Shows the goods of a shop or activity product in the reward panel; an unknown name grants
    // nothing.
    void GoodsRewardShow(const std::string& productName);

    virtual void OnClose() {}

    // ---- background state (the resume step and the start-up country step build on these)
    bool isPaused = false;
    platform::DateTime pauseTime = platform::DateTime::Now();
    platform::Ref<platform::Component> loadingPanel;  // the overlay the resume step opened

    // Hooks for the steps of other services: raised after the manager's own creation step,
    // before its destruction step, and after it recorded a pause (true) or resume (false).
    static platform::Event<BaseUIPanel*>& Created();
    static platform::Event<BaseUIPanel*>& Destroying();
    static platform::Event<BaseUIPanel*, bool>& PauseChanged();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct BackEntry {
        int id = 0;
        BackKeyHandler handler;
        bool owned = false;
        std::shared_ptr<bool> ownerAlive;  // set when owned
        bool Dead() const { return owned && !(ownerAlive && *ownerAlive); }
    };
    struct OpenedPanel {
        PanelId id;
        platform::Ref<platform::GameObject> root;
    };

    void DropDeadTop();
    bool BackKeyAllowed() const;
    platform::Transform* PanelParent();

    std::vector<BackEntry> backStack;  // topmost last
    std::vector<OpenedPanel> opened_;
    int nextEntryId_ = 0;
};

}  // namespace Pellora
