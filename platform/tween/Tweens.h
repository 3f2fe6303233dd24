#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class TweenRunner;

// The tween library's entry points: generic tweens of anything through a getter and a setter,
// sequences, delayed calls, and control of running tweens by target or id. Every tween starts
// playing at once and first moves in the next tween phase of the frame. Without an App a tween
// cannot run: the call logs and gives an inactive handle.
//
//   Tweens::To([g = Ref(image)] { return g ? g->alpha() : 0.0f; },
//              [g = Ref(image)](float a) { if (g) g->SetAlpha(a); }, 1.0f, 0.3f)
//       .SetTarget(image).SetEase(Ease::OutBack).OnComplete(done);
class Tweens {
public:
    // A tween of the getter's type: float, double, int, Vector2, Vector3, Color or std::string
    // (text typing, rich text on). The end value converts to that type.
    template <class Getter, class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
    static Tween To(Getter getter, std::type_identity_t<std::function<void(T)>> setter,
                    std::type_identity_t<T> endValue, float duration) {
        return ToValue<T>(std::function<T()>(std::move(getter)), std::move(setter), std::move(endValue), duration);
    }
    template <class T>
    static Tween ToValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

    // Only the alpha of a colour.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);
    // An angle in degrees, turning as the rotate mode says.
    static Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                         float duration, RotateMode mode = RotateMode::Fast);
    static Tween ToText(std::function<std::string()> getter, std::function<void(std::string)> setter,
                        std::string endValue, float duration, bool richTextEnabled = true);
    // Through offsets from the start value, one duration each.
    static Tween ToArray(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<Vector3> endOffsets, std::vector<float> durations);
    // Along waypoints from wherever the value is when the tween starts.
    static Tween ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        std::vector<Vector3> waypoints, float duration, PathType pathType = PathType::Linear,
                        PathMode pathMode = PathMode::Full3D, int resolution = 10);
    // 2D waypoints: z stays where the value starts.
    static Tween ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        const std::vector<Vector2>& waypoints, float duration, PathType pathType = PathType::Linear,
                        PathMode pathMode = PathMode::TopDown2D, int resolution = 10);
    // A kick in `direction` that springs back, `vibrato` times per second, elasticity 0..1
    // (how far it swings back past the start).
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 direction,
                       float duration, int vibrato = 10, float elasticity = 1);
    // Random jolts in the xy plane that end where they began; the direction draws from
    // platform::Random, so a seeded test repeats them. A vector strength scales each axis.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // The timeline of tweens and callbacks.
    static platform::Sequence Sequence();
    // Calls back after a delay; by default in real time (ignoring the time scale). The callback
    // is the sequence's step completion, so it fires on every loop.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
    // A float from one value to another, handed to onUpdate each frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    static Tween Int(int from, int to, float duration, std::function<void(int)> onUpdate);
    static Tween Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
    // An eased value at a percentage (0..1) of the way.
    static float EasedValue(float from, float to, float lifetimePercentage, Ease ease,
                            float overshootOrAmplitude = DefaultEaseOvershootOrAmplitude,
                            float period = DefaultEasePeriod);
    static float EasedValue(float from, float to, float lifetimePercentage, const AnimationCurve& curve);

    // Control by target (or by an object id) and by id. Each returns how many tweens it
    // touched; only root tweens count (a tween inside a sequence goes with its sequence).
    static int Kill(const Object* targetOrId, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* targetOrId, bool withCallbacks = false);
    static int Complete(int id, bool withCallbacks = false);
    static int Complete(std::string_view id, bool withCallbacks = false);
    static int CompleteAll(bool withCallbacks = false);
    static int Pause(const Object* targetOrId);
    static int Pause(int id);
    static int Pause(std::string_view id);
    static int PauseAll();
    static int Play(const Object* targetOrId);
    static int Play(int id);
    static int Play(std::string_view id);
    static int PlayAll();
    static int Restart(const Object* targetOrId, bool includeDelay = true);
    static int Restart(int id, bool includeDelay = true);
    static int Restart(std::string_view id, bool includeDelay = true);
    static int Rewind(const Object* targetOrId, bool includeDelay = true);
    static int Rewind(int id, bool includeDelay = true);
    static int Rewind(std::string_view id, bool includeDelay = true);
    static int Goto(const Object* targetOrId, float to, bool andPlay = false);
    static bool IsTweening(const Object* targetOrId, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
    static std::vector<Tween> TweensByTarget(const Object* target, bool playingOnly = false);
    static std::vector<Tween> TweensById(int id, bool playingOnly = false);
    static std::vector<Tween> TweensById(std::string_view id, bool playingOnly = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // The runner of the current App (made on first use); null without an App.
    static TweenRunner* Runner();
};

// Per-target shortcuts under the names game code calls them by: the same as the Tweens calls
// by target.
inline int DOKill(const Object* target, bool complete = false) { return Tweens::Kill(target, complete); }
inline int DOComplete(const Object* target, bool withCallbacks = false) { return Tweens::Complete(target, withCallbacks); }
inline int DOPause(const Object* target) { return Tweens::Pause(target); }
inline int DOPlay(const Object* target) { return Tweens::Play(target); }
inline int DORestart(const Object* target, bool includeDelay = true) { return Tweens::Restart(target, includeDelay); }
inline int DORewind(const Object* target, bool includeDelay = true) { return Tweens::Rewind(target, includeDelay); }
inline int DOGoto(const Object* target, float to, bool andPlay = false) { return Tweens::Goto(target, to, andPlay); }

}  // namespace platform
