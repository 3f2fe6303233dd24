#pragma once
// The short "loading" overlay in front of an interstitial or rewarded ad (panel id 54). The
// player cannot close it; it closes itself after 0.3 to 1.0 s of real time and then starts the ad.
#include <functional>

#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

namespace Pellora {

class AdLoadingPanel : public BaseUI<AdLoadingPanel> {
public:
    AdLoadingPanel() = default;

    // Runs the overlay, then `action`. When the overlay goes before its wait ends (its scene
    // was unloaded), `abandoned` runs instead, so that the request behind it still gets its
    // answer; exactly one of the two runs.
    void ShowLoading(std::function<void()> action, std::function<void()> abandoned = {});
    // Back key and close requests: ignored while the overlay runs.
    void OnClose() override;

    bool IsClosable() const { return closable; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Wait();
    void Finish();

    bool closable = true;
    platform::Ref<platform::Transform> bg;  // "bg"
    platform::Ref<platform::Transform> ad;  // "bg/ad", text "Text_UI_outline"
    std::function<void()> action_;
    std::function<void()> abandoned_;
};

}  // namespace Pellora
