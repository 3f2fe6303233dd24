// Aim input: the hold count of a touch, pointer down/drag/up through InputDetector, the zone
// above the launcher, the tutorial's scripted aim and the aiming-dots setting.
#include <gtest/gtest.h>

#include "AimScene.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PopupPort.h"
#include "platform/ui/EventData.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {

void Move(Shooter* s, float degrees) {
    s->HandleTouchMove(platform::Vector2(s->transform()->position()) + Dir(degrees) * 5.0f, true);
}

}  // namespace

// The first touch of a level aims at once. Every later touch shows nothing for its first 6
// aiming steps, so a quick tap never shoots; a hold interrupted by locked input counts again.
TEST(AimInput, HoldCountOfATouch) {
    AimScene scene;
    bool locked = false;
    scene.Build("1");
    scene.shooter->links.IsInputLocked = [&] { return locked; };
    Shooter* s = scene.shooter;

    s->HandleTouchDown();
    Move(s, 80);
    EXPECT_FALSE(s->IsDotsHidden());
    s->HandleTouchUp();
    EXPECT_TRUE(s->IsDotsHidden());
    ShooterData fired = s->GetShooterData();

    // A tap of three frames: nothing shows, nothing is shot.
    s->HandleTouchDown();
    for (int i = 0; i < 3; ++i) Move(s, 100);
    EXPECT_TRUE(s->IsDotsHidden());
    s->HandleTouchUp();
    EXPECT_EQ(s->GetShooterData().PathPoint.back().x, fired.PathPoint.back().x);

    s->HandleTouchDown();
    for (int i = 0; i < 6; ++i) {
        Move(s, 100);
        EXPECT_TRUE(s->IsDotsHidden()) << "step " << i;
    }
    Move(s, 100);
    EXPECT_FALSE(s->IsDotsHidden());

    // Locked input while the finger stays down starts the count again.
    locked = true;
    Move(s, 100);
    locked = false;
    for (int i = 0; i < 6; ++i) Move(s, 100);
    EXPECT_EQ(s->HoldFrames(), 6);
    Move(s, 100);
    EXPECT_FALSE(s->IsDotsHidden());
}

// With the aiming-dots setting off only the first segment gets dots; the path, the landing cell
// and the bounces are the same.
TEST(AimInput, DotsSettingOffShowsTheFirstSegmentOnly) {
    AimScene scene;
    scene.Build("1");
    scene.Aim(45);
    const ShooterData a = scene.shooter->GetShooterData();
    int allDots = scene.shooter->PlacedDots();
    scene.shooter->SetShowDots(false);
    scene.Aim(45);
    const ShooterData& b = scene.shooter->GetShooterData();
    ASSERT_EQ(a.PathPoint.size(), 3u);
    ASSERT_EQ(b.PathPoint.size(), a.PathPoint.size());
    EXPECT_EQ(a.Row, b.Row);
    EXPECT_EQ(a.Column, b.Column);
    float first = platform::Vector2::Distance(a.PathPoint[0], a.PathPoint[1]);
    EXPECT_LE(scene.shooter->PlacedDots(), static_cast<int>(std::ceil(first / Shooter::DotSpacing)) + 1);
    EXPECT_GT(allDots, scene.shooter->PlacedDots());
}

class DetectorScene : public testing::Test {
protected:
    void SetUp() override {
        scene.Build("1");
        auto* go = platform::GameObject::Create("InputDetector");
        detector = go->AddComponent<InputDetector>();
        detector->shooter = platform::Ref<Shooter>(scene.shooter);
        scene.app.Step(1.0 / 60);
    }
    platform::PointerEventData At(platform::Vector2 world) {
        platform::PointerEventData e;
        platform::Vector3 p = scene.camera->WorldToScreenPoint({world.x, world.y, 0});
        e.position = {p.x, p.y};
        return e;
    }
    platform::Vector2 Above(float degrees) const { return scene.Launcher() + Dir(degrees) * 4.0f; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.app.Step(1.0 / 60);
    }

    AimScene scene;
    InputDetector* detector = nullptr;
};

// Pointer down, drag and up: every held frame is an aiming step at the last pointer position.
TEST_F(DetectorScene, HeldPointerAimsEveryFrame) {
    auto down = At(Above(90));
    detector->OnPointerDown(down);
    EXPECT_TRUE(detector->IsMouseDown());
    EXPECT_NEAR(detector->CurPos().x, Above(90).x, 0.05f);
    Frames(1);
    EXPECT_FALSE(scene.shooter->IsDotsHidden());
    auto drag = At(Above(60));
    detector->OnDrag(drag);
    Frames(1);
    int landedColumn = scene.shooter->GetShooterData().Column;
    EXPECT_GT(landedColumn, 5);  // aimed to the right
    // A second finger is ignored; the first keeps aiming.
    auto other = At(Above(120));
    detector->OnPointerDown(other);
    Frames(1);
    EXPECT_EQ(scene.shooter->GetShooterData().Column, landedColumn);
    detector->OnPointerUp(drag);
    EXPECT_FALSE(detector->IsMouseDown());
    EXPECT_TRUE(scene.shooter->IsDotsHidden());
}

// Dragging below the launcher hides the dots, and letting go there shoots nothing.
TEST_F(DetectorScene, ReleaseBelowTheLauncherDoesNotShoot) {
    auto down = At(Above(90));
    detector->OnPointerDown(down);
    Frames(1);
    ShooterData aimed = scene.shooter->GetShooterData();
    auto below = At(scene.Launcher() + platform::Vector2(1, -1));
    detector->OnDrag(below);
    Frames(1);
    EXPECT_TRUE(scene.shooter->IsDotsHidden());
    EXPECT_FALSE(detector->JudgeZone(detector->CurPos()));
    detector->OnPointerUp(below);
    EXPECT_EQ(scene.shooter->GetShooterData().PathPoint.back().y, aimed.PathPoint.back().y);  // not pulled back
    EXPECT_FALSE(scene.shooter->IsTouching() && detector->IsMouseDown());
}

// The tutorial aims by moving a point and lets go with the zero vector: no shot.
TEST_F(DetectorScene, GuideMoveZeroReleasesWithoutShot) {
    detector->GuideMove(Above(90));
    EXPECT_TRUE(detector->IsMouseDown());
    Frames(1);
    EXPECT_FALSE(scene.shooter->IsDotsHidden());
    ShooterData aimed = scene.shooter->GetShooterData();
    detector->GuideMove({0, 0});
    EXPECT_FALSE(detector->IsMouseDown());
    Frames(1);
    EXPECT_EQ(scene.shooter->GetShooterData().PathPoint.back().y, aimed.PathPoint.back().y);
    detector->HideDots();
    EXPECT_TRUE(scene.shooter->IsDotsHidden());
}

// A popup over the level lets a held aim go without a shot and ignores new touches.
TEST_F(DetectorScene, PopupStopsTheAim) {
    struct Popups : NullPopups {
        bool open = false;
        bool IsPopupOpen(const GameScreenSeam*) override { return open; }
    } popups;
    PortOverride<PopupPort> over(PopupPortSlot(), popups);
    bool& popup = popups.open;
    auto down = At(Above(90));
    detector->OnPointerDown(down);
    Frames(1);
    EXPECT_FALSE(scene.shooter->IsDotsHidden());
    popup = true;
    Frames(1);
    EXPECT_FALSE(detector->IsMouseDown());
    EXPECT_TRUE(scene.shooter->IsDotsHidden());
    detector->OnPointerDown(down);
    EXPECT_FALSE(detector->IsMouseDown());
}
