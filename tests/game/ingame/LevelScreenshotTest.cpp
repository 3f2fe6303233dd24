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
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

class LevelScreenshot : public LevelScene {};

TEST_F(LevelScreenshot, PopInProgress) {
    const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "level-shots";
    std::filesystem::create_directories(dir);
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

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// Bubbles cut from the top drop below the field and burst at the bottom.
TEST_F(LevelScreenshot, DropInProgress) {
    const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "level-shots";
    std::filesystem::create_directories(dir);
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

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// A level with blockers on the real level screen: every one from its own template.
TEST_F(LevelScreenshot, BlockerLevel) {
    const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "level-shots";
    std::filesystem::create_directories(dir);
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

}  // namespace
}  // namespace Pellora::test
