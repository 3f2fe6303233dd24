// Ease curves at known points and custom curves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/TestApp.h"
#include "platform/resources/Properties.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using namespace platform;

TEST(TweenEase, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoot 1.70158
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, 1), c.expected, 1e-5f);
        // The time is a fraction of the duration, whatever the duration.
        EXPECT_NEAR(EvaluateEase(c.ease, c.t * 3, 3), c.expected, 1e-5f);
    }
}

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        SCOPED_TRACE(i);
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(e, 0, 2), 0.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(e, 2, 2), 1.0f, 1e-5f);
    }
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, 0.3f, 0), 1.0f);  // no duration: already at the end
}

TEST(TweenEase, BackOvershootAndElasticAmplitudeShapeTheCurve) {
    // A larger overshoot dips further below zero.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 1, 3.0f), EvaluateEase(Ease::InBack, 0.3f, 1));
    // OutElastic rings above the end value before settling.
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, EvaluateEase(Ease::OutElastic, i / 100.0f, 1));
    EXPECT_GT(peak, 1.05f);
    // An amplitude below 1 is raised to 1; the period stretches the rings.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 0.4f, 1, 0.5f, 0), EvaluateEase(Ease::OutElastic, 0.4f, 1, 1.0f, 0));
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.4f, 1, 1.70158f, 0.6f), EvaluateEase(Ease::OutElastic, 0.4f, 1));
}

TEST(AnimationCurveEval, HermiteSegmentsAndWrapModes) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(5), 1.0f);

    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.postWrapMode = CurveWrapMode::Loop;
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.25f, 1e-6f);
    loop.postWrapMode = CurveWrapMode::PingPong;
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.75f, 1e-6f);

    // An infinite tangent holds the value until the next key.
    AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

TEST(AnimationCurveEval, KeysStaySortedAndAddKeyPicksSmoothTangents) {
    AnimationCurve c;
    c.AddKey(1, 1);
    c.AddKey(0, 0);
    EXPECT_EQ(c.AddKey(Keyframe(1, 9)), -1);  // a key at that time exists
    c.AddKey(2, 0);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].time, 0);
    EXPECT_EQ(c[1].outTangent, 0);  // neighbours at the same height: a flat top
    EXPECT_GT(c.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveEval, ReadsTemplateProperties) {
    auto props = Properties::FromText(
        R"({"keys": [[0, 0, 0, 2], {"time": 1, "value": 2, "inTangent": 2}], "postWrapMode": "Loop"})");
    AnimationCurve c = AnimationCurve::FromProperties(props);
    ASSERT_EQ(c.length(), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(c.postWrapMode, CurveWrapMode::Loop);
}

TEST(AnimationCurveEval, CustomEaseOnATweenUsesTheCurveSpan) {
    TestApp app;
    float x = 0;
    // Keyed over 0..2: the tween still runs the whole curve over its own second.
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(AnimationCurve::Linear(0, 0, 2, 1));
    app.Step(0.5);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    float y = 0;
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
        .SetEase([](float t, float d, float, float) { return (t / d) * (t / d); });
    app.Step(0.5);
    EXPECT_NEAR(y, 0.25f, 1e-5f);
    EXPECT_NEAR(Tweens::EasedValue(0, 10, 0.5f, Ease::OutQuad), 7.5f, 1e-5f);
}
