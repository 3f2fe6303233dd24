// Sequences: timeline placement, callbacks at absolute times, loops, nesting and control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Builds sequences from linear tweens, intervals and callbacks, steps a TestApp and checks where
// each nested value stands and when callbacks fire. Placement calls only lay out a timeline; the
// order of the calls matters, since a prepend shifts what was placed before it and nothing placed
// after it. Once a sequence has started its timeline is locked, and its nested tweens are driven
// through it. A Value is captured by address, so it has to outlive the sequence that holds its
// tween.
struct Value {
    float x = 0;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
    }
};
}  // namespace

// The game's timers: built paused, an interval prepended, a callback at an absolute time
// (inserted as a callback or as a nested zero-length delayed call).
TEST(TweenSequence, PausedTimerFiresItsCallbackAtTwoAndEndsAtThree) {
    for (bool nestedCall : {false, true}) {
        SCOPED_TRACE(nestedCall);
        // Each pass gets a fresh app, so its clock starts again and the expected times hold for
        // both variants.
        TestApp app;
        std::vector<double> fired, ended;
        auto fire = [&] { fired.push_back(Time::timeAsDouble()); };
        Sequence s = Tweens::Sequence().Pause();
        // Prepended while the sequence is empty, so it only sets the length to 3. The callback is
        // inserted afterwards and therefore stays at 2.
        s.PrependInterval(3.0f);
        if (nestedCall) s.Insert(2.0f, Tweens::DelayedCall(0, fire));
        else s.InsertCallback(2.0f, fire);
        s.OnComplete([&] { ended.push_back(Time::timeAsDouble()); });
        EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
        // This second spent paused is the 1.0 in the expected times below. A step of 0.125 is
        // exact in binary, so the times can be compared as exact doubles.
        app.RunFor(1.0, 0.125);  // paused: nothing runs
        EXPECT_TRUE(fired.empty());
        s.Play();
        app.RunFor(4.0, 0.125);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_DOUBLE_EQ(fired[0], 1.0 + 2.0);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_DOUBLE_EQ(ended[0], 1.0 + 3.0);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST(TweenSequence, InsertedTweenAndCallbackAtAbsoluteTimesAfterAPrepend) {
    TestApp app;
    Value v;
    std::vector<double> fired;
    Sequence s = Tweens::Sequence();
    // The tween is placed at 1 to 2 and the callback at 0.5. After the prepend they stand at 2 to
    // 3 and at 1.5, so at 2.5 seconds x is half way.
    s.Insert(1.0f, v.To(10, 1)).InsertCallback(0.5f, [&] { fired.push_back(Time::timeAsDouble()); });
    s.PrependInterval(1.0f);  // everything already placed moves one second later
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    app.RunFor(2.5, 0.25);
    EXPECT_FLOAT_EQ(v.x, 5);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(fired[0], 1.5);
}

TEST(TweenSequence, AppendJoinAndPrependPlaceTweens) {
    TestApp app;
    Value a, b, c, d;
    std::vector<std::string> order;
    // Before the prepend, a covers 0 to 1, b joins it at 0 to 0.5 and c covers 1.5 to 2.5.
    // Prepending d moves them by 1: a runs 1 to 2, b 1 to 1.5, c 2.5 to 3.5, and the last callback
    // sits at 3.5.
    Sequence s = Tweens::Sequence()
                     .Append(a.To(1, 1).OnComplete([&] { order.push_back("a"); }))
                     .Join(b.To(1, 0.5f).OnComplete([&] { order.push_back("b"); }))
                     .AppendInterval(0.5f)
                     .Append(c.To(1, 1).OnStart([&] { order.push_back("c"); }))
                     .Prepend(d.To(1, 1).OnComplete([&] { order.push_back("d"); }))
                     .AppendCallback([&] { order.push_back("end"); });
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    app.RunFor(1.5, 0.25);
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_FLOAT_EQ(b.x, 1);
    EXPECT_EQ(c.x, 0);
    app.RunFor(2.0, 0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "a", "c", "end"}));
}

TEST(TweenSequence, NestedTweenReadsItsStartWhenReached) {
    TestApp app;
    Value v;
    // Half way through the second tween x is 10 + (4 - 10) * 0.5 = 7. A start read at creation
    // would be 0 and give 2.
    Tweens::Sequence().Append(v.To(10, 1)).Append(v.To(4, 1));
    app.RunFor(1.5, 0.25);
    EXPECT_FLOAT_EQ(v.x, 7);  // the second started from 10, where the first left it
}

TEST(TweenSequence, NestedDelayBecomesAnOffset) {
    TestApp app;
    Value a, b;
    // b starts at 1 + 0.5 = 1.5 and ends at 2.5, so at 1.25 it is still waiting and at 2.0 it is
    // half way.
    Sequence s = Tweens::Sequence().Append(a.To(1, 1)).Append(b.To(1, 1).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    app.RunFor(1.25, 0.25);
    EXPECT_EQ(b.x, 0);
    app.RunFor(0.75, 0.25);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
}

TEST(TweenSequence, LoopsRestartFromTheBeginning) {
    TestApp app;
    Value v;
    int ticks = 0, steps = 0;
    Sequence s = Tweens::Sequence()
                     .Append(v.To(10, 1))
                     .InsertCallback(0, [&] { ++ticks; })
                     .SetLoops(3)
                     .OnStepComplete([&] { ++steps; });
    // Stopping exactly on the loop boundary leaves x at its end value, and the callback at time 0
    // of the next loop has not fired yet.
    app.RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_EQ(ticks, 1);
    app.Step(0.25);
    EXPECT_FLOAT_EQ(v.x, 2.5f);  // back at the start, playing again
    EXPECT_EQ(ticks, 2);
    // 3.25 seconds in all, past the end of the third loop, so the sequence is complete and killed.
    app.RunFor(2.0, 0.25);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST(TweenSequence, YoyoLoopsPlayTheTimelineBackwards) {
    TestApp app;
    Value a, b;
    std::vector<std::string> log;
    Tweens::Sequence()
        .Append(a.To(1, 1))
        .Append(b.To(1, 1))
        .InsertCallback(1.5f, [&] { log.push_back("mid"); })
        .SetLoops(2, LoopType::Yoyo);
    // Half a second into the backward loop the timeline stands at 1.5: b is back at 0.5, while a,
    // which covers 0 to 1, is still at its end. The callback at 1.5 is passed once in each
    // direction.
    app.RunFor(2.5, 0.25);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    EXPECT_FLOAT_EQ(a.x, 1);
    app.RunFor(1.5, 0.25);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "mid"}));
}

TEST(TweenSequence, KillTrueCompletesWithoutTheInnerCallbacks) {
    TestApp app;
    Value v;
    std::vector<std::string> log;
    Sequence s = Tweens::Sequence()
                     .Append(v.To(10, 1))
                     .AppendCallback([&] { log.push_back("inner"); })
                     .OnComplete([&] { log.push_back("complete"); });
    app.Step(0.25);
    // Completing jumps straight to the end: nested values are placed there and the sequence's own
    // OnComplete fires, but the callback placed on the timeline does not.
    s.Kill(true);
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));

    Value w;
    log.clear();
    Sequence withCallbacks = Tweens::Sequence()
                                 .Append(w.To(10, 1))
                                 .AppendCallback([&] { log.push_back("inner"); })
                                 .OnComplete([&] { log.push_back("complete"); });
    // With true the callbacks on the timeline fire as well, before the sequence's own completion,
    // even though no step was ever taken.
    withCallbacks.Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "complete"}));
}

TEST(TweenSequence, KillFalseFiresNothingInside) {
    TestApp app;
    Value v;
    int inner = 0, complete = 0, kills = 0;
    // The handle is kept so that the end of the nested tween can be checked after its sequence is
    // killed.
    Tween nested = v.To(10, 1).OnComplete([&] { ++inner; }).OnKill([&] { ++kills; });
    Sequence s = Tweens::Sequence().Append(nested).AppendCallback([&] { ++inner; }).OnComplete([&] { ++complete; });
    app.Step(0.5);
    s.Kill();
    app.RunFor(2.0, 0.25);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(kills, 1);  // the nested tween dies with its sequence
    EXPECT_FALSE(nested.IsActive());
}

TEST(TweenSequence, GotoAndRewindPlaceEveryNestedTween) {
    TestApp app;
    Value a, b;
    int inner = 0;
    Sequence s = Tweens::Sequence()
                     .Append(a.To(10, 1))
                     .AppendCallback([&] { ++inner; })
                     .Append(b.To(10, 1))
                     .SetAutoKill(false);
    // Done before any step: a must be placed at its end and b half way, although neither has been
    // played.
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(a.x, 10);
    EXPECT_FLOAT_EQ(b.x, 5);
    EXPECT_EQ(inner, 0);  // jumps fire nothing on the way
    // Moving back puts b at its start value again, not just a at its half-way point.
    s.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(a.x, 5);
    EXPECT_EQ(b.x, 0);
    // Playing from 0.5 to 1.5 passes the callback at 1 once, and the sequence is still short of
    // its end at 2.
    app.RunFor(1.0, 0.25);
    EXPECT_EQ(inner, 1);
    s.Rewind();
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 0);
    EXPECT_FALSE(s.IsPlaying());
}

TEST(TweenSequence, NestedTweensAreControlledThroughTheirSequence) {
    TestApp app;
    Value v;
    Tween t = v.To(10, 1);
    Sequence s = Tweens::Sequence().Append(t);
    // A nested tween refuses the call, logs a message and stays active, so its sequence never
    // holds a dead tween.
    t.Kill();
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsNested());
    EXPECT_TRUE(app.log().Contains("inside a sequence"));
    Tweens::Sequence().Append(t);  // already nested
    EXPECT_TRUE(app.log().Contains("already in a sequence"));
    app.Step(0.25);
    s.Append(v.To(1, 1));  // the sequence started: locked
    EXPECT_TRUE(app.log().Contains("locked"));
    // The refused append must leave the length at that of the first tween.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST(TweenSequence, EmptySequencesAndDelayedCalls) {
    TestApp app;
    Sequence empty = Tweens::Sequence().AppendInterval(1);
    int called = 0;
    Tween call = Tweens::DelayedCall(0.5f, [&] { ++called; });
    // A delay of 0 does not call at once but on the next step. Adding 10 instead of 1 lets the
    // single counter show which of the two calls has fired.
    Tween now = Tweens::DelayedCall(0, [&] { called += 10; });
    Time::SetTimeScale(0);  // delayed calls follow real time by default
    app.Step(0.25);
    EXPECT_FALSE(empty.IsActive());  // nothing in it and nobody listening: dropped
    EXPECT_EQ(called, 10);
    EXPECT_FALSE(now.IsActive());
    app.Step(0.25);
    EXPECT_EQ(called, 11);
    EXPECT_FALSE(call.IsActive());
    // The time scale is global state, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST(TweenSequence, NestedSequencesAndEasedSequences) {
    TestApp app;
    Value a, b;
    Sequence inner = Tweens::Sequence().Append(a.To(1, 1)).Append(b.To(1, 1));
    // One loop is 1 second of interval plus 2 of inner, so two loops last 6.
    Sequence outer = Tweens::Sequence().AppendInterval(1).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 6.0f);
    // Taking off the interval leaves inner at 1.5: a is finished and b is half way.
    app.RunFor(2.5, 0.25);
    EXPECT_FLOAT_EQ(a.x, 1);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    app.RunFor(1.0, 0.25);  // second loop: inner rewound, in the interval again
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 0);

    Value c;
    // The ease bends the time of the whole sequence: at 0.5 InQuad gives 0.25, and the linear
    // tween inside is placed at that point.
    Tweens::Sequence().Append(c.To(1, 1)).SetEase(Ease::InQuad);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(c.x, 0.25f);
}
