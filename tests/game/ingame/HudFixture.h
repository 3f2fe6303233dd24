#pragma once
// The level scene with the HUD on its canvas: the "GameScreen" scene, the "UICanvas", the
// panel manager and the HUD template, at a phone's screen size.
#include <gtest/gtest.h>

#include "game/data/LevelAttempt.h"
#include "game/framework/PanelTestSupport.h"
#include "game/board/LevelDataLoader.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::test {

constexpr double kFrame = 1.0 / 60.0;

// Shared state the HUD reads and writes, back to its defaults.
inline void ResetHudShared() {
    LevelAttempt::Current().RealLevel = 1;
    LevelAttempt::Current().LevelItems.clear();
    Common::TaskBoosterUses.fill(0);
    Common::TaskColourPops.fill(0);
}

class HudTest : public ::testing::Test {
protected:
    explicit HudTest(platform::TestApp::Settings screen = ScreenOf(540, 960), platform::Rect safe = {})
        : app(screen) {
        ResetHudShared();
        platform::Device::SetSafeArea(safe.width > 0 ? safe
                                                     : platform::Rect(0, 0, static_cast<float>(screen.width),
                                                                      static_cast<float>(screen.height)));
        RegisterAllPanelComponents();
        platform::SceneManager::LoadScene("GameScreen");
        app.Step(kFrame);
        // The HUD on its own: the level screen, the turn engine, the board and the launcher leave
        // before they start, so only what a test asks of the HUD happens.
        for (const char* name : {"GameScreen", "GameLogic", "Board", "UICanvas/LauncherUI", "Main Camera/Launcher"})
            if (platform::GameObject* go = platform::GameObject::Find(name)) platform::DestroyImmediate(go);
        platform::GameObject* ui_canvas = platform::GameObject::Find("UICanvas");
        EXPECT_TRUE(ui_canvas);
        canvas = ui_canvas ? ui_canvas->GetComponent<platform::Canvas>() : nullptr;
        panels = BaseUIPanel::Instance();
        ui = GameUIManager::Instance();
        EXPECT_TRUE(ui);
        app.Step(kFrame);
    }
    ~HudTest() override {
        ResetHudShared();
        platform::Device::ResetForTests();  // the safe area set here must not reach the next test
    }

    LevelData Level(int number) {
        std::shared_ptr<LevelData> level = LevelDataLoader::LoadLevelData(std::to_string(number));
        EXPECT_TRUE(level) << number;
        return level ? *level : LevelData{};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(kFrame);
    }
    void Run(double seconds) { app.RunFor(seconds, kFrame); }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::Canvas* canvas = nullptr;
    BaseUIPanel* panels = nullptr;
    GameUIManager* ui = nullptr;
    platform::TestDriver driver{app};
};

}  // namespace Pellora::test
