/*
 * Implements the handles through which callers query, control and configure a tween or build a
 * sequence. A handle reaches the tween's shared state through Core() and copes with a tween that
 * is gone or inactive: queries give false, zero or null, and setters do nothing. Controls are
 * refused on nested tweens; delay, loops, relative and speed-based settings are refused once a
 * tween has started or is nested. Sequence calls ask the core whether the change is allowed, then
 * place the entry at a time derived from duration or lastInsert, or at one the caller gives.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenCore.h"

namespace platform {
using detail::SequenceCore;
using detail::TweenCore;
using detail::TweenerCore;

namespace {
// Nested tweens move with their sequence; controlling one alone would tear the timeline.
bool Controllable(const std::shared_ptr<TweenCore>& c, const char* op) {
    // An inactive tween is passed over silently, since a handle may outlive its tween; only a call
    // on a nested one is logged.
    if (!c || !c->active) return false;
    if (c->sequenced) {
        Log::Warning(std::string("Tween::") + op + ": the tween is inside a sequence; control the sequence instead");
        return false;
    }
    return true;
}

bool Unlocked(const std::shared_ptr<TweenCore>& c, const char* op) {
    if (!c || !c->active) return false;
    // A nested tween counts as locked because its place in the sequence was worked out from its
    // delay and loops; changing them later would leave the entries around it misplaced.
    if (c->Locked()) {
        Log::Warning(std::string("Tween::") + op + ": the tween has started or is nested; ignored");
        return false;
    }
    return true;
}

TweenerCore* AsTweener(const std::shared_ptr<TweenCore>& c, const char* op) {
    if (!c || !c->active) return nullptr;
    // The kind is tested before the cast because static_cast checks nothing at run time, and using
    // a sequence as a tweener would be undefined behaviour.
    if (c->kind != TweenCore::Kind::Tweener) {
        Log::Warning(std::string("Tween::") + op + " is not available on a sequence; ignored");
        return nullptr;
    }
    return static_cast<TweenerCore*>(c.get());
}

SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) {
    if (!c || c->kind != TweenCore::Kind::Sequence) return nullptr;
    return static_cast<SequenceCore*>(c.get());
}
}  // namespace

// --- queries -----------------------------------------------------------------------------------

bool TweenHandle::IsActive() const {
    auto c = Core();
    return c && c->active;
}

bool TweenHandle::IsPlaying() const {
    auto c = Core();
    // The playing flag is not enough alone: a tween that has finished but is still active must not
    // count as playing.
    return c && c->active && c->playing && !c->complete;
}

bool TweenHandle::IsComplete() const {
    auto c = Core();
    // False for an inactive tween even if it had finished. To wait for the end use
    // WaitForCompletion, which counts an inactive tween as done.
    return c && c->active && c->complete;
}

bool TweenHandle::IsInitialized() const {
    auto c = Core();
    return c && c->active && c->startupDone;
}

bool TweenHandle::IsNested() const {
    auto c = Core();
    return c && c->active && c->sequenced;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto c = Core();
    if (!c || !c->active) return 0;
    if (includeLoops) return static_cast<float>(c->elapsed);
    // elapsed runs on across loops; CycleAt turns it into the position inside the current cycle.
    return static_cast<float>(c->CycleAt(c->elapsed).local);
}

float TweenHandle::Duration(bool includeLoops) const {
    auto c = Core();
    if (!c || !c->active) return 0;
    if (!includeLoops) return c->duration;
    // Can be infinite, a case ElapsedPercentage has to handle.
    return static_cast<float>(c->FullDuration());
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    auto c = Core();
    if (!c || !c->active) return 0;
    if (includeLoops) {
        double full = c->FullDuration();
        // An infinite total allows no percentage, so progress within the current cycle is given
        // instead. The tiny floor avoids dividing by a zero duration.
        if (std::isinf(full)) return static_cast<float>(c->CycleAt(c->elapsed).local / std::max(1e-9f, c->duration));
        // An elapsed time of 3 in a full 6 gives 0.5. With a zero total there is nothing to divide
        // by, so completion decides between 1 and 0.
        return full > 0 ? static_cast<float>(c->elapsed / full) : (c->complete ? 1.0f : 0.0f);
    }
    if (c->duration <= 0) return c->complete ? 1.0f : 0.0f;
    return static_cast<float>(c->CycleAt(c->elapsed).local / c->duration);
}

float TweenHandle::Delay() const {
    auto c = Core();
    return c && c->active ? c->delay : 0;
}

float TweenHandle::ElapsedDelay() const {
    auto c = Core();
    return c && c->active ? c->elapsedDelay : 0;
}

int TweenHandle::CompletedLoops() const {
    auto c = Core();
    return c && c->active ? c->completedLoops : 0;
}

int TweenHandle::Loops() const {
    auto c = Core();
    return c && c->active ? c->loops : 0;
}

const Object* TweenHandle::Target() const {
    auto c = Core();
    // The stored pointer can outlast its object, so liveness is checked before it is handed out.
    if (!c || !c->active || c->TargetDead()) return nullptr;
    return c->target;
}

// --- controls ----------------------------------------------------------------------------------

void TweenHandle::Play() const {
    // c holds a shared reference for the whole statement, so the state stays valid even if the
    // call leads to other references being dropped. The other controls follow the same pattern.
    if (auto c = Core(); Controllable(c, "Play")) c->Play();
}
void TweenHandle::Pause() const {
    if (auto c = Core(); Controllable(c, "Pause")) c->Pause();
}
void TweenHandle::TogglePause() const {
    if (auto c = Core(); Controllable(c, "TogglePause")) {
        if (c->playing) c->Pause();
        else c->Play();
    }
}
void TweenHandle::Rewind(bool includeDelay) const {
    if (auto c = Core(); Controllable(c, "Rewind")) c->Rewind(includeDelay);
}
void TweenHandle::Restart(bool includeDelay, float changeDelayTo) const {
    if (auto c = Core(); Controllable(c, "Restart")) c->Restart(includeDelay, changeDelayTo);
}
void TweenHandle::Complete(bool withCallbacks) const {
    if (auto c = Core(); Controllable(c, "Complete")) c->Complete(withCallbacks);
}
void TweenHandle::Kill(bool complete) const {
    if (auto c = Core(); Controllable(c, "Kill")) c->Kill(complete);
}
void TweenHandle::Goto(float to, bool andPlay) const {
    if (auto c = Core(); Controllable(c, "Goto")) c->Goto(to, andPlay);
}

WaitUntil TweenHandle::WaitForCompletion() const {
    // Captures the weak pointer, so waiting does not keep the tween alive. A killed or vanished
    // tween also ends the wait, or the waiting code would never resume; a paused one keeps it
    // waiting.
    return WaitUntil([w = core_] {
        auto c = w.lock();
        return !c || !c->active || c->complete;
    });
}

WaitUntil TweenHandle::WaitForKill() const {
    return WaitUntil([w = core_] {
        auto c = w.lock();
        return !c || !c->active;
    });
}

// --- settings ----------------------------------------------------------------------------------

void TweenHandle::DoSetEase(Ease ease, float overshootOrAmplitude, float period) const {
    auto c = Core();
    if (!c || !c->active) return;
    // INTERNAL_Custom is accepted while a custom function is set, which lets a caller change
    // overshoot and period and keep the function.
    if (ease == Ease::INTERNAL_Custom && !c->customEase) {
        Log::Warning("Tween::SetEase: INTERNAL_Custom needs a curve or a function; using Linear");
        ease = Ease::Linear;
    }
    // Resolved here so that the stored ease is a concrete one; EvaluateEase would treat Unset as
    // Linear for tweeners too.
    if (ease == Ease::Unset) ease = c->kind == TweenCore::Kind::Sequence ? Ease::Linear : Ease::OutQuad;
    c->ease = ease;
    // Drops a function left by an earlier call, so a built-in ease does not sit beside a stale
    // custom one.
    if (ease != Ease::INTERNAL_Custom) c->customEase.reset();
    c->overshoot = overshootOrAmplitude;
    c->period = period;
}

void TweenHandle::DoSetEaseCurve(const AnimationCurve& curve) const {
    if (curve.length() == 0) {
        Log::Warning("Tween::SetEase: the curve has no keys; using Linear");
        DoSetEase(Ease::Linear, DefaultEaseOvershootOrAmplitude, DefaultEasePeriod);
        return;
    }
    // The curve is read over its own span, so a curve keyed 0..2 eases a tween of any length.
    float first = curve.keys().front().time, last = curve.keys().back().time;
    // The lambda owns a copy of the curve, so the caller's may go away. With keys from 0 to 2,
    // time 1 of a duration of 4 gives perc 0.25 and reads the curve at 0.5. A zero duration reads
    // it at the last key.
    DoSetEaseFunction([curve, first, last](float time, float duration, float, float) {
        float perc = duration > 0 ? time / duration : 1.0f;
        return curve.Evaluate(first + (last - first) * perc);
    });
}

void TweenHandle::DoSetEaseFunction(EaseFunction fn) const {
    auto c = Core();
    if (!c || !c->active) return;
    // Calling an empty std::function throws, so it is turned into Linear here rather than failing
    // during an update.
    if (!fn) {
        Log::Warning("Tween::SetEase: empty ease function; using Linear");
        c->customEase.reset();
        c->ease = Ease::Linear;
        return;
    }
    c->customEase = std::make_shared<const EaseFunction>(std::move(fn));
    c->ease = Ease::INTERNAL_Custom;
}

void TweenHandle::DoSetDelay(float delay) const {
    auto c = Core();
    if (!Unlocked(c, "SetDelay")) return;
    // The negated test catches NaN as well as negative values; delay < 0 would let NaN through.
    if (!(delay >= 0)) delay = 0;
    c->delay = delay;
    c->elapsedDelay = 0;
    // No delay counts as already waited out.
    c->delayComplete = delay <= 0;
}

void TweenHandle::DoSetLoops(int loops, LoopType type) const {
    auto c = Core();
    if (!Unlocked(c, "SetLoops")) return;
    // Negative counts collapse to -1, the value for endless looping, so -5 is stored as -1. Zero
    // becomes a single run.
    if (loops < -1) loops = -1;
    if (loops == 0) loops = 1;
    c->loops = loops;
    c->loopType = type;
}

void TweenHandle::DoSetUpdate(bool unscaled) const {
    auto c = Core();
    if (c && c->active) c->unscaled = unscaled;
}

void TweenHandle::DoSetTimeScale(float scale) const {
    auto c = Core();
    if (!c || !c->active) return;
    // Zero passes; NaN is refused together with negatives.
    if (!(scale >= 0)) {
        Log::Warning("Tween::SetTimeScale: refused a negative scale");
        return;
    }
    c->timeScale = scale;
}

void TweenHandle::DoSetRelative(bool relative) const {
    auto c = Core();
    if (!Unlocked(c, "SetRelative")) return;
    // The kind test must come first, as it guards the cast. Switching relative off needs no
    // support from the type, so it is not checked.
    if (c->kind == TweenCore::Kind::Tweener && relative && !static_cast<TweenerCore*>(c.get())->SupportsRelative()) {
        Log::Warning(std::string("Tween::SetRelative: not available on a ") +
                     static_cast<TweenerCore*>(c.get())->TypeName() + " tween; ignored");
        return;
    }
    c->relative = relative;
}

void TweenHandle::DoSetSpeedBased(bool speedBased) const {
    auto c = Core();
    if (!Unlocked(c, "SetSpeedBased")) return;
    if (speedBased && c->kind == TweenCore::Kind::Sequence) {
        Log::Warning("Tween::SetSpeedBased: sequences cannot be speed-based; ignored");
        return;
    }
    c->speedBased = speedBased;
}

void TweenHandle::DoSetAutoKill(bool autoKill) const {
    auto c = Core();
    if (!c || !c->active) return;
    // Nesting blocks this setting but having started does not, so a running tween can still change
    // it.
    if (c->sequenced) {
        Log::Warning("Tween::SetAutoKill: the tween is inside a sequence; ignored");
        return;
    }
    c->autoKill = autoKill;
}

void TweenHandle::DoSetIdInt(int64_t id) const {
    auto c = Core();
    if (!c || !c->active) return;
    // Cleared first so that an earlier text or object id leaves nothing behind; the other id
    // setters do the same.
    c->id = {};
    c->id.kind = detail::TweenId::Kind::Int;
    c->id.number = id;
}

void TweenHandle::DoSetIdString(std::string_view id) const {
    auto c = Core();
    if (!c || !c->active) return;
    c->id = {};
    c->id.kind = detail::TweenId::Kind::String;
    c->id.text = std::string(id);
}

void TweenHandle::DoSetIdObject(const Object* id) const {
    auto c = Core();
    if (!c || !c->active) return;
    c->id = {};
    // The id is already cleared at this point, so passing null removes it.
    if (!id) return;
    c->id.kind = detail::TweenId::Kind::Object;
    c->id.object = id;
}

void TweenHandle::DoSetTarget(const Object* target) const {
    auto c = Core();
    if (!c || !c->active) return;
    c->target = target;
    // Pointer and token must change together: with the old token, the new target would be judged
    // by another object's lifetime.
    c->targetAlive = target ? target->AliveToken() : nullptr;
}

void TweenHandle::DoSetOwner(const Object* owner) const {
    auto c = Core();
    if (!c || !c->active) return;
    // Only the token is kept, because the owner matters for its lifetime and is not handed back
    // like the target.
    c->ownerAlive = owner ? owner->AliveToken() : nullptr;
}

void TweenHandle::DoFrom(bool isRelative) const {
    if (auto* t = AsTweener(Core(), "From")) t->From(isRelative);
}

void TweenHandle::DoFromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative) const {
    // value is untyped, and type tells the tweener what it points to, so the two must agree.
    // ChangeValues works the same way for its start and end.
    if (auto* t = AsTweener(Core(), "From")) t->FromValue(value, type, setImmediately, isRelative);
}

void TweenHandle::DoChangeValues(const void* start, const void* end, std::type_index type, float newDuration,
                                 bool snapStart) const {
    if (auto* t = AsTweener(Core(), "ChangeValues")) t->ChangeValues(start, end, type, newDuration, snapStart);
}

void TweenHandle::DoSetSnapping(bool snapping) const {
    if (auto* t = AsTweener(Core(), "SetSnapping")) t->SetSnapping(snapping);
}

void TweenHandle::DoSetAxis(AxisConstraint axis, bool snapping) const {
    // Logged as SetOptions, the public name shared by the axis and closed-path options.
    if (auto* t = AsTweener(Core(), "SetOptions")) t->SetAxis(axis, snapping);
}

void TweenHandle::DoSetPathClosed(bool closed) const {
    if (auto* t = AsTweener(Core(), "SetOptions")) t->SetPathClosed(closed);
}

void TweenHandle::DoSetRichText(bool richText) const {
    if (auto* t = AsTweener(Core(), "SetRichText")) t->SetRichText(richText);
}

void TweenHandle::DoOn(Callback which, TweenCallback fn) const {
    auto c = Core();
    if (!c || !c->active) return;
    // An empty function becomes a null pointer, which clears the callback. Each event holds one
    // function, so a new one replaces the last instead of joining it.
    auto ptr = fn ? std::make_shared<const TweenCallback>(std::move(fn)) : nullptr;
    auto& cb = c->Cb();
    switch (which) {
    case Callback::Start: cb.onStart = std::move(ptr); break;
    case Callback::Play: cb.onPlay = std::move(ptr); break;
    case Callback::Pause: cb.onPause = std::move(ptr); break;
    case Callback::Update: cb.onUpdate = std::move(ptr); break;
    case Callback::StepComplete: cb.onStepComplete = std::move(ptr); break;
    case Callback::Complete: cb.onComplete = std::move(ptr); break;
    case Callback::Kill: cb.onKill = std::move(ptr); break;
    case Callback::Rewind: cb.onRewind = std::move(ptr); break;
    }
}

void TweenHandle::DoOnWaypointChange(WaypointCallback fn) const {
    auto c = Core();
    if (!c || !c->active) return;
    c->Cb().onWaypointChange = fn ? std::make_shared<const WaypointCallback>(std::move(fn)) : nullptr;
}

// --- Sequence ----------------------------------------------------------------------------------

Sequence Sequence::Append(const TweenHandle& tween) const {
    // self keeps the core alive while the raw pointer s is in use, so it needs a named variable
    // here and in the methods below.
    auto self = Core();
    auto* s = AsSequence(self);
    auto t = tween.Core();
    // The current duration is the end of what has been added so far. The check has to come before
    // the move, while t still refers to the tween.
    if (s && s->CanAdd(t, "Append")) s->InsertTween(s->duration, std::move(t));
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    auto self = Core();
    auto* s = AsSequence(self);
    auto t = tween.Core();
    // Uses lastInsert instead of the end, so the tween runs alongside what was added last.
    if (s && s->CanAdd(t, "Join")) s->InsertTween(s->lastInsert, std::move(t));
    return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenHandle& tween) const {
    auto self = Core();
    auto* s = AsSequence(self);
    auto t = tween.Core();
    // A negative or NaN position becomes the start of the sequence.
    if (!(atPosition >= 0)) atPosition = 0;
    if (s && s->CanAdd(t, "Insert")) s->InsertTween(atPosition, std::move(t));
    return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
    auto self = Core();
    auto* s = AsSequence(self);
    auto t = tween.Core();
    if (!s || !s->CanAdd(t, "Prepend")) return *this;
    double length = t->delay + t->FullDuration();
    // An endless tween is counted as one cycle: with delay 0.5 and duration 2 the existing entries
    // move by 2.5. Its full duration would push them out of reach.
    if (t->loops < 0) length = t->delay + t->duration;
    // Existing entries move before the new one goes in at 0, or it would be shifted with them. The
    // length is read earlier still, because the next line moves from t.
    s->Shift(length);
    s->InsertTween(0, std::move(t));
    // A following Join then starts together with the prepended tween.
    s->lastInsert = 0;
    return *this;
}

Sequence Sequence::AppendInterval(float interval) const {
    auto self = Core();
    auto* s = AsSequence(self);
    if (!s || !s->CanChange("AppendInterval")) return *this;
    if (!(interval >= 0)) interval = 0;
    // The old end is saved before it grows. From a duration of 3, an interval of 2 leaves
    // lastInsert at 3 and duration at 5, so Append places at 5 while Join places at 3, inside the
    // gap.
    s->lastInsert = s->duration;
    s->duration += interval;
    return *this;
}

Sequence Sequence::PrependInterval(float interval) const {
    auto self = Core();
    auto* s = AsSequence(self);
    if (!s || !s->CanChange("PrependInterval")) return *this;
    if (!(interval >= 0)) interval = 0;
    // The shift alone makes the gap; no entry is stored for the interval.
    s->Shift(interval);
    s->lastInsert = 0;
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) const {
    auto self = Core();
    auto* s = AsSequence(self);
    if (s && s->CanChange("AppendCallback")) s->InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence Sequence::PrependCallback(TweenCallback fn) const {
    auto self = Core();
    auto* s = AsSequence(self);
    // Goes in at 0 without a shift, since a callback takes up no time on the timeline.
    if (s && s->CanChange("PrependCallback")) s->InsertCallback(0, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback fn) const {
    auto self = Core();
    auto* s = AsSequence(self);
    if (!(atPosition >= 0)) atPosition = 0;
    if (s && s->CanChange("InsertCallback")) s->InsertCallback(atPosition, std::move(fn));
    return *this;
}

}  // namespace platform
