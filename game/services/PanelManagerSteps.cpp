/*
 * Hooks three events of the panel manager and, through them, handles the return from the
 * background and the player's country. A resume may put up the waiting overlay and may reload the
 * level map; creation starts a coroutine that waits for the IP lookup and then completes the
 * country, and destruction stops the lookup. The subscription ids sit in one static record, which
 * is emptied at the end of an App so that Install works again.
 */
#include "game/services/PanelManagerSteps.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "game/base/SingletonLifetime.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/GameUIPort.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
namespace {
// The ids returned by Add; Remove needs them to take the handlers off again.
struct Subscriptions {
    int created = 0, destroying = 0, paused = 0;
    bool installed = false;
};
Subscriptions& Installed() {
    static Subscriptions s;
    return s;
}

// The level map or a level is up and no shop covers it.
bool ScreenAllowsOverlay() {
    return GameUI().IsGameUIFree();
}

// The ad service, once started, still allows the return ad.
bool BackAdAllowed() { return AdServerManager::HasInstance() && AdServerManager::Instance()->IsOpenBackAd(); }
}  // namespace

void PanelManagerSteps::Install() {
    Subscriptions& s = Installed();
    if (s.installed) return;
    s.installed = true;
    s.created = BaseUIPanel::Created().Add([](BaseUIPanel* m) {
        if (m) StartCountryStep(*m);
    });
    s.destroying = BaseUIPanel::Destroying().Add([](BaseUIPanel*) { StopCountryStep(); });
    s.paused = BaseUIPanel::PauseChanged().Add([](BaseUIPanel* m, bool paused) {
        if (m) OnApplicationPause(*m, paused);
    });
    // The manager's events outlive an App; the next App installs afresh.
    SingletonLifetime::ResetAtAppEnd(&s, [] {
        Subscriptions& s = Installed();
        BaseUIPanel::Created().Remove(s.created);
        BaseUIPanel::Destroying().Remove(s.destroying);
        BaseUIPanel::PauseChanged().Remove(s.paused);
        // This also clears installed, without which the next Install would return early and
        // subscribe to nothing.
        s = {};
    });
}

void PanelManagerSteps::OnApplicationPause(BaseUIPanel& manager, bool paused) {
    if (paused) return;  // the manager recorded the time itself
    if (!ScreenAllowsOverlay() || LoadingPanel::Instance()) return;
    try {
        platform::DateTime now = platform::DateTime::Now();
        // The absolute value covers a device clock that was set back during the pause.
        double away = std::fabs(now.Subtract(manager.pauseTime).TotalSeconds());
        // The fraction is cut off: 4.9 seconds count as 4 and stay below OverlaySeconds.
        int seconds = static_cast<int>(away);
        // No reseed from the clock here: the shared generator is seeded once, at start-up.

        if (!manager.loadingPanel && seconds >= OverlaySeconds && BackAdAllowed() && ScreenAllowsOverlay()) {
            if (LoadingPanel* overlay = LoadingPanel::Open(true, true)) {
                // Keeping the overlay here stops a further resume from opening a second one while
                // it lives.
                manager.loadingPanel = platform::Ref<platform::Component>(overlay);
                overlay->SetText("pause", -1, 0, nullptr);
                overlay->SetText("resume", platform::Random::Range(1.0f, 1.5f), seconds, nullptr);
            }
        }

        platform::Scene* scene = platform::SceneManager::GetActiveScene();
        if (scene && scene->name() == "LevelScreen" &&
            Common::IsBeforeToday(PlayerDataManager::Instance()->PrevDayTime())) {
            // A new day: the level map is built again from the start.
            if (auto* overlay = dynamic_cast<LoadingPanel*>(manager.loadingPanel.get())) overlay->OnClose();
            platform::Tweens::KillAll(false);
            platform::SceneManager::LoadSceneAsync("LevelScreen");
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("BaseUIPanel resume step failed: ") + e.what());
    }
}

void PanelManagerSteps::StartCountryStep(BaseUIPanel& manager) { manager.StartCoroutine(CountryStep()); }

platform::Routine PanelManagerSteps::CountryStep() {
    while (!IpResolutionServerManager::IsWorking()) co_await platform::WaitForSeconds(1);
    if (Common::CurUserCurrencyCode() == "NULL") CompleteCountry();
}

void PanelManagerSteps::CompleteCountry() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    // A country stored earlier is kept; the lookup only fills an empty one.
    if (data->UserCountryTwo().empty()) data->SetUserCountryTwo(IpResolutionServerManager::GetCountry_TwoLetter());
    // The code has to be set before the fetch, because the "countries" step compares it with the
    // fetched lists.
    Common::SetCurUserCurrencyCode(data->UserCountryTwo());
    // The "ConfigPassCount" step raises the same counter, and the user group is assigned at 2.
    Common::ConfigPassCount += 1;
    data->FetchRemoteConfig();
}

void PanelManagerSteps::StopCountryStep() { IpResolutionServerManager::Stop(); }

}  // namespace Pellora
