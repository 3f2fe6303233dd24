// Feedback bundles: a shake that leaves the target where it was, a haptic that fires once.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/fx/FeedbackPlayer.h"

using namespace platform;

// Plays a shake and a delayed haptic on a camera that the test itself keeps moving, then checks
// that the shake's offset is gone, the move is kept, and completion and vibration each happened
// once.
TEST(FeedbackPlayer, ShakesTheTargetThenRestoresItAndVibratesOnce) {
    TestApp app;
    auto* camera = GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    auto* player = GameObject::Create("HitFeedback")->AddComponent<FeedbackPlayer>();
    player->target = Ref<Transform>(camera->transform());
    // The shake runs from 0 to 0.5 s and the haptic fires at 0.25 s with no length, so the total
    // is 0.5 s.
    player->feedbacks = {{Feedback::Kind::Shake, "shake", 0, 0.5f, 0.3f, 10, 0},
                         {Feedback::Kind::Haptic, "buzz", 0.25f, 0, 0, 0, 40}};
    int done = 0;
    player->completed().Add([&] { ++done; });
    // The count belongs to Device, not to this player, so the test compares a difference.
    int vibrations = Device::vibrationCount();

    player->PlayFeedbacks();
    EXPECT_FLOAT_EQ(player->totalDuration(), 0.5f);
    float moved = 0;
    for (int i = 0; i < 3; ++i) {
        app.Step(0.0625);
        // A swinging offset may be near zero on any one frame, so the peak is kept.
        moved = std::max(moved, std::fabs(camera->transform()->position().y));
        // Three moves must leave x at 3. Restoring a position saved at the start would give 0, so
        // the shake may take back only its own offset.
        camera->transform()->Translate({1, 0, 0});  // the game moves it along x too; that must stay
    }
    EXPECT_GT(moved, 0.01f);
    EXPECT_TRUE(player->isPlaying());
    app.RunFor(0.5, 0.0625);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Device::vibrationCount() - vibrations, 1);
    Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, -10.0f, 1e-5f);
}
