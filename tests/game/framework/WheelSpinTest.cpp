// The wheels' shared motion under a fixed step: full speed after the first second, the ease
// starting on the first frame past the stop delay, the wheel never turning back, the rest within
// a degree of the stop angle; and the light ring's step clock.
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/WheelSpin.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"

namespace Pellora {
namespace {

// Simulates a spinning wheel and its light ring with hand-fed time steps and checks every frame,
// not just the end result. A wheel run goes SetWheel, Start, Prepare with the stop angle once that
// is chosen, and Step until it reports Stopped. The lights have a clock of their own, switched
// between Idle and Spinning, and are tested apart from the wheel.
constexpr float kFrame = 1.0f / 60;

float Clockwise(float from, float to) {  // degrees turned clockwise from one angle to another, 0..360
    float d = std::fmod(from - to, 360.0f);
    // std::fmod keeps the sign of its first argument, so negative results are lifted by a turn:
    // from 10 to 350 gives -340, then 20. A wheel turning back by 1 degree therefore reads as 359
    // and fails the per-frame limit.
    return d < 0 ? d + 360.0f : d;
}

TEST(WheelSpin, SpeedsUpTurnsAndEasesOntoItsStopWithoutTurningBack) {
    struct Case {
        WheelSpinTuning tuning;
        float stopDelay, chooseAt, endAngle;
    };
    // In the first two cases the stop angle is chosen 1 s after the stop delay has passed, so
    // braking has to wait for it; in the last two both fall on 3 s. Each pair runs once in local
    // and once in world space.
    const Case cases[] = {
        {{3000, 1, 1.8f, false}, 0.5f, 1.5f, -720 - 100},
        {{3000, 1, 1.8f, true}, 0.5f, 1.5f, -720 - 355},
        {{3000, 1, 1.2f, false}, 3.0f, 3.0f, -1440 - 5},
        {{3000, 1, 1.2f, true}, 3.0f, 3.0f, -1440 - 200},
    };
    platform::TestApp app;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << c.tuning.easeRate << " world " << c.tuning.worldSpace << " end "
                                        << c.endAngle);
        auto* parent = platform::GameObject::Create("turn");
        parent->transform()->SetRotation(30);  // local and world differ by the parent's turn
        auto* node = platform::GameObject::Create("table");
        auto* rim = platform::GameObject::Create("tableBG");
        node->transform()->SetParent(parent->transform(), false);
        rim->transform()->SetParent(parent->transform(), false);
        WheelSpin spin(c.tuning);
        spin.SetWheel(node->transform(), rim->transform());
        spin.Start(c.stopDelay);
        float t = 0, last = spin.WheelAngle(), brakedAt = -1;
        bool prepared = false, stopped = false;
        // The limit of 20 s ends the loop if the wheel does not stop, and the assertion after it
        // then fails.
        while (t < 20 && !stopped) {
            if (!prepared && t >= c.chooseAt) {
                spin.Prepare(c.endAngle);
                prepared = true;
            }
            WheelSpin::Event e = spin.Step(kFrame);
            t += kFrame;
            float now = spin.WheelAngle();
            // At full speed a frame turns 50 degrees; never the other way round.
            EXPECT_LE(Clockwise(last, now), 50.5f) << "at " << t;
            // Starts a little after the first second to leave the speed-up behind; from there a
            // frame turns 3000 / 60 = 50 degrees.
            if (spin.State() == TurnState::Start && t > 1.05f && t < c.chooseAt)
                EXPECT_NEAR(Clockwise(last, now), 3000 * kFrame, 0.01f) << "full speed at " << t;
            last = now;
            if (e == WheelSpin::Event::Braking) {
                EXPECT_LT(brakedAt, 0) << "braking starts once";
                brakedAt = t;
                EXPECT_GT(spin.Elapsed(), c.stopDelay);
                // For the first case this is max(0.5, 1.5) + 2/60, about 1.533 s; the small extra
                // term absorbs rounding in the summed steps.
                EXPECT_LE(spin.Elapsed(), std::max(c.stopDelay, c.chooseAt) + 2 * kFrame + 1e-4f) << "the first frame past both";
            }
            stopped = e == WheelSpin::Event::Stopped;
        }
        ASSERT_TRUE(stopped);
        EXPECT_EQ(spin.State(), TurnState::None);
        // The angle is compared with its whole turns included: the first case must rest near -820,
        // not merely at an equivalent angle.
        EXPECT_NEAR(spin.WheelAngle(), c.endAngle, 1.0f);
        float wheelWorld = node->transform()->eulerAngles().z, rimWorld = rim->transform()->eulerAngles().z;
        EXPECT_FLOAT_EQ(wheelWorld, rimWorld) << "the rim turns with the wheel";
        EXPECT_EQ(spin.Step(kFrame), WheelSpin::Event::None) << "at rest until the next start";
        platform::DestroyImmediate(parent);
    }
}

TEST(WheelSpin, LightsBlinkSlowlyAtRestAndFastWhileSpinning) {
    platform::TestApp app;
    auto* ring = platform::GameObject::Create("light");
    WheelLights lights;
    lights.SetRing(ring->transform());
    lights.Idle();
    lights.Step(1.49f);
    EXPECT_EQ(lights.Steps(), 0);
    // The rest clock adds up across calls: 1.49 + 0.02 passes the 1.5 s of a slow step.
    lights.Step(0.02f);
    EXPECT_FLOAT_EQ(ring->transform()->localRotation(), -11.25f) << "the first turn goes back";
    lights.Step(1.5f);
    EXPECT_FLOAT_EQ(ring->transform()->localRotation(), 0);

    lights.Spinning();
    int turns = 0;
    float angle = ring->transform()->localRotation();
    // 40 calls offer more time than the fast mode uses, so the count shows where it stops by
    // itself.
    for (int i = 0; i < 40; ++i) {
        lights.Step(0.2f);
        if (ring->transform()->localRotation() != angle) ++turns;
        angle = ring->transform()->localRotation();
    }
    EXPECT_EQ(lights.Steps(), 31) << "31 fast steps, then it waits for the rest mode";
    // The 15 steps after the first 16 move the ring on every second one, which makes 7 turns.
    EXPECT_EQ(turns, 16 + 7) << "every step for 16, then every second one";
    platform::DestroyImmediate(ring);
}

}  // namespace
}  // namespace Pellora
