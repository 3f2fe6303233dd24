// The level scene drawn headless in the middle of a pop, kept as a PNG for looking at.
//
// The PNG goes to $PELLORA_LEVEL_SHOT_DIR, else to "level-shots" in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LevelSceneFixture.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubblePool.h"
#include "game/data/LevelAttempt.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

class LevelScreenshot : public LevelScene {};

TEST_F(LevelScreenshot, PopInProgress) {
    const std::filesystem::path dir = LevelShotDir();
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(Shoot(ColorType::Yellow, 8, 0));
    ASSERT_TRUE(app.RunUntil([&] { return logic->WaitResolveTime() > 0; }, 2));
    app.RunFor(0.16);
    ASSERT_GT(logic->TotalDestroyBubbleCount, 0);

    auto& render = app.System<platform::RenderSystem>();
    platform::PixelBuffer px;
    ASSERT_TRUE(render.Capture(px));
    platform::Camera* cam = platform::Camera::main();
    // The top line is drawn above row 0: a warm gold between two columns.
    platform::Vector3 s = cam->WorldToScreenPoint({0.25f, screen->topLinePosY, 0});
    platform::Color32 c = px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    EXPECT_GT(c.r, 150);
    EXPECT_GT(c.r, c.b + 80);
    EXPECT_TRUE(render.Screenshot((dir / "level_5_pop.png").string()));
}

// A rescued pet hops out of its gift, and a coin gift blows away the bubbles around its cell
// ring by ring, with no shot.
TEST_F(LevelScreenshot, GiftsOpening) {
    const std::filesystem::path dir = LevelShotDir();
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Play({"r r r . . y y b b y y", "Blocker_GiftBubble#0 Blocker_GiftBubble#100 . y y b b y y b b",
          ". . . y y b b y y b b", ". . . y y b b y y b b"});
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 3));
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalFallBubbleCount > 0; }, 3));
    const int before = CountBubbles();
    app.RunFor(0.4);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "gifts_open.png").string()));
    app.RunFor(1.15);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "gifts_blowing.png").string()));
    app.RunFor(1.5);
    EXPECT_LE(CountBubbles(), before - 4);
    EXPECT_GT(CountBubbles(), 0);  // only the rings up to the bottom row go
}


// Bubbles cut from the top drop below the field and burst at the bottom.
TEST_F(LevelScreenshot, DropInProgress) {
    const std::filesystem::path dir = LevelShotDir();
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Play({"r r r . . . . . . y y", "b b b b . . . . . . y", "g g g g g . . . . . .", "b b b b b . . . . . ."},
         {ColorType::Red, ColorType::Yellow, ColorType::Blue, ColorType::Green});
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 3));
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalFallBubbleCount > 0; }, 3));
    EXPECT_EQ(logic->TotalFallBubbleCount, 14);  // the rows below the reds; the yellows still hang
    app.RunFor(0.3);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "drop.png").string()));
}


// A level with blockers on the real level screen: every one from its own template.
TEST_F(LevelScreenshot, BlockerLevel) {
    const std::filesystem::path dir = LevelShotDir();
    Open(74);
    ASSERT_TRUE(WaitForInput());
    int blockers = 0;
    for (const auto& row : logic->Level()->Rows)
        for (const auto& b : row)
            if (b && b->blockerBubble) {
                ++blockers;
                EXPECT_EQ(b->Pool(), logic->BubbleFactory()->BubblePool->GetBlockerBubblePool(b->blockerBubble->Type));
            }
    EXPECT_GE(blockers, 4);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "level_74_blockers.png").string()));
}


// Pickups in the air: a coin and map pieces on their way into the bag (which has slid in), a
// crystal on its way to the goal counter.
TEST_F(LevelScreenshot, PickupsInFlight) {
    const std::filesystem::path dir = LevelShotDir();
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Play({"r r r . . . . . . y y", "Blocker_Coin b@Cover_MapPiece y@Cover_Crystal . . . . . . y",
          "b@Cover_MapPiece . . . . . . . . . ."});
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 3));
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalFallBubbleCount > 0; }, 3));
    app.RunFor(0.45);
    EXPECT_EQ(LevelAttempt::Current().MapPiecesThisLevel, 0);  // still flying
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "pickups.png").string()));
    app.RunFor(0.5);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "pickups2.png").string()));
}

}  // namespace
}  // namespace Pellora::test
