#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

class Object;
namespace detail {
class TweenCore;
}

// A handle to a running tween or sequence. Copies are cheap and all refer to the same tween;
// once the tween is killed (or completes with auto-kill) every handle reads as inactive and
// every call on it does nothing. A default-constructed handle is inactive.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsInitialized() const;  // started up: start values read
    bool IsNested() const;       // inside a sequence: controlled only through it
    // Time played, loops included unless asked otherwise (without loops: within the current one).
    float Elapsed(bool includeLoops = true) const;
    // One loop or all of them (infinite for infinite loops). Speed-based tweens know it only
    // once they started.
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    float ElapsedDelay() const;
    int CompletedLoops() const;
    int Loops() const;
    const Object* Target() const;

    void Play() const;
    void Pause() const;
    void TogglePause() const;
    // Back to the start (reading start values if it never ran), paused.
    void Rewind(bool includeDelay = true) const;
    // Back to the start and playing; a changeDelayTo >= 0 replaces a tween's delay.
    void Restart(bool includeDelay = true, float changeDelayTo = -1) const;
    // Jumps to the end. Without callbacks only OnUpdate/OnComplete fire (not the callbacks or
    // step completions inside). Infinite loops cannot complete.
    void Complete(bool withCallbacks = false) const;
    // Stops the tween for good. Kill(false) fires only OnKill; Kill(true) completes it first.
    void Kill(bool complete = false) const;
    // Jumps to a time (loops included), firing no callbacks on the way; plays on if asked.
    void Goto(float to, bool andPlay = false) const;

    // For routines: co_await tween.WaitForCompletion().
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    bool operator==(const TweenHandle& o) const { return !core_.owner_before(o.core_) && !o.core_.owner_before(core_); }

    // Internal: the library's own files build handles around cores.
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

protected:
    enum class Callback { Start, Play, Pause, Update, StepComplete, Complete, Kill, Rewind };

    void DoSetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void DoSetEaseCurve(const AnimationCurve& curve) const;
    void DoSetEaseFunction(EaseFunction fn) const;
    void DoSetDelay(float delay) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetUpdate(bool unscaled) const;
    void DoSetTimeScale(float scale) const;
    void DoSetRelative(bool relative) const;
    void DoSetSpeedBased(bool speedBased) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetIdInt(int64_t id) const;
    void DoSetIdString(std::string_view id) const;
    void DoSetIdObject(const Object* id) const;
    void DoSetTarget(const Object* target) const;
    void DoSetOwner(const Object* owner) const;
    void DoFrom(bool isRelative) const;
    void DoFromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative) const;
    void DoChangeValues(const void* start, const void* end, std::type_index type, float newDuration, bool snapStart) const;
    void DoSetSnapping(bool snapping) const;
    void DoSetAxis(AxisConstraint axis, bool snapping) const;
    void DoSetPathClosed(bool closed) const;
    void DoSetRichText(bool richText) const;
    void DoOn(Callback which, TweenCallback fn) const;
    void DoOnWaypointChange(WaypointCallback fn) const;

    std::weak_ptr<detail::TweenCore> core_;
};

// The chainable settings shared by tweens and sequences (each returns the handle itself, so a
// tween can be set up in one expression). Settings that shape the timeline (loops, delay,
// relative, speed-based, from, auto-kill) are refused once the tween started or was nested.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self SetEase(Ease ease) const { return DoSetEase(ease, DefaultEaseOvershootOrAmplitude, DefaultEasePeriod), self(); }
    Self SetEase(Ease ease, float overshoot) const { return DoSetEase(ease, overshoot, DefaultEasePeriod), self(); }
    Self SetEase(Ease ease, float amplitude, float period) const { return DoSetEase(ease, amplitude, period), self(); }
    // The curve is read over its own time span (first to last key).
    Self SetEase(const AnimationCurve& curve) const { return DoSetEaseCurve(curve), self(); }
    Self SetEase(EaseFunction fn) const { return DoSetEaseFunction(std::move(fn)), self(); }
    // Only before the first loop (a nested tween's delay moves it later in its sequence).
    Self SetDelay(float delay) const { return DoSetDelay(delay), self(); }
    // -1 loops forever; 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const { return DoSetLoops(loops, type), self(); }
    // true: real time, unaffected by Time::timeScale.
    Self SetUpdate(bool unscaled) const { return DoSetUpdate(unscaled), self(); }
    Self SetTimeScale(float scale) const { return DoSetTimeScale(scale), self(); }
    // The end value is added to the start value read when the tween starts.
    Self SetRelative(bool relative = true) const { return DoSetRelative(relative), self(); }
    // The duration given at creation is a speed (units, degrees or characters per second).
    Self SetSpeedBased(bool speedBased = true) const { return DoSetSpeedBased(speedBased), self(); }
    // false keeps the tween after it completes, so it can be restarted or rewound.
    Self SetAutoKill(bool autoKill = true) const { return DoSetAutoKill(autoKill), self(); }
    Self SetId(int id) const { return DoSetIdInt(id), self(); }
    Self SetId(std::string_view id) const { return DoSetIdString(id), self(); }
    Self SetId(const char* id) const { return DoSetIdString(id), self(); }
    Self SetId(const Object* id) const { return DoSetIdObject(id), self(); }
    // The object this tween animates: it is killed silently when the object is destroyed, and
    // Tweens::Kill(object) finds it.
    Self SetTarget(const Object* target) const { return DoSetTarget(target), self(); }
    // The object this tween belongs to (a panel that animates something outside it): once the
    // owner is destroyed the tween dies silently and none of its callbacks runs again.
    Self SetOwner(const Object* owner) const { return DoSetOwner(owner), self(); }
    // Turns the tween around: the end value given becomes the start, set at once, and the
    // current value becomes the end.
    Self From(bool isRelative = false) const { return DoFrom(isRelative), self(); }
    // Starts from the given value instead of the current one.
    template <class T>
    Self From(const T& fromValue, bool setImmediately = true, bool isRelative = false) const {
        return DoFromValue(&fromValue, typeid(T), setImmediately, isRelative), self();
    }
    Self SetSnapping(bool snapping = true) const { return DoSetSnapping(snapping), self(); }
    // Vector tweens: move only one axis.
    Self SetOptions(AxisConstraint axis, bool snapping = false) const { return DoSetAxis(axis, snapping), self(); }
    // Path tweens: close the path back to its start.
    Self SetOptions(bool closePath) const { return DoSetPathClosed(closePath), self(); }
    // Text tweens: treat <tags> as markup that is never cut.
    Self SetRichText(bool richText) const { return DoSetRichText(richText), self(); }

    // New end (and optionally start) values; the tween goes back to its start without pausing.
    template <class T>
    Self ChangeEndValue(const T& endValue, float newDuration = -1, bool snapStartValue = false) const {
        return DoChangeValues(nullptr, &endValue, typeid(T), newDuration, snapStartValue), self();
    }
    template <class T>
    Self ChangeStartValue(const T& startValue, float newDuration = -1) const {
        return DoChangeValues(&startValue, nullptr, typeid(T), newDuration, false), self();
    }
    template <class T>
    Self ChangeValues(const T& startValue, const T& endValue, float newDuration = -1) const {
        return DoChangeValues(&startValue, &endValue, typeid(T), newDuration, false), self();
    }

    Self OnStart(TweenCallback fn) const { return DoOn(Callback::Start, std::move(fn)), self(); }
    Self OnPlay(TweenCallback fn) const { return DoOn(Callback::Play, std::move(fn)), self(); }
    Self OnPause(TweenCallback fn) const { return DoOn(Callback::Pause, std::move(fn)), self(); }
    Self OnUpdate(TweenCallback fn) const { return DoOn(Callback::Update, std::move(fn)), self(); }
    Self OnStepComplete(TweenCallback fn) const { return DoOn(Callback::StepComplete, std::move(fn)), self(); }
    Self OnComplete(TweenCallback fn) const { return DoOn(Callback::Complete, std::move(fn)), self(); }
    Self OnKill(TweenCallback fn) const { return DoOn(Callback::Kill, std::move(fn)), self(); }
    Self OnRewind(TweenCallback fn) const { return DoOn(Callback::Rewind, std::move(fn)), self(); }
    // Path tweens: the index of each waypoint reached (0 is the start point).
    Self OnWaypointChange(WaypointCallback fn) const { return DoOnWaypointChange(std::move(fn)), self(); }

    // Chainable forms of the controls, for building a tween paused.
    Self Pause() const { return TweenHandle::Pause(), self(); }
    Self Play() const { return TweenHandle::Play(), self(); }

private:
    Self self() const { return Self(core_); }
};

// A tween: a value moving from a start to an end over a duration.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    // Any handle, a sequence included, can be held as a Tween.
    Tween(const TweenHandle& h) : TweenSettings(h.Core()) {}
};

// A timeline of tweens, intervals and callbacks, which plays, loops and is killed as one.
// Add everything before it starts (before the next frame's tween update): a started sequence is
// locked. A nested tween's own delay becomes an offset in the timeline, and its infinite loops
// become one.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}

    Sequence Append(const TweenHandle& tween) const;
    // At the same time as the last thing added.
    Sequence Join(const TweenHandle& tween) const;
    // Moves everything already there later by the tween's length.
    Sequence Prepend(const TweenHandle& tween) const;
    // At an absolute time of the timeline (it may extend the sequence).
    Sequence Insert(float atPosition, const TweenHandle& tween) const;
    Sequence AppendInterval(float interval) const;
    Sequence PrependInterval(float interval) const;
    Sequence AppendCallback(TweenCallback fn) const;
    Sequence PrependCallback(TweenCallback fn) const;
    Sequence InsertCallback(float atPosition, TweenCallback fn) const;
};

}  // namespace platform
