// The level scene in the middle of a pop looks as it always has (see ScreenReference.h).
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/ScreenReference.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

class LevelPicture : public LevelScene {};

TEST_F(LevelPicture, PopInProgressMatchesTheReference) {
    Open(5);
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(Shoot(ColorType::Yellow, 8, 0));
    ASSERT_TRUE(app.RunUntil([&] { return logic->WaitResolveTime() > 0; }, 2));
    app.RunFor(0.16);
    // A first frame warms the raster caches, as the running game's earlier frames would have.
    platform::PixelBuffer px;
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    ExpectLooksLikeReference(px, "level_5_pop");
}

}  // namespace
}  // namespace Pellora::test
