// Targets: silent death with the target, control by target or id, and the Transform shortcuts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Each test builds its own TestApp, starts tweens on objects or plain variables, moves the clock
// by hand with Step or RunFor, and then checks handles, values and callback counts. The counter
// here adds update, step-complete, complete and kill callbacks into one number, so a single
// comparison shows whether a tween was silent. The callbacks capture the counter's address, so it
// must stay in place while a watched tween can still call back. Times are chosen so that expected
// values follow from simple fractions of a linear tween.
struct Calls {
    int any = 0;
    // Takes and returns the handle by value, so the same helper wraps a Tween or a whole Sequence
    // chain and hands back the type it was given.
    template <class T>
    T Watch(T t) {
        return t.OnUpdate([this] { ++any; }).OnStepComplete([this] { ++any; }).OnComplete([this] { ++any; }).OnKill(
            [this] { ++any; });
    }
};
}  // namespace

// Destroy is deferred to the end of the frame, so the tween gets one more update in the next step
// and is gone after that. The kill callback is counted as well, so even that one must stay quiet.
TEST(TweenTargets, DestroyedTargetKillsItsTweenWithoutCallbacks) {
    TestApp app;
    GameObject* go = GameObject::Create("ball");
    Calls calls;
    Tween t = calls.Watch(DOMove(go->transform(), {10, 0, 0}, 1));
    app.Step(0.25);
    // A baseline rather than a fixed number: the check below compares only what happens after
    // Destroy.
    int seen = calls.any;
    Destroy(go);
    app.Step(0.25);  // destroyed at the end of this frame
    app.Step(0.25);
    EXPECT_FALSE(t.IsActive());
    // This carries the clock to 1.75 s, past the tween's length of 1 s, so a tween that had
    // survived would have completed and raised the count.
    app.RunFor(1.0, 0.25);
    EXPECT_EQ(calls.any, seen + 1);  // the update of the frame in which it was still alive, nothing after
}

TEST(TweenTargets, DestroyedTargetOfASequenceKillsItSilently) {
    TestApp app;
    GameObject* go = GameObject::Create("panel");
    Calls calls;
    // Nothing inside this sequence touches the panel; SetTarget alone ties their lives together.
    // The appended callback adds to the same counter as the watched ones.
    Sequence s = calls.Watch(Tweens::Sequence().AppendInterval(1).AppendCallback([&] { ++calls.any; }).SetTarget(go));
    // Destroyed before the first step, so the expected count is exactly zero. The run of 2 s goes
    // well past the interval of 1 s after which the callback would fire.
    DestroyImmediate(go);
    app.RunFor(2.0, 0.25);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls.any, 0);
}

// An owner is not what the tween moves: a panel's tween of something outside it dies with the
// panel, and a callback that destroys the owner ends every callback of that step that follows.
TEST(TweenTargets, DestroyedOwnerEndsItsTweensAndTheirCallbacks) {
    TestApp app;
    GameObject* panel = GameObject::Create("panel");
    GameObject* ball = GameObject::Create("ball");
    Calls calls;
    // Moves the ball but belongs to the panel. It is started before the sequence, and the expected
    // count of 1 is its update in the first step, before the panel is destroyed.
    Tween move = calls.Watch(DOMoveX(ball->transform(), 4, 1).SetEase(Ease::Linear).SetOwner(panel));
    // The interval of 0.2 s ends inside the first step of 0.25 s. The first callback destroys the
    // owner of this very sequence, so the second callback, due at the same moment, must not run,
    // nor any of the watched ones.
    Sequence s = calls.Watch(Tweens::Sequence()
                                 .AppendInterval(0.2f)
                                 .AppendCallback([&] { DestroyImmediate(panel); })
                                 .AppendCallback([&] { ++calls.any; })
                                 .SetOwner(panel));
    GameObject* dialog = GameObject::Create("dialog");
    // Finishes inside the first step too. Its step-complete callback destroys the owner, and the
    // complete callback that would follow in the same step must be dropped.
    Tween nod = DOMoveY(ball->transform(), 1, 0.2f)
                    .SetOwner(dialog)
                    .OnStepComplete([&] { DestroyImmediate(dialog); })
                    .OnComplete([&] { ++calls.any; });
    app.Step(0.25);  // the move's update; the sequence and the nod each destroy their owner
    EXPECT_EQ(calls.any, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(nod.IsActive());
    app.RunFor(1.0, 0.25);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(calls.any, 1);
    // The ball itself lives on and stays where the move left it: 4 units * 0.25 s of 1 s = 1.
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 1.0f);
}

TEST(TweenTargets, NestedTweenWithADeadTargetIsSkipped) {
    TestApp app;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int ends = 0;
    // The move of a fills the first second and the move of b the next one. Destroying a at 0.5 s
    // interrupts the first half only, and the run ends at 2.5 s, past the end of the timeline.
    Sequence keep = Tweens::Sequence().Append(DOMoveX(a->transform(), 5, 1)).Append(DOMoveX(b->transform(), 5, 1));
    keep.OnComplete([&] { ++ends; });
    // Its only child targets a, so the whole sequence ends with that object, unlike the one above.
    Sequence lone = Tweens::Sequence().Append(DOScale(a->transform(), 2, 1));
    app.Step(0.5);
    DestroyImmediate(a);
    app.RunFor(2.0, 0.25);
    EXPECT_EQ(ends, 1);  // the rest of the timeline still plays
    EXPECT_FLOAT_EQ(b->transform()->position().x, 5);
    EXPECT_FALSE(lone.IsActive());  // nothing left to show
}

TEST(TweenTargets, KillByTargetIdAndAll) {
    TestApp app;
    GameObject* go = GameObject::Create("go");
    Transform* t = go->transform();
    Tween move = DOMove(t, {1, 1, 0}, 1);
    Tween scale = DOScale(t, 2, 1).SetId("pulse");
    float x = 0;
    Tween byInt = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).SetId(7);
    // The object is used as an id here, not as a target. It is also a different key from its
    // transform, so DOKill(t) below leaves this tween running.
    Tween other = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).SetId(go);  // an object as id
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_TRUE(Tweens::IsTweening("pulse"));
    // The move and the scale. The two value tweens have no transform as target and are not
    // counted.
    EXPECT_EQ(Tweens::TweensByTarget(t).size(), 2u);
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_FALSE(byInt.IsActive());
    // With true the tween jumps to its end value before it dies, which is why the scale is 2
    // although no step was ever run.
    EXPECT_EQ(Tweens::Kill("pulse", true), 1);
    EXPECT_FLOAT_EQ(t->localScale().x, 2);  // completed first
    // One and not two, because the scale tween on the same transform has already gone with its id.
    EXPECT_EQ(DOKill(t), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill(go), 1);
    EXPECT_FALSE(other.IsActive());

    int kills = 0;
    // The handles are dropped at once and the tweens still count as active, so a handle does not
    // keep its tween alive.
    for (int i = 0; i < 3; ++i) Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).OnKill([&] { ++kills; });
    // Exactly three also shows that the kills above left nothing behind.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 3);
    EXPECT_EQ(Tweens::KillAll(), 3);
    // An explicit kill does call OnKill, in contrast to the death of a target.
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST(TweenTargets, PauseAndPlayByTarget) {
    TestApp app;
    GameObject* go = GameObject::Create("go");
    DOMoveX(go->transform(), 4, 1).SetEase(Ease::Linear);
    app.Step(0.25);
    // The shortcuts return how many tweens they affected. The paused step adds nothing, so x goes
    // 1, 1, 2 over three steps of 0.25 s at 4 units per second.
    EXPECT_EQ(DOPause(go->transform()), 1);
    // With true as the second argument a paused tween does not count, yet it still exists, since
    // DOPlay finds it again.
    EXPECT_FALSE(Tweens::IsTweening(go->transform(), true));
    app.Step(0.25);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 1);
    EXPECT_EQ(DOPlay(go->transform()), 1);
    app.Step(0.25);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 2);
}

TEST(TweenTargets, UnscaledShortcutAdvancesAtTimeScaleZero) {
    TestApp app;
    GameObject* go = GameObject::Create("go");
    // SetUpdate(true) makes the tween follow unscaled time: half a second of 2 units per second
    // gives 1 even while the time scale is zero.
    DOLocalMoveY(go->transform(), 2, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    app.Step(0.5);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1);
    Time::SetTimeScale(1);
}

TEST(TweenTargets, TransformShortcuts) {
    TestApp app;
    GameObject* parent = GameObject::Create("parent");
    // The offset parent separates world from local values: the child starts at world x 10, so
    // halfway to 12 it is at 11 in the world and at 1 locally.
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("child", parent->transform());
    Transform* t = go->transform();
    t->SetLocalRotation(350);
    DOMove(t, {12, 4, 0}, 1).SetEase(Ease::Linear);         // world
    DOScale(t, Vector3{2, 3, 1}, 1).SetEase(Ease::Linear);
    DOLocalRotate(t, 10, 1).SetEase(Ease::Linear);             // the short way: through 0
    app.Step(0.5);
    EXPECT_NEAR(t->position().x, 11, 1e-4f);
    EXPECT_NEAR(t->localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(t->localScale().y, 2, 1e-5f);
    // From 350 to 10 the short way is 20 degrees, and its middle is a whole turn. Adding 360 and
    // taking the remainder accepts both 0 and 360 as that angle.
    EXPECT_NEAR(std::fmod(t->localRotation() + 360, 360.0f), 0, 1e-3f);
    app.Step(0.5);
    EXPECT_NEAR(t->position().y, 4, 1e-4f);

    GameObject* spin = GameObject::Create("spin");
    // Two full turns must be kept as such. Half the time gives 360, where a short-way rotation to
    // 720 would not move at all.
    DORotate(spin->transform(), Vector3{0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    app.Step(0.5);
    EXPECT_NEAR(spin->transform()->rotation(), 360, 1e-3f);
}

TEST(TweenTargets, NullTransformLogsAndGivesAnInactiveHandle) {
    TestApp app;
    EXPECT_FALSE(DOMove(nullptr, {1, 1, 0}, 1).IsActive());
    EXPECT_TRUE(app.log().Contains("DOMove: no transform"));
}

TEST(TweenTargets, PunchSpringsBackToTheStart) {
    TestApp app;
    GameObject* go = GameObject::Create("go");
    go->transform()->SetLocalScale({1, 1, 1});
    // The scale swings by up to 0.5 around 1, so the highest value possible is near 1.5 and the
    // lowest near 1 - 0.5 * 0.5 = 0.75. The limits below leave room for decay and for peaks that
    // fall between two frames.
    Tween p = DOPunchScale(go->transform(), {0.5f, 0.5f, 0}, 1, 8, 0.5f);
    float most = 1, least = 1;
    for (int i = 0; i < 60 && p.IsActive(); ++i) {
        app.Step(1.0 / 60);
        most = std::max(most, go->transform()->localScale().x);
        least = std::min(least, go->transform()->localScale().x);
    }
    EXPECT_GT(most, 1.4f);
    EXPECT_LT(least, 1.0f);
    EXPECT_GT(least, 0.7f);  // elasticity 0.5: the swing back is about half
    // Sixty steps of 1/60 s may add up to slightly less than 1 s; one more step makes sure that
    // the end is reached.
    app.Step(1.0 / 60);
    EXPECT_FALSE(p.IsActive());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

TEST(TweenTargets, ShakeIsRepeatableFromTheSeedAndEndsWhereItBegan) {
    TestApp app;
    // Seeds before the shake is created, so its random draws start from a known state. Forty steps
    // last about 0.67 s, longer than the shake of 0.5 s, so the last recorded positions are at
    // rest.
    auto run = [&](int seed) {
        Random::InitState(seed);
        GameObject* go = GameObject::Create("go");
        go->transform()->SetLocalPosition({3, 3, 0});
        DOShakePosition(go->transform(), 0.5f, 0.4f).SetEase(Ease::Linear);
        std::vector<Vector3> path;
        for (int i = 0; i < 40; ++i) {
            app.Step(1.0 / 60);
            path.push_back(go->transform()->localPosition());
        }
        return path;
    };
    // The second run starts later on the same app clock, so equal paths also show that the shake
    // does not depend on absolute time.
    auto a = run(42), b = run(42), c = run(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float far = 0;
    for (auto& p : a) far = std::max(far, Vector3::Distance(p, {3, 3, 0}));
    EXPECT_GT(far, 0.1f);
    // The strength of 0.4 bounds the distance from the start, with a small allowance for rounding.
    EXPECT_LE(far, 0.4f + 1e-4f);
    EXPECT_EQ(a.back(), Vector3(3, 3, 0));
    EXPECT_FLOAT_EQ(a.back().z, 0);
}

TEST(TweenTargets, JumpArcsAndLands) {
    TestApp app;
    GameObject* go = GameObject::Create("go");
    // Height 2, two hops, 1 s: each hop lasts 0.5 s, so the tops are at 0.25 s and 0.75 s, and the
    // ball touches the ground at 0.5 s and at the end.
    DOJump(go->transform(), {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    app.Step(0.25);  // the top of the first hop
    EXPECT_NEAR(go->transform()->position().x, 1, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 2, 1e-4f);
    app.Step(0.25);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-4f);
    app.Step(0.5);
    EXPECT_NEAR(go->transform()->position().x, 4, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-4f);
}
