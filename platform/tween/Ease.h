#pragma once
#include <functional>

namespace platform {

// Easing curves of the tween library. Unset means "the library default" (OutQuad for tweens,
// Linear for sequences). INTERNAL_Zero jumps straight to the end; INTERNAL_Custom is what a
// tween reports once it was given a curve or a function.
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    INTERNAL_Zero,
    INTERNAL_Custom,
};

// The overshoot of Back eases and the amplitude of Elastic ones.
inline constexpr float DefaultEaseOvershootOrAmplitude = 1.70158f;
// 0 lets Elastic eases pick 0.3 of the duration (0.45 for InOut).
inline constexpr float DefaultEasePeriod = 0.0f;

// A custom ease: progress (normally 0..1, may overshoot) at `time` of `duration`.
using EaseFunction = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

// Eased progress at `time` of `duration` (time is clamped to [0, duration]; a duration <= 0
// gives 1). Unset and INTERNAL_Custom evaluate as Linear here.
float EvaluateEase(Ease ease, float time, float duration,
                   float overshootOrAmplitude = DefaultEaseOvershootOrAmplitude,
                   float period = DefaultEasePeriod);

}  // namespace platform
