// One tween from start to end: timing, callbacks, delay, relative/from, types and settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Runs one tween at a time or a few side by side under a TestApp, whose clock moves only through
// Step and RunFor, and checks the plain variables the tweens write. To hands the tween a getter
// and a setter that capture this, so a Value has to stay at its address and outlive its tween.
// Creating a tween writes nothing by itself; values change on the next step, apart from calls such
// as From and Restart that write at once. The returned handle may still be asked about its state
// after the tween has ended.
struct Value {
    float x = 0;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};
}  // namespace

TEST(TweenBasics, MovesOverItsDurationWithTheDefaultEaseAndStops) {
    TestApp app;
    Value v;
    Tween t = v.To(10, 1);
    EXPECT_EQ(v.x, 0);  // nothing moves before the tween phase
    app.Step(0.5);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of the 10 units are done.
    EXPECT_NEAR(v.x, 7.5f, 1e-5f);  // OutQuad
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_FALSE(t.IsActive());  // auto-killed
    app.Step(0.5);
    EXPECT_FLOAT_EQ(v.x, 10);
}

TEST(TweenBasics, CallbacksFireInOrderOnce) {
    TestApp app;
    Value v;
    std::vector<std::string> log;
    v.To(1, 0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // The first step gives start and update, and the second reaches 0.5 and gives the rest. The
    // two steps after that must add nothing, because the tween is already killed.
    app.RunFor(1.0, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST(TweenBasics, DelayHoldsTheStartAndIsNotRepeatedByLoops) {
    TestApp app;
    Value v;
    bool started = false;
    Tween t = v.To(1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2).OnStart([&] { started = true; });
    app.Step(0.25);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(t.ElapsedDelay(), 0.25f);
    // 0.25 + 0.5 is 0.75 in all: 0.5 uses up the delay and 0.25 goes into the tween itself.
    app.Step(0.5);  // the extra 0.25 past the delay counts
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(v.x, 0.25f);
    // The tween's own time is now 1.25, a quarter into loop two. A repeated delay would hold x at
    // a loop boundary instead of 0.25.
    app.Step(1.0);
    EXPECT_FLOAT_EQ(v.x, 0.25f);  // second loop, no second delay
    app.Step(0.75);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenBasics, ZeroAndNegativeDurationsCompleteOnTheNextUpdate) {
    TestApp app;
    for (float d : {0.0f, -2.0f}) {
        SCOPED_TRACE(d);
        Value v;
        int completes = 0;
        // The callback and the setter refer to locals of this loop pass, so the tween has to
        // finish within the single step below.
        v.To(5, d).OnComplete([&] { ++completes; });
        EXPECT_EQ(v.x, 0);
        app.Step(1.0 / 60);
        EXPECT_EQ(v.x, 5);
        EXPECT_EQ(completes, 1);
    }
}

TEST(TweenBasics, RelativeAddsToTheStartReadWhenItStarts) {
    TestApp app;
    Value v;
    v.x = 2;
    // The target becomes 4 + 3 = 7; reading the start at creation would have given 2 + 3 = 5.
    v.To(3, 1).SetRelative().SetEase(Ease::Linear);
    v.x = 4;  // read at the first update, not at creation
    app.RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(v.x, 7);
}

TEST(TweenBasics, FromSetsTheGivenValueAtOnceAndReturns) {
    TestApp app;
    Value v;
    v.x = 10;
    // From swaps the ends: the given 0 becomes the start, written at once, and the current 10
    // becomes the target.
    v.To(0, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(v.x, 0);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(v.x, 5);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(v.x, 10);

    Value r;
    r.x = 10;
    r.To(5, 1).From(true).SetEase(Ease::Linear);  // from 10 + 5 back to 10
    EXPECT_FLOAT_EQ(r.x, 15);
    app.RunFor(1.0, 0.5);
    EXPECT_FLOAT_EQ(r.x, 10);

    Value f;
    f.x = 1;
    // The tween runs from 2 to 3, so half way is 2.5. With false as the second argument x keeps
    // its 1 until the first step.
    f.To(3, 1).From(2.0f, false).SetEase(Ease::Linear);  // a given start, applied when it starts
    EXPECT_FLOAT_EQ(f.x, 1);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(f.x, 2.5f);
}

TEST(TweenBasics, IntColorAndVectorTweens) {
    TestApp app;
    int n = 0;
    Color c = Color::black();
    Vector3 p;
    std::vector<int> seen;
    Tweens::To([&] { return n; }, [&](int v) { n = v; seen.push_back(v); }, 100, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color::white(), 1).SetEase(Ease::Linear);
    // Both colour tweens write c in the same step. Red must stay at 0.26, so this tween may change
    // nothing but alpha, and its alpha must win over the other's to reach 0 at the end.
    Tweens::ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 0.0f, 1);  // alpha only, over the colour tween
    Tweens::To([&] { return p; }, [&](Vector3 v) { p = v; }, {2, 4, 0}, 1).SetEase(Ease::Linear).SetOptions(AxisConstraint::Y);
    app.Step(0.26);
    EXPECT_EQ(n, 26);  // rounded, never fractional
    EXPECT_NEAR(c.r, 0.26f, 1e-5f);
    EXPECT_LT(c.a, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 0);  // only y moves
    // A fraction of 0.26 of the way to 4 is 1.04.
    EXPECT_NEAR(p.y, 1.04f, 1e-5f);
    app.RunFor(1.0, 0.25);
    EXPECT_EQ(n, 100);
    EXPECT_EQ(c.a, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 4);
}

TEST(TweenBasics, SpeedBasedDurationComesFromTheDistance) {
    TestApp app;
    Value v;
    v.x = 2;
    // With SetSpeedBased the second argument of To is read as units per second. The distance from
    // 2 to 12 is 10, and 10 / 5 gives a duration of 2.
    Tween t = v.To(12, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5 per second
    app.Step(1.0);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(v.x, 7);
    app.Step(1.0);
    EXPECT_FLOAT_EQ(v.x, 12);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenBasics, TimeScaleAndUnscaledTime) {
    TestApp app;
    Value scaled, real, slow;
    scaled.To(1, 1).SetEase(Ease::Linear);
    real.To(1, 1).SetEase(Ease::Linear).SetUpdate(true);
    slow.To(1, 1).SetEase(Ease::Linear).SetTimeScale(0.5f);
    // The time scale is global, so it is put back to 1 before the second step. scaled then has 0.5
    // seconds behind it, slow has 0.5 * 0.5 = 0.25, and real has both steps, 1.
    Time::SetTimeScale(0);
    app.Step(0.5);
    EXPECT_EQ(scaled.x, 0);
    EXPECT_FLOAT_EQ(real.x, 0.5f);  // real time goes on while the game is frozen
    Time::SetTimeScale(1);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(scaled.x, 0.5f);
    EXPECT_FLOAT_EQ(slow.x, 0.25f);
    EXPECT_FLOAT_EQ(real.x, 1);
}

TEST(TweenBasics, WithoutAnAppCreationLogsAndGivesAnInactiveHandle) {
    // The capture has to exist before the tween is created, since creation is what logs the
    // message.
    LogCapture log;
    float x = 0;
    Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).SetEase(Ease::OutBack).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t);
    t.Kill();  // harmless
    EXPECT_TRUE(log.Contains("no App"));
    EXPECT_FALSE(Tweens::Sequence().Append(t).IsActive());
}

TEST(TweenBasics, AutoKillOffKeepsACompletedTweenForRestart) {
    TestApp app;
    Value v;
    int completes = 0;
    Tween t = v.To(1, 0.5f).SetAutoKill(false).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    // Completion comes at 0.5 and counts once. The later steps must not report it again, or the
    // final count of 2 would be exceeded.
    app.RunFor(1.0, 0.25);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();  // a completed tween does not play again by itself
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(v.x, 0);
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    app.Step(0.25);
    EXPECT_EQ(completes, 2);
}

TEST(TweenBasics, ChangeEndValueGoesBackToTheStartAndPlaysOn) {
    TestApp app;
    Value v;
    Tween t = v.To(10, 1).SetEase(Ease::Linear);
    app.Step(0.5);
    // The range becomes 5 to 20 and the time starts over, still over 1 second: after 0.5 seconds x
    // is 5 + 15 * 0.5 = 12.5.
    t.ChangeEndValue(20.0f, -1, true);  // start snapped to where it is now
    EXPECT_FLOAT_EQ(v.x, 5);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(v.x, 12.5f);
    // Emptied so that the message found below can come only from the next call.
    app.log().Clear();
    t.ChangeEndValue(Vector3{1, 1, 1});  // wrong type
    EXPECT_TRUE(app.log().Contains("another type"));
}

TEST(TweenBasics, TimelineSettingsAreLockedOnceStarted) {
    TestApp app;
    Value v;
    Tween t = v.To(1, 1).SetEase(Ease::Linear);
    app.Step(0.25);
    t.SetLoops(3).SetDelay(2);
    EXPECT_EQ(t.Loops(), 1);
    EXPECT_EQ(t.Delay(), 0);
    EXPECT_TRUE(app.log().Contains("started"));
    // The new ease applies to the whole elapsed time, not from the change onwards: at 0.5 it gives
    // 0.5 * 0.5 = 0.25.
    t.SetEase(Ease::InQuad);  // the ease may still change
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 0.25f);
}

TEST(TweenBasics, RunnerDefaultsApplyToNewTweens) {
    TestApp app;
    // Set before the tween is made. With the usual OutQuad, x would be 0.75 at half time.
    Tweens::Runner()->defaultEase = Ease::Linear;
    Value v;
    v.To(1, 1);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(v.x, 0.5f);
}
