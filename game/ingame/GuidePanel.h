#pragma once
// The tutorial overlay every tutorial step uses, in a level and on the map: an optional
// spotlight over a target, a pointing hand or a bouncing arrow, and one of six tip layouts
// (text, pictures, a countdown, OK, a skip hint). How a close ends depends on the current
// guide (Common::CurGuide): the aiming guides keep the panel until the player's shot, the swap
// guide hides its tips and stays, the booster "use" guides press their HUD button, and the
// booster "get" guides survive the close. During the aiming guides the panel hands touches on
// to the shot input beneath it.
//
// The panel is opened by id (PanelId::GuidePanel); the caller then calls GuideShow on it.
// MyCallDelegate_Guide fires with true when a panel object is destroyed (end of the frame of
// its close).
#include <functional>
#include <string>
#include <vector>

#include "game/data/CommonEnums.h"
#include "game/data/GameplayEnums.h"
#include "game/framework/GuideOverlayPort.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class Properties;
}  // namespace platform

namespace Pellora {

class PopupPort;

class GuidePanel : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IDragHandler,
                   public platform::IPointerUpHandler {
public:
    GuidePanel() = default;

    static GuidePanel* Instance() { return s_instance.get(); }
    // Raised with true when a guide panel is destroyed (GuideClosed). Handlers are other code's
    // to remove.
    static platform::Event<bool>& MyCallDelegate_Guide();
    static void OnMyCallDelegate(bool value);

    // Whether a popup is over the level for the shot input: while a guide overlay that came up
    // over a level is open, only popups other than it count. Installed once at start-up.
    static PopupPort& LevelPopups();
    // The overlay as the meta panels see it. Installed once at start-up.
    static GuideOverlayPort& Overlay();

    void GuideShow(bool showMask = false, bool useCircle = false, platform::Transform* target = nullptr,
                   bool passTouches = false, GuideTipLayout layout = GuideTipLayout::Null, bool showOk = false,
                   platform::Vector3 tipPos = {}, const std::string& text = "test", bool showSkipText = true);
    // pos is a world point of the main camera; the hand is put over it on the overlay.
    void GuideShowHand(platform::Vector3 pos = {}, GuideHandMotion motion = GuideHandMotion::Null, bool show = true);
    void GuideShowArrow(platform::Vector3 pos = {});
    void SkipClick();
    void GuideT6Down(bool close = true);
    void OnClose(bool quiet = false);
    void CloseEsc(bool quiet = false, platform::GameObject* closer = nullptr);

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

    bool IsPressed = false;
    // The picture cards' pictures, two per guide, in the template.
    std::vector<platform::Sprite*> Tip2Pngs;
    // The moving pictures the t3 card copies, in the template ("AnimaTra": paths in the panel).
    std::vector<platform::Ref<platform::Transform>> AnimaTra;

    PLATFORM_FIELDS(GuidePanel, platform::Component)
    int BackEntryId() const { return backEntry_; }
    // The layout shown last, for screens and tests.
    GuideTipLayout ShownLayout() const { return shown_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool IsAimGuide();
    static bool CanUseBooster();
    static void PressBooster(PropType kind);
    // A popup other than this overlay is on the back-key stack.
    bool OtherPopupOpen() const;
    platform::Transform* Child(const std::string& path) const;
    void ShowLayout(GuideTipLayout layout, bool showOk, platform::Vector3 tipPos, const std::string& text);
    void StartTimer(const std::string& tag, float seconds, std::function<void(GuidePanel&)> action,
                    platform::Transform* tip);
    void BindClick(platform::Transform* button, std::function<void(GuidePanel&)> action);
    void SetCatcher(bool on);
    // A copy of AnimaTra[index] under `parent`, playing `state`.
    void PlayAnima(int index, const std::string& state, platform::Transform* parent);
    void AutoClose();
    void OkClose();
    void BackKey();
    void KillHand();
    void Remove();
    void LeaveBackStack();
    void ForwardToInputDetector(platform::PointerEventData& e, int kind);

    static inline platform::Ref<GuidePanel> s_instance;
    static inline platform::Ref<GuidePanel> s_lookedThrough;  // the overlay the shot input looks through
    platform::Ref<platform::Transform> maskRect_, maskCircle_, arrow_, hand_, tipsRoot_, curSkipText_, curProgress_;
    int backEntry_ = 0;
    bool removed_ = false;
    GuideTipLayout shown_ = GuideTipLayout::Null;
    bool passTouches_ = false;  // of the step shown last
    std::vector<std::string> animaPaths_;
};

}  // namespace Pellora
