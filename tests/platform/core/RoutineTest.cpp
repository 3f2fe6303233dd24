// Routines that wait across frames, and delayed calls by name.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {
// Drives routines and timers by stepping a TestApp by hand, so time moves only when a test says
// so, and then checks what was recorded. A Runner method builds a Routine, StartCoroutine takes it
// up to its first wait, and later frames resume it. What a resumed routine sees lands in stamps,
// so both the size and the order of that list are evidence. The Invoke, After and Every tests do
// the same with counters captured by reference.
struct Runner : Component {
    std::vector<float> stamps;
    Routine WaitHalf() {
        co_await WaitForSeconds(0.5f);
        stamps.push_back(Time::time());
    }
    Routine WaitRealtime() {
        co_await WaitForSecondsRealtime(0.3f);
        stamps.push_back(Time::unscaledTime());
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The stamp comes before the wait, so n stamps need n - 1 further frames. With n = 3
            // the start records one and two steps record the rest, leaving the routine suspended
            // in its third NextFrame.
            stamps.push_back(static_cast<float>(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Inner() {
        co_await WaitForSeconds(0.2f);
        stamps.push_back(1);
    }
    Routine Outer() {
        // Outer stays suspended until Inner has run to its end, so 1 is pushed before 2.
        co_await Inner();
        stamps.push_back(2);
    }
};
}  // namespace

TEST(Routines, WaitForSecondsResumesOnFirstFramePastTheTime) {
    TestApp app;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->WaitHalf());
    // Four frames reach 0.4 s, short of the 0.5 s wait; the fifth reaches it, and the stamp is
    // that frame's time.
    app.RunFor(0.4, 0.1);
    EXPECT_TRUE(r->stamps.empty());
    app.Step(0.1);
    ASSERT_EQ(r->stamps.size(), 1u);
    EXPECT_NEAR(r->stamps[0], 0.5f, 1e-5);
}

TEST(Routines, ScaledWaitFreezesAtTimeScaleZeroRealtimeDoesNot) {
    TestApp app;
    auto* a = GameObject::Create("a")->AddComponent<Runner>();
    auto* b = GameObject::Create("b")->AddComponent<Runner>();
    a->StartCoroutine(a->WaitHalf());
    b->StartCoroutine(b->WaitRealtime());
    // Both waits are already pending when the scale drops to zero. Ten frames then add nothing to
    // scaled time, while the realtime wait ends on the third, at 0.3 s.
    Time::SetTimeScale(0);
    app.RunFor(1.0, 0.1);
    EXPECT_TRUE(a->stamps.empty());
    ASSERT_EQ(b->stamps.size(), 1u);
    EXPECT_NEAR(b->stamps[0], 0.3f, 1e-5);
}

TEST(Routines, StartRunsToFirstWaitAndNextFrameResumesOncePerFrame) {
    TestApp app;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Frames(3));
    EXPECT_EQ(r->stamps.size(), 1u);
    app.Step(0.1);
    app.Step(0.1);
    EXPECT_EQ(r->stamps, (std::vector<float>{0, 1, 2}));
}

TEST(Routines, NestedRoutineIsAwaited) {
    TestApp app;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Outer());
    app.RunFor(0.5, 0.1);
    EXPECT_EQ(r->stamps, (std::vector<float>{1, 2}));
}

TEST(Routines, DeactivationAndDestructionStopThem) {
    TestApp app;
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->WaitHalf());
    // Off and on again with no frame in between: deactivation drops the routine instead of pausing
    // it, so a run of twice the wait leaves stamps empty.
    go->SetActive(false);
    go->SetActive(true);
    app.RunFor(1.0, 0.1);
    EXPECT_TRUE(r->stamps.empty());

    auto* go2 = GameObject::Create("r2");
    auto* r2 = go2->AddComponent<Runner>();
    r2->StartCoroutine(r2->WaitHalf());
    // r2 dangles from here on and is not read again; this part passes by the next run ending
    // without a crash.
    DestroyImmediate(go2);
    app.RunFor(1.0, 0.1);  // must not resume into the destroyed component

    go->SetActive(false);
    // On an inactive object the start is refused, and the returned handle tests false.
    EXPECT_FALSE(r->StartCoroutine(r->WaitHalf()));
}

TEST(Routines, StopCoroutineByHandle) {
    TestApp app;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    auto h = r->StartCoroutine(r->WaitHalf());
    r->StartCoroutine(r->WaitRealtime());
    // The run outlasts both waits, so a second stamp would mean that the handle had not stopped
    // its routine.
    r->StopCoroutine(h);
    app.RunFor(1.0, 0.1);
    EXPECT_EQ(r->stamps.size(), 1u);
}

TEST(Routines, WaitUntilAndEndOfFrame) {
    TestApp app;
    bool flag = false;
    int order = 0, resumedAt = -1;
    struct R : Component {
        Routine Go(bool* flag, int* order, int* at) {
            // The lambda copies the pointer, not the bool, so the test's later write to flag is
            // seen by the predicate.
            co_await WaitUntil([flag] { return *flag; });
            co_await WaitForEndOfFrame();
            *at = (*order)++;
        }
    };
    auto* r = GameObject::Create("r")->AddComponent<R>();
    r->StartCoroutine(r->Go(&flag, &order, &resumedAt));
    app.RunFor(0.3, 0.1);
    EXPECT_EQ(resumedAt, -1);
    flag = true;
    // One step satisfies both waits: the predicate turns true and the end of that same frame
    // follows. The 0 is the first value of order; -1 meant not resumed.
    app.Step(0.1);
    EXPECT_EQ(resumedAt, 0);
}

TEST(Invokes, OneShotRepeatingAndCancelByName) {
    TestApp app;
    auto* c = GameObject::Create("c")->AddComponent<Component>();
    int once = 0, rep = 0;
    c->Invoke("once", 0.25f, [&] { ++once; });
    c->InvokeRepeating("rep", 0.1f, 0.2f, [&] { ++rep; });
    EXPECT_TRUE(c->IsInvoking("once"));
    app.RunFor(0.55, 0.05);  // rep at 0.1, 0.3, 0.5
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rep, 3);
    EXPECT_FALSE(c->IsInvoking("once"));
    // Left alone, rep would be due again at 0.7 and 0.9, inside the next run, and would end at 5.
    c->CancelInvoke("rep");
    app.RunFor(0.5, 0.05);
    EXPECT_EQ(rep, 3);
}

// After/Every belong to their component: unlike routines they go on while it is inactive, and
// they die with it.
TEST(OwnedTimers, RunWhileInactiveAndDieWithTheirComponent) {
    TestApp app;
    auto* go = GameObject::Create("panel");
    auto* c = go->AddComponent<Component>();
    int after = 0, every = 0, counted = 0, cancelled = 0;
    c->After(0.25f, [&] { ++after; });
    c->Every(0.2f, [&] { ++every; });
    // The last argument caps the repeats: 0.45 s has room for four at this interval, but two are
    // counted.
    c->Every(0.1f, [&] { ++counted; }, 2);
    c->CancelTimer(c->After(0.1f, [&] { ++cancelled; }));
    go->SetActive(false);
    c->StopAllCoroutines();  // stops routines, not timers
    app.RunFor(0.45, 0.05);  // every at 0.2 and 0.4
    EXPECT_EQ(after, 1);
    EXPECT_EQ(every, 2);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(cancelled, 0);

    // Due at about 0.55 s, with the next repeat at 0.6; the frame that ends in the destruction
    // only reaches 0.5.
    c->After(0.1f, [&] { ++after; });
    Destroy(go);  // at the end of this frame, before either is due
    app.RunFor(1.0, 0.05);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(every, 2);
}
