// Loops and the controls of a running tween: kill, complete, goto, rewind, pause.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Checks what loops and control calls do to a tween's value, its state and the number of callbacks
// it fires. A Value supplies a linear tween, so expected positions are simple fractions of the end
// value, and Calls wraps that tween to count its callbacks. Both hand their own address to the
// tween and so must outlive it. Time passes only when the TestApp steps, which lets a test tell an
// immediate effect of Kill, Goto or Rewind from one that comes with the next step.
struct Value {
    float x = 0;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
    }
};
// The four callbacks add to counters in this object, and Watch returns the tween so that the call
// can be wrapped around its creation.
struct Calls {
    int update = 0, step = 0, complete = 0, kill = 0;
    Tween Watch(Tween t) {
        return t.OnUpdate([this] { ++update; })
            .OnStepComplete([this] { ++step; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; });
    }
};
}  // namespace

TEST(TweenLoops, YoyoGoesThereAndBackOnceEachLoop) {
    TestApp app;
    Value v;
    Calls calls;
    calls.Watch(v.To(10, 1).SetLoops(3, LoopType::Yoyo));
    struct Case { double t; float x; int steps; };
    // Times are absolute. At 1.25 the second loop is a quarter of the way back, 10 - 2.5 = 7.5; at
    // 2.0 it has returned to 0 with two steps counted.
    for (auto c : {Case{0.5, 5, 0}, Case{1.0, 10, 1}, Case{1.25, 7.5f, 1}, Case{2.0, 0, 2}, Case{2.5, 5, 2}}) {
        SCOPED_TRACE(c.t);
        // RunFor takes a length of time, so the time already passed is subtracted from the case's
        // absolute time.
        app.RunFor(c.t - Time::unscaledTime(), 0.25);
        EXPECT_FLOAT_EQ(v.x, c.x);
        EXPECT_EQ(calls.step, c.steps);
    }
    app.RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(v.x, 10);  // an odd number of yoyo loops ends at the end
    EXPECT_EQ(calls.step, 3);
    EXPECT_EQ(calls.complete, 1);
}

TEST(TweenLoops, RestartIncrementalAndInfinite) {
    TestApp app;
    Value restart, incremental, forever;
    restart.To(10, 1).SetLoops(2);
    // Each incremental loop goes on from where the last one ended: 10 + 5 = 15 at 1.5 seconds and
    // 30 after three loops, where Restart goes back to 0 each time.
    incremental.To(10, 1).SetLoops(3, LoopType::Incremental);
    Tween inf = forever.To(1, 0.5f).SetLoops(-1);
    app.RunFor(1.5, 0.25);
    EXPECT_FLOAT_EQ(restart.x, 5);
    EXPECT_FLOAT_EQ(incremental.x, 15);
    app.RunFor(1.5, 0.25);
    EXPECT_FLOAT_EQ(restart.x, 10);
    EXPECT_FLOAT_EQ(incremental.x, 30);
    EXPECT_TRUE(inf.IsPlaying());
    // Three seconds at 0.5 seconds a loop make six loops.
    EXPECT_EQ(inf.CompletedLoops(), 6);
    EXPECT_TRUE(std::isinf(inf.Duration()));
    inf.Complete();  // an infinite tween cannot complete
    EXPECT_TRUE(inf.IsPlaying());
}

TEST(TweenControl, KillFalseFiresOnlyOnKill) {
    TestApp app;
    Value v;
    Calls calls;
    Tween t = calls.Watch(v.To(10, 1));
    app.Step(0.5);
    // Remembered before the kill, so that the later comparison shows no update fired during or
    // after it.
    int updates = calls.update;
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    app.RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(v.x, 5);
    EXPECT_EQ(calls.update, updates);
    EXPECT_EQ(calls.step, 0);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 1);
    t.Kill();  // a second kill is nothing
    EXPECT_EQ(calls.kill, 1);
}

TEST(TweenControl, KillTrueCompletesFirst) {
    TestApp app;
    Value v;
    Calls calls;
    Tween t = calls.Watch(v.To(10, 1).SetLoops(2));
    app.Step(0.5);
    t.Kill(true);
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.step, 0);  // jumping to the end does not walk the loops
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenControl, GotoJumpsAndCanPlayOn) {
    TestApp app;
    Value v;
    Calls calls;
    Tween t = calls.Watch(v.To(10, 1).SetLoops(2, LoopType::Yoyo));
    // The tween has not been stepped yet, so Goto also has to read the start value before it can
    // place x.
    t.Goto(1.5f);  // half way back in the second loop, paused
    EXPECT_FLOAT_EQ(v.x, 5);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(calls.step, 0);
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 5);
    t.Goto(0.25f, true);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 5);
    // The whole tween lasts 2 seconds. An even number of yoyo loops ends at the start value, so
    // completing leaves x at 0, not 10.
    t.Goto(10);  // past the end: completes
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenControl, PausePlayRewindRestart) {
    TestApp app;
    Value v;
    std::vector<std::string> log;
    // Auto-kill is off so that the handle stays usable through every control call below.
    Tween t = v.To(10, 1)
                  .SetAutoKill(false)
                  .OnPause([&] { log.push_back("pause"); })
                  .OnPlay([&] { log.push_back("play"); })
                  .OnRewind([&] { log.push_back("rewind"); });
    app.Step(0.25);
    t.Pause();
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    t.Play();
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 5);
    // The tween is playing here, so rewinding also pauses it. That is why the log has a second
    // "pause" just before "rewind".
    t.Rewind();
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FALSE(t.IsPlaying());
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 0);
    t.Restart();
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"play", "pause", "play", "pause", "rewind", "play"}));
}

TEST(TweenControl, CompleteWithoutCallbacksStillReportsCompletion) {
    TestApp app;
    Value v;
    Calls calls;
    Tween t = calls.Watch(v.To(10, 1).SetDelay(5));
    // Called before any step and inside the delay: completing skips the 5 seconds and still
    // reports completion and kill once each.
    t.Complete();
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenControl, CallbacksMayKillOrRestartTheirOwnTween) {
    TestApp app;
    Value a, b;
    int completes = 0;
    Tween ta;
    // ta is declared first so that the callback can refer to it; the handle is assigned before the
    // first step calls the callback.
    ta = a.To(1, 0.5f).OnUpdate([&] { ta.Kill(); });
    Tween tb;
    tb = b.To(1, 0.5f).SetAutoKill(false).OnComplete([&] {
        // The first two completions restart the tween and the third leaves it complete. The ends
        // fall at about 0.5, 1.0 and 1.5 seconds, well within the 3 seconds run below.
        if (++completes < 3) tb.Restart();
    });
    // Completing itself from its own update: the completion is reported once.
    Value c;
    int cCompletes = 0;
    Tween tc;
    tc = c.To(1, 1).SetAutoKill(false).OnUpdate([&] { tc.Complete(); }).OnComplete([&] { ++cCompletes; });
    app.RunFor(3.0, 0.25);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(completes, 3);
    EXPECT_TRUE(tb.IsComplete());
    EXPECT_EQ(cCompletes, 1);
    EXPECT_FLOAT_EQ(c.x, 1);
}

TEST(TweenControl, WaitForCompletionInARoutine) {
    TestApp app;
    struct Waiter : Component {
        bool done = false;
        // The handle is taken by value so that the coroutine keeps its own copy; a reference to
        // the temporary passed in would dangle after the first suspension.
        Routine Run(Tween t) {
            co_await t.WaitForCompletion();
            done = true;
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Value v;
    w->StartCoroutine(w->Run(v.To(1, 0.5f)));
    app.Step(0.25);
    EXPECT_FALSE(w->done);
    // The tween ends at 0.5 and this runs to 0.75, leaving a step to spare for the routine to
    // resume.
    app.RunFor(0.5, 0.25);
    EXPECT_TRUE(w->done);
}
