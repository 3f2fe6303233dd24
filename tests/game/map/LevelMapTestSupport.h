#pragma once
// The level map as the player sees it: the "LevelScreen" scene (the home shell with the map on
// its map page) on a 9:16 phone screen, every panel component of the linked folders registered
// and the network switch under the test's control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/LevelBossData.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/TestScrollView.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/TestDriver.h"

namespace Pellora::test {

class LevelMapTest : public ::testing::Test {
protected:
    explicit LevelMapTest(platform::TestApp::Settings settings = Screen()) : app(settings) {
        CoreStartup::Run();
        RegisterAllPanelComponents();
        platform::Net::ForceReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        LevelAttempt::Current().IsBackFromWin = false;
        LevelBossData::Clear();
        // A quiet arrival: no sign-in greeting and no entry popup unless a test asks for one.
        PlayerDataManager::Instance()->SetIsFirstOpenSign(true);
        PlayerDataManager::Instance()->SetFreeGold2GetCount("1;0;0;0;0;0;0;0");
        PlayerDataManager::Instance()->SetSeasonCount(2);
        SelectLevelPanel::CanShowEntryPopup = false;
    }
    ~LevelMapTest() override { platform::Net::ForceReachability(std::nullopt); }

    static platform::TestApp::Settings Screen() {
        platform::TestApp::Settings s;
        s.width = 1080;
        s.height = 1920;
        return s;
    }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }

    // Loads the map scene; `beforeStart` runs once the scene's objects exist, before their first
    // frame (to shorten the map, say).
    void OpenMap(std::function<void(SelectLevelPanel&)> beforeStart = {}) {
        platform::SceneManager::LoadScene("LevelScreen");
        app.Step(1.0 / 60);
        if (beforeStart && SelectLevelPanel::Instance()) beforeStart(*SelectLevelPanel::Instance());
        // Past the scene fader's fade-in.
        Run(1.0);
    }
    SelectLevelPanel* map() { return SelectLevelPanel::Instance(); }
    TestScrollView* scroller() { return TestScrollView::Instance(); }
    platform::GameObject* Slot(int level) {
        TestScrollView* s = scroller();
        if (!s) return nullptr;
        for (int i = 0; i < s->PageCount(); ++i) {
            platform::Transform* lvs = s->PageObject(i)->GetChild(0)->Find("lvs");
            for (int k = 0; lvs && k < lvs->childCount(); ++k)
                if (lvs->GetChild(k)->gameObject()->activeSelf() &&
                    lvs->GetChild(k)->gameObject()->name == std::to_string(level))
                    return lvs->GetChild(k)->gameObject();
        }
        return nullptr;
    }
    void Run(double seconds) { app.RunFor(seconds, 1.0 / 60.0); }
    // Kept for looking at: PELLORA_SCREENSHOT_DIR names a folder, else the test's temp dir.
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / name;
        ASSERT_TRUE(driver.Screenshot(file.string()));
    }

    platform::TestApp app;
    // Installed before the start-up services, so that it outlives them when the App ends.
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::TestDriver driver{app};
};

}  // namespace Pellora::test
