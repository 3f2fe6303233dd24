// The camera over the field: the opening scroll down to the lowest row and the follow scroll.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelSceneFixture.h"

namespace Pellora::test {
namespace {

class CameraScroll : public LevelScene {
protected:
    float CameraY() const { return platform::Camera::main()->transform()->position().y; }
};

// A tall field scrolls down at the start; the scroll lasts |dy| x 0.18 s, at least 0.56 s.
TEST_F(CameraScroll, OpeningScrollShowsTheLowestRow) {
    Open(1);
    std::vector<std::string> rows(24, "r y b r y b r y b r y");
    screen->OnGameRestarted();
    screen->BuildLevel(LevelFromRows(rows, {ColorType::Red, ColorType::Yellow, ColorType::Blue}), false);
    const float start = CameraY();
    const float target = -screen->tileHeight * 23;
    ASSERT_LT(target, start);
    const float duration = std::max(std::fabs(target - start) * 0.18f, 0.56f);
    app.RunFor(1.0 + duration * 0.5);
    EXPECT_LT(CameraY(), start);
    EXPECT_GT(CameraY(), target + 0.01f);
    app.RunFor(duration * 0.5 + 0.05);
    EXPECT_NEAR(CameraY(), target, 1e-3f);
    EXPECT_FALSE(logic->GameStarted);  // the first bubble comes 0.3 s after the scroll
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameStarted; }, 0.35));
}

// After a turn the camera follows the lowest row: 2 units take 0.55 s, never above the start.
TEST_F(CameraScroll, FollowScrollTakesQuarterSecondsPerUnit) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    platform::Transform* cam = platform::Camera::main()->transform();
    const float start = CameraY();
    // Level 1's lowest row lies on the first screen: the target is the start height.
    platform::Vector3 p = cam->position();
    cam->SetPosition({p.x, start - 2, p.z});
    EXPECT_FLOAT_EQ(logic->gameScroll->CheckScrollAndGameGoOn(0.05f, false), 0.55f + 0.05f);
    app.RunFor(0.5);
    EXPECT_LT(CameraY(), start - 0.01f);
    app.RunFor(0.1);
    EXPECT_NEAR(CameraY(), start, 1e-3f);
    EXPECT_TRUE(logic->gameScroll->IsScrollOnTop);
    // Already there: no scroll at all; a short way takes at least 0.15 s.
    EXPECT_FLOAT_EQ(logic->gameScroll->CheckScrollAndGameGoOn(0, false), 0);
    cam->SetPosition({p.x, start - 0.1f, p.z});
    EXPECT_NEAR(logic->gameScroll->CheckScrollAndGameGoOn(0, false), 0.15f, 1e-5f);
}

}  // namespace
}  // namespace Pellora::test
