#pragma once
// The waiting overlay (panel id 18, "Prefabs/UI/LoadingPanel"): a spinning gear with one line of
// state text, or in its pause state the loading effect held in front of the camera. Callers open
// it through the panel manager, set a state, and close it with OnClose (or let it close itself).
// It is a plain component, not a back-key panel: the back key never closes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class LoadingVFX;

class LoadingPanel : public platform::Component {
public:
    LoadingPanel() = default;

    static constexpr int ResumeAdSeconds = 35;  // away this long: the return advertisement is asked for
    static constexpr float CloseSeconds = 1.5f;

    // The open overlay; empty once it is closed or destroyed.
    static LoadingPanel* Instance() { return s_instance.get(); }

    // Opens the overlay through the panel manager (a new one each call). Null when it cannot.
    static LoadingPanel* Open(bool popIn = true, bool noScale = true);
    // The no-network notice of an interstitial that is due while the network is off: the
    // overlay's pause picture with the countdown; `done` runs once when it ends.
    static void ShowNoNetworkNotice(std::function<void()> done);

    // "loading", "login", "pause", "resume" (delay < 0: the next frame; durationTime: whole seconds
    // the player was away) and "noNetwork" (action: runs when the overlay goes). Others: nothing.
    void SetText(const std::string& state = "loading", float delay = -1, int durationTime = 0,
                 std::function<void()> action = nullptr);
    void OnClose();
    void ForceDestroy();

    LoadingVFX* stateEffectForTests() const;
    platform::Text* stateTextForTests() const { return stateText.get(); }
    platform::Transform* gearForTests() const { return Gear.get(); }

    // Template: "prefs" (template paths; the first is the pause state's loading effect), "bg" and
    // "gear" (child paths).
    PLATFORM_FIELDS(LoadingPanel, platform::Component)
    void Awake() override;
    void OnDestroy() override;

    std::vector<std::string> Prefs{"Prefabs/UI/LoadingVFX"};

private:
    void CloseAfterDelay(int durationTime);

    static inline platform::Ref<LoadingPanel> s_instance;

    std::string bgPath_ = "bg";
    std::string gearPath_ = "Gear";
    platform::Ref<platform::Transform> Bg;
    platform::Ref<platform::Transform> Gear;
    platform::Ref<LoadingVFX> stateEffect;
    platform::Ref<platform::Text> stateText;
    std::function<void()> onNoNetworkEnd;
};

}  // namespace Pellora
