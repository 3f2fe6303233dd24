// The HUD over a level that is being played: the engine's score and goal reach the HUD.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "LevelSceneFixture.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/LevelHudLinks.h"

namespace Pellora::test {
namespace {

// Plays one shot on a tiny hand-made level with the real turn engine, then compares the HUD's
// score, stars and remaining goal with the engine's state.
class HudEngineLinks : public HudTest {};

TEST_F(HudEngineLinks, PopsScoreOnTheHudAndTheColourGoalCountsDown) {
    LevelHudLinks::Install();
    GameScreen* screen = GameScreen::Instance();
    GameLogic* logic = GameLogic::Instance();
    ASSERT_TRUE(screen && logic);
    auto level = LevelFromRows({"r r . . . . . . y y y", "b . . . . . . . . . y"}, {ColorType::Red, ColorType::Yellow, ColorType::Blue});
    level->Star1Score = 20;
    level->Star2Score = 200;
    level->Star3Score = 300;
    screen->OnGameRestarted();
    screen->BuildLevel(level, false);
    logic->StartGame();
    // Used twice: before the shot, so it meets a settled board, and after it, so the checks follow
    // the whole resolve.
    auto ready = [&] { return !screen->IsInputLocked && !logic->isOverReady && logic->WaitResolveTime() <= 0; };
    ASSERT_TRUE(app.RunUntil(ready, 5));
    EXPECT_EQ(ui->targetNum, 7) << "seven colour bubbles on the board";

    // Landing at row 0, column 2, the shot completes three reds, and the blue hanging under them
    // goes too: 30 + 20 = 50, past Star1Score 20 but short of 200.
    Bubble* shot = logic->BubbleFactory()->CreateColorBubble(ColorType::Red);
    logic->HandleMatches(shot, 0, 2, false);
    ASSERT_TRUE(app.RunUntil(ready, 5));
    Run(2);
    EXPECT_EQ(logic->GameState.Score, 3 * 10 + 20);
    EXPECT_EQ(ui->targetScore, logic->GameState.Score);
    EXPECT_EQ(ui->curStarCount, 1);
    EXPECT_EQ(ui->targetNum, 4) << "the four yellows are left";
}

}  // namespace
}  // namespace Pellora::test
