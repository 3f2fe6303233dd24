/*
 * Stateless polynomial curves that map progress to an eased value; t is not clamped, so callers
 * keep it within 0 to 1.
 */
#include "game/framework/EasingCurves.h"

namespace Pellora {

// Dips below 0 first: t = 0.5 gives about -0.088.
float BackEasing::BackIn(float t) { return t * t * ((s + 1) * t - s); }

float BackEasing::BackOut(float t) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

float BackEasing::BackInOut(float t) {
    float v = 2 * t;
    if (v < 1) return 0.5f * v * v * ((s2 + 1) * v - s2);
    float w = v - 2;
    return 0.5f * (w * w * ((s2 + 1) * w + s2) + 2);
}

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 after the first
// rise.
float BounceEasing::BounceOut(float t) {
    if (t < 0.36363637f) return 7.5625f * t * t;
    if (t < 0.72727275f) {
        float u = t - 0.54545456f;
        return 7.5625f * u * u + 0.75f;
    }
    if (t < 0.90909094f) {
        float u = t - 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
    }
    float u = t - 0.95454544f;
    return 7.5625f * u * u + 0.984375f;
}

// BounceOut mirrored in time and value.
float BounceEasing::BounceIn(float t) { return 1 - BounceOut(1 - t); }

float BounceEasing::BounceInOut(float t) {
    if (t < 0.5f) return 0.5f * (1 - BounceOut(1 - 2 * t));
    return 0.5f * BounceOut(2 * t - 1) + 0.5f;
}

float EasingCurves::SmoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace Pellora
