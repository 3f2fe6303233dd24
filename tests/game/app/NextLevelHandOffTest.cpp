// A new player's first win through the whole game, headless, under the missing-resource check:
// the bot wins level 1, the result closes to the map, whose automatic start opens level 2's
// start dialog, and its Play hands over to level 2; or the result's Next goes straight on. Over
// the hand-off no frame shows the level's HUD over an empty field or a counter reading a
// placeholder "0". Frames are kept as PNGs in $PELLORA_LEVEL_SHOT_DIR (else the test's temp
// folder) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../ingame/LevelBot.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/ScreenFit.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/ResultPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

class NextLevelHandOff : public test::StartUpGame {
protected:
    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, Frame); }
    bool LevelReady() {
        GameScreen* screen = GameScreen::Instance();
        return Scene() == "GameScreen" && screen && screen->Level() && GameLogic::Instance() &&
               GameLogic::Instance()->GameStarted;
    }
    std::filesystem::path Dir() {
        const char* env = std::getenv("PELLORA_LEVEL_SHOT_DIR");
        std::filesystem::path dir = env && *env ? env : testing::TempDir();
        std::filesystem::create_directories(dir);
        return dir;
    }
    // What a frame shows wrong: the HUD over a field with no bubbles, or a shown counter reading
    // "0" (a template's placeholder: no level starts with no shots; only the score starts at 0).
    std::string Wrong() {
        if (Scene() != "GameScreen") return "";
        GameScreen* screen = GameScreen::Instance();
        int bubbles = 0;
        if (screen && screen->Level())
            for (const auto& row : screen->Level()->Rows)
                for (const auto& b : row)
                    if (b) ++bubbles;
        GameUIManager* ui = GameUIManager::Instance();
        if (ui && bubbles == 0)
            for (const char* bar : {"TopBar", "BottomBarA", "BottomBarB"})
                if (platform::Transform* t = ui->transform()->Find(bar); t && test::Visible(t))
                    return std::string("the HUD's ") + bar + " over an empty field";
        platform::GameObject* canvas = platform::GameObject::Find("UICanvas");
        if (!canvas) return "";
        for (platform::Text* text : canvas->GetComponentsInChildren<platform::Text>(false))
            if (text->text() == "0" && test::Visible(text->transform()) && OnScreen(text->transform()) &&
                test::PathOf(text->transform()).find("/Score") == std::string::npos)
                return test::PathOf(text->transform()) + " reads 0";
        return "";
    }

    // The bot wins level 1 from a fresh start; the result waits with its buttons.
    void WinLevelOne() {
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(RunUntil([&] { return LevelReady(); }, 20)) << "a new player starts in level 1";
        const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
        ASSERT_TRUE(played.won) << played.blockedBy;
        ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() && ResultPanel::Instance()->StarsDone(); }, 10));
        app.RunFor(1, Frame);
    }
    // Steps until level 2 plays, checking every frame of the hand-off; the first wrong frame, if any.
    std::string HandOffToLevelTwo(const std::string& shots) {
        std::string first;
        int frame = 0;
        // The won level's own screen (cleared, under its result) is not part of the hand-off.
        const platform::Ref<GameScreen> won(GameScreen::Instance());
        const bool ready = RunUntil(
            [&] {
                if (!shots.empty() && frame % 6 == 0 && frame <= 120)
                    app.System<platform::RenderSystem>().Screenshot(
                        (Dir() / (shots + "_" + std::to_string(frame) + ".png")).string());
                ++frame;
                const bool leaving = won && GameScreen::Instance() == won.get();
                if (first.empty() && !leaving) {
                    first = Wrong();
                    if (!first.empty()) first += " (frame " + std::to_string(frame) + ")";
                }
                return LevelReady() && PlayerDataManager::Instance()->CurSelectLevel() == 2 && frame > 90;
            },
            15);
        EXPECT_TRUE(ready) << "level 2 never started";
        return first;
    }
    static bool OnScreen(platform::Transform* t) {
        const test::Box box = test::WorldBox(t);
        return box.y1 > 0 && box.y0 < 960 && box.x1 > 0 && box.x0 < 540;
    }

    platform::TestDriver driver{app};
};

TEST_F(NextLevelHandOff, WinTheMapAndTheAutomaticStartOfTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    ASSERT_TRUE(driver.Click("UICanvas/ResultPanel/bg/Win/btn_close"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 10)) << "the automatic start";
    EXPECT_EQ(PlayerDataManager::Instance()->CurSelectLevel(), 2);
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(driver.Click("UICanvas/" + LevelPlayPanel::Instance()->gameObject()->name + "/bg/plays/btn_play"));
    EXPECT_EQ(HandOffToLevelTwo("handoff_map"), "") << "the hand-off to level 2";
}

// The result's Next goes on to the next level without the map.
TEST_F(NextLevelHandOff, NextGoesStraightOnToTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    ASSERT_TRUE(driver.Click("UICanvas/ResultPanel/bg/Win/btns/btn_next"));
    EXPECT_EQ(HandOffToLevelTwo("handoff_next"), "") << "the hand-off to level 2";
}

}  // namespace
}  // namespace Pellora
