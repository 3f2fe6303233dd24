#pragma once

// The whole game started from the logo on one of the test phones (tests/game/framework/ScreenFit.h):
// its size, safe area and language, the network reachable, the country lookup off the network and
// a test SDK. Fixtures of screens reached from start-up derive from it and add their own profile.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/GameRegistration.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora::test {

class PhoneStartUp : public ::testing::TestWithParam<Phone> {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    PhoneStartUp() {
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        platform::Net::ForceReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        const Phone& p = GetParam();
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
        pd()->SetSelectLanguage(p.language);
    }
    ~PhoneStartUp() override {
        platform::Net::ForceReachability(std::nullopt);
        platform::Device::ResetForTests();
        IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    }

    static PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, Frame); }

    // Starts the game and waits on the map until the greetings have been sent away.
    void ArriveOnTheMap() {
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 30)) << "the map never opened";
        for (int i = 0; i < 12; ++i) {
            app.RunFor(1, Frame);
            if (BaseUIPanel::Instance()->OpenPanels().empty()) return;
            driver.Back();
        }
        ASSERT_TRUE(BaseUIPanel::Instance()->OpenPanels().empty()) << "a greeting would not go";
    }

    platform::TestApp app{ScreenOf(GetParam().width, GetParam().height)};
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::TestDriver driver{app, Frame};
};

}  // namespace Pellora::test
