// Haptics and shakes the turn engine asks the HUD for.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "game/engine/GameLogic.h"
#include "platform/device/Device.h"
#include "platform/fx/FeedbackPlayer.h"

namespace Pellora {
namespace {

// Sends haptic and shake requests straight to the HUD and checks the outcome through the device's
// vibration counter, the engine's resolve wait and the feedback players. Vibrations are compared
// as differences from a count taken beforehand, so earlier ones don't matter.
class HudFeedback : public test::HudTest {
protected:
    int Vibrations() const { return platform::Device::vibrationCount(); }
    // Two requests `gap` seconds apart; how many vibrations they gave.
    int Twice(HapticType type, double gap) {
        int before = Vibrations();
        ui->Hapic(type, 1);
        Frames(1);
        // One frame of the gap has already passed, so only the rest is run, in quarter-frame steps
        // because the cooldowns are close to a frame long. For a gap of 0.02 that leaves about
        // 0.0033 s.
        app.RunFor(gap - test::kFrame, test::kFrame / 4);
        ui->Hapic(type, 1);
        Frames(2);
        return Vibrations() - before;
    }
};

TEST_F(HudFeedback, HapticCooldownsHold) {
    struct Case { HapticType type; double gap; int plays; };
    // Gaps sit on both sides of a cooldown: Light drops the second request at 0.02 s and plays it
    // at 0.04 s. Fail and Success play both requests even at the shortest gap.
    for (auto c : {Case{HapticType::Light, 0.02, 1}, Case{HapticType::Light, 0.04, 2}, Case{HapticType::Touch, 0.02, 1},
                   Case{HapticType::Heavy, 0.03, 1}, Case{HapticType::Heavy, 0.05, 2}, Case{HapticType::Medium, 0.03, 1},
                   Case{HapticType::Fail, 0.005, 2}, Case{HapticType::Success, 0.005, 2}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " gap " << c.gap);
        Run(0.2);  // cooldowns run out
        EXPECT_EQ(Twice(c.type, c.gap), c.plays);
    }
}

TEST_F(HudFeedback, LightAndHeavyCooldownsAreSeparate) {
    int before = Vibrations();
    ui->Hapic(HapticType::Light, 1);
    ui->Hapic(HapticType::Heavy, 1);
    ui->Hapic(HapticType::Light, 1);
    Frames(2);
    // Three requests in one frame give two vibrations: the second Light is dropped, while Heavy
    // passes despite the Light just before it.
    EXPECT_EQ(Vibrations() - before, 2);
    EXPECT_FLOAT_EQ(ui->hapicCD_Light > 0 ? 1.0f : 0.0f, 0.0f) << "0.025 s is under two frames";
}

TEST_F(HudFeedback, NoHapticsWithVibrationOff) {
    pd()->SetIsShock(false);
    int before = Vibrations();
    ui->Hapic(HapticType::Heavy, 1);
    ui->Hapic(HapticType::Fail, 1);
    Frames(3);
    EXPECT_EQ(Vibrations(), before);
}

TEST_F(HudFeedback, ShakesExtendTheResolveWaitExceptNull) {
    // A turn engine to hold the wait (the fixture's went before it started).
    GameLogic* logic = platform::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
    ASSERT_EQ(GameLogic::Instance(), logic);
    ui->Shake(0.3f, 1, 20, 0.1f, ShakeType::Null, {}, {});
    EXPECT_LE(logic->WaitResolveTime(), 0);
    ui->Shake(0.3f, 1, 20, 0.1f, ShakeType::ShakeHeavy, {}, {});
    EXPECT_FLOAT_EQ(logic->WaitResolveTime(), 0.45f);
    // The engine goes before any frame is stepped, so the frames below advance the shake without a
    // turn engine running.
    platform::DestroyImmediate(logic->gameObject());
    EXPECT_FALSE(ui->ShakeFeedbacks[2]->isPlaying()) << "the shake waits for its delay";
    // Eight frames are about 0.133 s, past the 0.1 s delay but well within the 0.3 s shake.
    Frames(8);
    EXPECT_TRUE(ui->ShakeFeedbacks[2]->isPlaying());
    EXPECT_TRUE(ui->ShakeFeedbacks[3]->isPlaying());
    EXPECT_FALSE(ui->ShakeFeedbacks[0]->isPlaying());
    // With no delay the players start within the call, so no frame is stepped before checking.
    ui->Shake(0.2f, 1, 20, 0, ShakeType::ShakeShoot, {}, {});
    EXPECT_TRUE(ui->ShakeFeedbacks[0]->isPlaying());
    EXPECT_TRUE(ui->ShakeFeedbacks[1]->isPlaying());
}

}  // namespace
}  // namespace Pellora
