// Authored levels played from code to their end: an empty board and the win popup.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/ResultPanel.h"

namespace Pellora::test {
namespace {

class PlayToWin : public LevelScene {};

// Level 1 hangs two rows each of yellow, blue and red: a red under the reds, a blue into the
// emptied blue rows and a yellow under the yellows clear it.
TEST_F(PlayToWin, LevelOneClearsInThreeShotsAndShowsTheResult) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    const int shots = logic->PlayerBubbles()->NumBubblesLeft;
    struct Step {
        ColorType colour;
        int row, column;
        int left;  // bubbles on the board after the turn
    };
    for (auto s : {Step{ColorType::Red, 6, 0, 44}, Step{ColorType::Blue, 4, 0, 22}, Step{ColorType::Yellow, 2, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(s.colour));
        ASSERT_TRUE(Shoot(s.colour, s.row, s.column));
        EXPECT_TRUE(screen->IsInputLocked);
        if (s.left > 0) {
            ASSERT_TRUE(WaitForInput());
            EXPECT_EQ(CountBubbles(), s.left);
        }
    }
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameWon; }, 5));
    EXPECT_EQ(CountBubbles(), 0);
    EXPECT_FALSE(logic->GameStarted);
    EXPECT_TRUE(logic->IsPassed);
    EXPECT_EQ(logic->PlayerBubbles()->NumBubblesLeft, shots - 3);
    EXPECT_EQ(logic->TotalDestroyBubbleCount, 66 + 3);
    // Each turn popped its colour at combo 1, 2 and 3: 23 x 10 + 23 x 20 + 23 x 30.
    EXPECT_EQ(logic->GameState.Score, 23 * 10 + 23 * 20 + 23 * 30);
    // The shots left fly off for 500 each (n left launch n - 1), then the popup comes.
    const int left = shots - 3;
    const int launches = left >= 2 ? left - 1 : left;
    app.RunFor(0.45);
    EXPECT_EQ(ResultPanel::Instance(), nullptr);
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() != nullptr; }, 1.5 + 0.075 * left));
    EXPECT_EQ(logic->GameState.Score, 23 * 10 + 23 * 20 + 23 * 30 + 500 * launches);
    EXPECT_EQ(logic->PlayerBubbles()->NumBubblesLeft, 0);
}

// The last shot spent without reaching the goal loses the level and opens the lose popup.
TEST_F(PlayToWin, LastShotSpentLoses) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Play({"r r . . . . . . y y y"}, {ColorType::Red, ColorType::Yellow}, 1);
    ASSERT_TRUE(Shoot(ColorType::Yellow, 0, 4));
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameLost; }, 5));
    EXPECT_FALSE(logic->GameWon);
    EXPECT_EQ(logic->endReason, "lose");
    ASSERT_TRUE(app.RunUntil([] { return BaseUIPanel::Alive() && BaseUIPanel::Alive()->IsPanelOpen(PanelId::LosePanel1); }, 1));
    EXPECT_FALSE(Shoot(ColorType::Red, 0, 2));
}

}  // namespace
}  // namespace Pellora::test
