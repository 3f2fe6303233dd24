/*
 * Runs KestUtils timers on a stepped app clock and checks when their callbacks ran, with which
 * counts, and which records remain. A test starts timers under a tag, lets Record append each tick
 * to a vector, advances time with Run and compares the outcome. A stored record and a playing
 * timer are separate things, since a record can outlast its tween. Repeated actions are stopped
 * through a handle instead of a tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/KestUtils.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
namespace {

// One tick as the callback saw it. count starts at 1; max is the requested number, 1 for a
// one-shot and -1 for an endless timer. at is the app's absolute time, not the time since the
// timer started.
struct Call {
    int count, max;
    double at;
};

class KestTimers : public ::testing::Test {
protected:
    KestUtils::TimerTickCallback Record(std::vector<Call>& into) {
        // The vector is captured by reference, so it must outlive the timer's last tick.
        return [&into](int count, int max) { into.push_back({count, max, platform::Time::timeAsDouble()}); };
    }
    // Ticks land on frames, so the expected times hold only where the interval is a multiple of
    // dt.
    void Run(double seconds, double dt = 0.1) { app.RunFor(seconds, dt); }
    static void ExpectCalls(const std::vector<Call>& got, const std::vector<Call>& want) {
        // A failed size check leaves this function before the loop can index past the end of got.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].count, want[i].count);
            EXPECT_EQ(got[i].max, want[i].max);
            EXPECT_NEAR(got[i].at, want[i].at, 1e-6);
        }
    }
    // Counts stored records under the tag, whether or not their timers still play.
    int Records(const std::string& tag) const {
        int n = 0;
        for (auto& t : kest->Timers()) n += t.tag == tag;
        return n;
    }

    // Must stay above kest: members are initialised in order, and Instance is to be called with
    // the app already running.
    platform::TestApp app;
    KestUtils* kest = KestUtils::Instance();
    std::vector<Call> calls;
};

TEST_F(KestTimers, DefTagGeneratesNumberedTags) {
    EXPECT_EQ(kest->DoBeforeTime(KestUtils::DefTag, 1, Record(calls)), "1");
    EXPECT_EQ(kest->DoBeforeTime(KestUtils::DefTag, 1, Record(calls)), "2");
    EXPECT_EQ(kest->DoBeforeTime("mine", 1, Record(calls)), "mine");
}

TEST_F(KestTimers, OneShotTicksOnceThenDropsItsRecord) {
    kest->DoBeforeTime("a", 0.5f, Record(calls));
    Run(1.0);
    ExpectCalls(calls, {{1, 1, 0.5}});
    EXPECT_EQ(Records("a"), 0);
}

TEST_F(KestTimers, OneShotCalledNowTicksAgainAfterItsInterval) {
    // Calling now adds a tick at 0 and does not replace the timed one, so count reaches 2 while
    // max stays 1.
    kest->DoBeforeTime("a", 0.5f, Record(calls), false, true);
    ExpectCalls(calls, {{1, 1, 0.0}});
    Run(1.0);
    ExpectCalls(calls, {{1, 1, 0.0}, {2, 1, 0.5}});
}

TEST_F(KestTimers, CountedTimerCallsItsCountThenDropsItsRecord) {
    // An int here picks the counted form, while a bool chooses between one-shot and endless.
    // Passing 1 and passing true therefore mean different things.
    kest->DoBeforeTime("c", 0.4f, Record(calls), 3);
    Run(1.2);
    ExpectCalls(calls, {{1, 3, 0.4}, {2, 3, 0.8}, {3, 3, 1.2}});
    EXPECT_EQ(Records("c"), 0);
    Run(1.0);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(KestTimers, CountedCallCountsFollowCallNowAndTheEdgeCounts) {
    struct Case {
        int count;
        bool callNow;
        std::vector<Call> want;  // within 1.0 s at 0.4 s
    };
    // The immediate tick counts toward 3, so the last one comes at 0.8 instead of 1.2. A count of
    // 1 still waits out one interval and ends with two ticks. A count of 0 ticks once, and -1 has
    // no end.
    for (Case c : {Case{3, true, {{1, 3, 0}, {2, 3, 0.4}, {3, 3, 0.8}}},
                          Case{1, true, {{1, 1, 0}, {2, 1, 0.4}}},
                          Case{0, false, {{1, 0, 0.4}}},
                          Case{-1, false, {{1, -1, 0.4}, {2, -1, 0.8}}}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.callNow ? " now" : ""));
        calls.clear();
        kest->KillAllDoBeforeTime(true);
        double start = platform::Time::timeAsDouble();
        kest->DoBeforeTime("n", 0.4f, Record(calls), c.count, c.callNow);
        Run(1.0);
        // The clock runs on between cases: the second starts at 1.0, so its tick at 0.4 is
        // expected at 1.4. The loop takes c by value so these times can be shifted.
        for (auto& w : c.want) w.at += start;
        ExpectCalls(calls, c.want);
    }
}

TEST_F(KestTimers, EndlessTimerRunsUntilCancelled) {
    // After the callback come loop, call now, start delay, unscaled time and keep.
    kest->DoBeforeTime("play", 30, Record(calls), true, false, 0, false, true);
    Run(61, 0.5);
    ExpectCalls(calls, {{1, -1, 30}, {2, -1, 60}});
    EXPECT_TRUE(kest->CheckDoBeforeTimeIsPlaying("play"));
    kest->KillDoBeforeTime("play");
    EXPECT_FALSE(kest->CheckDoBeforeTimeIsPlaying("play"));
    Run(60, 0.5);
    EXPECT_EQ(calls.size(), 2u);
}

// The tick is not shifted by the start delay; the record lives until the longer of the two.
TEST_F(KestTimers, DelayLongerThanIntervalKeepsTheRecord) {
    kest->DoBeforeTime("long", 238, Record(calls), false, false, 967);
    Run(966, 1.0);
    ExpectCalls(calls, {{1, 1, 238}});
    EXPECT_TRUE(kest->CheckDoBeforeTimeIsPlaying("long"));
    // This frame reaches 967, the longer of 238 and 967, and only then does the record go.
    Run(1, 1.0);
    EXPECT_FALSE(kest->CheckDoBeforeTimeIsPlaying("long"));
    EXPECT_EQ(Records("long"), 0);
}

TEST_F(KestTimers, KillAllKeepsTheTimersMarkedKeep) {
    for (auto [tag, keep] : {std::pair{"A", true}, {"B", false}, {"C", false}, {"D", true}})
        kest->DoBeforeTime(tag, 5, Record(calls), true, false, 0, false, keep);
    kest->KillAllDoBeforeTime(false);
    ASSERT_EQ(kest->Timers().size(), 2u);
    EXPECT_EQ(kest->Timers()[0].tag, "A");
    EXPECT_EQ(kest->Timers()[1].tag, "D");
    kest->KillAllDoBeforeTime(true);
    EXPECT_TRUE(kest->Timers().empty());
    // Passing the 5 second interval shows that the ticks are gone too, not just the records.
    Run(6, 0.5);
    EXPECT_TRUE(calls.empty());
}

// Cancelling and querying act on the first timer of a tag; a finishing timer removes its own
// record and leaves an older timer of the same tag running.
TEST_F(KestTimers, TimersSharingATag) {
    std::vector<Call> endless, once;
    kest->DoBeforeTime("x", 1, Record(endless), true);
    kest->DoBeforeTime("x", 0.5f, Record(once));
    // The one-shot ticks at 0.5 and the endless timer at 1 and 2. The record left must be the
    // endless one, although both share the tag.
    Run(2.0);
    EXPECT_EQ(once.size(), 1u);
    EXPECT_EQ(endless.size(), 2u);
    ASSERT_EQ(Records("x"), 1);
    EXPECT_TRUE(kest->CheckDoBeforeTimeIsPlaying("x"));

    std::vector<Call> later;
    kest->DoBeforeTime("x", 1, Record(later), true);
    kest->KillDoBeforeTime("x");  // the endless one started first
    Run(2.0);
    EXPECT_EQ(endless.size(), 2u);
    EXPECT_EQ(later.size(), 2u);
    EXPECT_TRUE(kest->CheckDoBeforeTimeIsPlaying("x"));
}

// Screens kill every tween before a scene change: the records stay, no longer playing, until a
// cancel removes them.
TEST_F(KestTimers, KillingEveryTweenLeavesDeadRecords) {
    kest->DoBeforeTime("t", 1, Record(calls), true);
    // This goes past KestUtils and stops the tweens directly, so no record is removed.
    platform::Tweens::KillAll();
    EXPECT_FALSE(kest->CheckDoBeforeTimeIsPlaying("t"));
    EXPECT_EQ(Records("t"), 1);
    Run(2.0);
    EXPECT_TRUE(calls.empty());
    kest->KillDoBeforeTime("t");
    EXPECT_EQ(Records("t"), 0);
}

// A timer that belongs to an object dies with it, and its tag then finds the next timer.
TEST_F(KestTimers, OwnedTimerDiesWithItsOwnerAndLeavesItsTag) {
    auto* owner = platform::GameObject::Create("panel");
    std::vector<Call> mine, other;
    // Started first, so its record would be the first match for the tag if a dead owner's timer
    // were not passed over.
    kest->DoBeforeTime(owner, "x", 0.5f, Record(mine), true);
    kest->DoBeforeTime("x", 0.5f, Record(other), true);
    Run(0.6);
    // Destroys at once, so the query below runs before another frame has passed.
    platform::DestroyImmediate(owner);
    EXPECT_TRUE(kest->CheckDoBeforeTimeIsPlaying("x"));
    kest->KillDoBeforeTime("x");  // the ownerless one, not the dead owner's record
    Run(2.0);
    EXPECT_EQ(mine.size(), 1u);
    EXPECT_EQ(other.size(), 1u);
    EXPECT_FALSE(kest->CheckDoBeforeTimeIsPlaying("x"));
    EXPECT_EQ(Records("x"), 0);
}

TEST_F(KestTimers, UnknownTagsAreIgnored) {
    kest->KillDoBeforeTime("nobody");
    EXPECT_FALSE(kest->CheckDoBeforeTimeIsPlaying("nobody"));
}

TEST_F(KestTimers, ScaledTimersStopWithTimeScaleUnscaledOnesDoNot) {
    std::vector<Call> scaled, unscaled;
    kest->DoBeforeTime("s", 0.5f, Record(scaled));
    kest->DoBeforeTime("u", 0.5f, Record(unscaled), false, false, 0, true);
    // Set after both timers have started, so the scale must act on running timers and not just at
    // creation.
    platform::Time::SetTimeScale(0);
    Run(1.0);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(unscaled.size(), 1u);
    platform::Time::SetTimeScale(1);
    Run(1.0);
    EXPECT_EQ(scaled.size(), 1u);
}

// A timer whose callback cancels its own tag stops cleanly.
TEST_F(KestTimers, CallbackMayCancelItsOwnTimer) {
    int ticks = 0;
    kest->DoBeforeTime("self", 0.2f, [&](int, int) {
        ++ticks;
        // This cancel arrives while the timer's own tick is still running, so removing the record
        // must work from inside the callback. Without it the loop would tick about five times in
        // the second below.
        KestUtils::Instance()->KillDoBeforeTime("self");
    }, true);
    Run(1.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Records("self"), 0);
}

TEST_F(KestTimers, RepeatedActionsRunTheirCount) {
    struct Case {
        float delay;
        int repeat;
        std::vector<double> want;
    };
    // A repeat of 0 runs nothing. So does -1 with a delay of 0, although -1 with a positive delay
    // repeats until stopped.
    for (const Case& c : {Case{1, 3, {1, 2, 3}}, Case{1, 0, {}}, Case{0, -1, {}}}) {
        SCOPED_TRACE(testing::Message() << c.delay << " x" << c.repeat);
        std::vector<double> at;
        double start = platform::Time::timeAsDouble();
        // The action refers to locals of this loop pass, so it must be finished before the pass
        // ends; the third run at 3 s falls well within the 5 s.
        kest->DoBeforeTime_Repeat(c.delay, [&] { at.push_back(platform::Time::timeAsDouble() - start); }, c.repeat);
        Run(5, 0.25);
        ASSERT_EQ(at.size(), c.want.size());
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.want[i], 1e-6);
    }
}

TEST_F(KestTimers, RepeatStoppedByHandleAndOnceRunsOnce) {
    int repeats = 0, once = 0;
    auto handle = kest->DoBeforeTime_Repeat(0.5f, [&] { ++repeats; }, -1);
    kest->DoBeforeTime_Once(0.5f, [&] { ++once; });
    // Covers the runs at 0.5 and 1.0 and stops before the one at 1.5.
    Run(1.25, 0.25);
    EXPECT_EQ(repeats, 2);
    kest->KillDoBeforeTime_Repeat(handle);
    // An empty handle is accepted and stops nothing.
    kest->KillDoBeforeTime_Repeat(platform::RoutineHandle{});
    Run(2, 0.25);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace Pellora
