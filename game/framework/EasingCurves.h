#pragma once
// Hand-written easing curves for code that eases a progress value itself instead of through a
// tween. t runs from 0 to 1; Back curves overshoot below 0 or above 1 on purpose.
namespace Pellora {

class BackEasing {
public:
    static constexpr float s = 1.70158f;
    static constexpr float s2 = 2.5949095f;  // s * 1.525, the in-out overshoot

    static float BackIn(float t);
    static float BackOut(float t);
    static float BackInOut(float t);
};

class BounceEasing {
public:
    static float BounceOut(float t);
    static float BounceIn(float t);
    static float BounceInOut(float t);
};

class EasingCurves {
public:
    static float SmoothStep(float t);
};

}  // namespace Pellora
