/*
 * Maps a time within a duration to eased progress through one switch over the ease. Time is
 * clamped first, so the formulas see t from 0 to d; many normalise it to 0..1, and many InOut
 * cases to 0..2 so that each half has its own branch. Elastic and bounce curves share helpers, and
 * Back and Elastic results may leave 0..1 on the way. Parameters are taken by value and reused as
 * scratch variables.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi * 0.5f;
constexpr float TwoPi = Pi * 2.0f;

float OutBounce(float t, float d) {
    // Four parabolas of equal steepness: 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
    // 2.75. The later pieces are centred on their own dips and meet at 1: at t = 2 / 2.75 the
    // second gives 0.25 + 0.75.
    if ((t /= d) < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float InBounce(float t, float d) { return 1 - OutBounce(d - t, d); }

// Elastic phase shift: an amplitude below 1 cannot reach the end value, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is raised through the reference, so a caller must run this before it uses the
    // amplitude in its formula.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    // Chosen so that amplitude * sin(shift * TwoPi / period) is 1, which makes OutElastic start
    // from 0. An amplitude of 1 gives a quarter period, the same as the branch above.
    return period / TwoPi * std::asin(1 / amplitude);
}
}  // namespace

float EvaluateEase(Ease ease, float t, float d, float s, float period) {
    // Written as a negation so that a NaN duration also gives 1.
    if (!(d > 0)) return 1;
    if (t < 0) t = 0;
    if (t > d) t = d;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
    case Ease::INTERNAL_Custom:
        return t / d;
    case Ease::INTERNAL_Zero:
        return 1;
    case Ease::InSine:
        return -std::cos(t / d * HalfPi) + 1;
    case Ease::OutSine:
        return std::sin(t / d * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t / d) - 1);
    case Ease::InQuad:
        t /= d;
        return t * t;
    case Ease::OutQuad:
        t /= d;
        return -t * (t - 2);
    case Ease::InOutQuad:
        // t now runs 0..2. For d = 2 and t = 1.5 it stays 1.5, the second half lowers it to 0.5,
        // and the result is 0.875.
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t;
        t -= 1;
        return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic:
        t /= d;
        return t * t * t;
    case Ease::OutCubic:
        t = t / d - 1;
        return t * t * t + 1;
    case Ease::InOutCubic:
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t + 2);
    case Ease::InQuart:
        t /= d;
        return t * t * t * t;
    case Ease::OutQuart:
        t = t / d - 1;
        return -(t * t * t * t - 1);
    case Ease::InOutQuart:
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t * t;
        t -= 2;
        return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint:
        t /= d;
        return t * t * t * t * t;
    case Ease::OutQuint:
        t = t / d - 1;
        return t * t * t * t * t + 1;
    case Ease::InOutQuint:
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo:
        // 2^-10 is about 0.001 rather than 0, so the endpoint is returned explicitly; the other
        // Expo cases do likewise.
        return t == 0 ? 0 : std::pow(2.0f, 10 * (t / d - 1));
    case Ease::OutExpo:
        return t == d ? 1 : -std::pow(2.0f, -10 * t / d) + 1;
    case Ease::InOutExpo:
        if (t == 0) return 0;
        if (t == d) return 1;
        if ((t /= d * 0.5f) < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
        t -= 1;
        return 0.5f * (-std::pow(2.0f, -10 * t) + 2);
    case Ease::InCirc:
        t /= d;
        return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc:
        t = t / d - 1;
        return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
        if ((t /= d * 0.5f) < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
        t -= 2;
        return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic: {
        if (t == 0) return 0;
        if ((t /= d) == 1) return 1;
        // t is a fraction by now, but period is in the unit of d, which is why the sine below
        // multiplies t by d again.
        if (period == 0) period = d * 0.3f;
        float shift = ElasticShift(s, period);
        t -= 1;
        return -(s * std::pow(2.0f, 10 * t) * std::sin((t * d - shift) * TwoPi / period));
    }
    case Ease::OutElastic: {
        if (t == 0) return 0;
        if ((t /= d) == 1) return 1;
        if (period == 0) period = d * 0.3f;
        float shift = ElasticShift(s, period);
        return s * std::pow(2.0f, -10 * t) * std::sin((t * d - shift) * TwoPi / period) + 1;
    }
    case Ease::InOutElastic: {
        if (t == 0) return 0;
        if ((t /= d * 0.5f) == 2) return 1;
        if (period == 0) period = d * (0.3f * 1.5f);
        float shift = ElasticShift(s, period);
        t -= 1;
        if (t < 0) return -0.5f * (s * std::pow(2.0f, 10 * t) * std::sin((t * d - shift) * TwoPi / period));
        return s * std::pow(2.0f, -10 * t) * std::sin((t * d - shift) * TwoPi / period) * 0.5f + 1;
    }
    case Ease::InBack:
        t /= d;
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
        t = t / d - 1;
        return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack:
        s *= 1.525f;
        if ((t /= d * 0.5f) < 1) return 0.5f * (t * t * ((s + 1) * t - s));
        t -= 2;
        return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    case Ease::InBounce:
        return InBounce(t, d);
    case Ease::OutBounce:
        return OutBounce(t, d);
    case Ease::InOutBounce:
        // Each half plays a full bounce at double speed and half height; the second is raised by
        // 0.5 to continue where the first ends.
        if (t < d * 0.5f) return InBounce(t * 2, d) * 0.5f;
        return OutBounce(t * 2 - d, d) * 0.5f + 0.5f;
    }
    return t / d;
}

}  // namespace platform
