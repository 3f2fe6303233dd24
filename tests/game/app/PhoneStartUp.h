#pragma once

// The whole game started from the logo on one of the test phones (tests/game/framework/ScreenFit.h):
// its size, safe area and language, the network reachable, the country lookup off the network and
// a test SDK. Fixtures of screens reached from start-up derive from it and add their own profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/DateTime.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora::test {

class PhoneStartUp : public ::testing::TestWithParam<Phone> {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    // What a fixture needs before the game exists: prefs the registration itself reads, and
    // the day the app's clock starts on.
    struct Start {
        std::function<void()> beforeRegister = {};
        std::optional<platform::DateTime> clock = {};
    };

    PhoneStartUp() : PhoneStartUp(Start{}) {}
    explicit PhoneStartUp(Start start) : app(SettingsOf(start)) {
        if (start.beforeRegister) start.beforeRegister();
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        platform::Net::ForceReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        const Phone& p = GetParam();
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
        // Stored, not set through the player data, which loads once on first use: a fixture may
        // still store prefs of its own for the start-up to read.
        platform::Prefs::SetString("selectLanguage", p.language);
    }
    ~PhoneStartUp() override {
        platform::Net::ForceReachability(std::nullopt);
        platform::Device::ResetForTests();
        IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    }

    static platform::TestApp::Settings SettingsOf(const Start& start) {
        platform::TestApp::Settings s = ScreenOf(GetParam().width, GetParam().height);
        if (start.clock) s.start = *start.clock;
        return s;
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

    // A tap on a node that must be on screen.
    void Tap(platform::Transform* t) {
        ASSERT_TRUE(t && t->gameObject()->activeInHierarchy());
        driver.Click(t->gameObject());
    }
    static std::string TextAt(platform::Transform* root, const std::string& path) {
        platform::Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A screenshot "<name>_<phone>.png" in $PELLORA_SCREENSHOT_DIR (else the test's temporary
    // folder) for looking at; a text of `panel` that does not fit fails the test.
    void Look(const std::string& name, platform::Transform* panel) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / (name + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
        for (const std::string& bad : TextsThatDoNotFit(panel)) ADD_FAILURE() << name << ": " << bad;
    }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::TestDriver driver{app, Frame};
};

}  // namespace Pellora::test
