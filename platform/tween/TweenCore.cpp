/*
 * Moves tweens and sequences through time and tells their callbacks what happened. The per-frame
 * step and the controls (rewind, complete, goto) all end in GotoState, which stores the new time
 * and loop count, has Apply show them, then fires callbacks. A TweenerCore's Apply hands one
 * value's position to ApplyAt, while a SequenceCore's Apply walks its items and drives each nested
 * tween through the same GotoTime or GotoState. User callbacks may kill or move the tween they
 * belong to, so the code checks active, failed and gotoSerial after them before going on. Start
 * values are read lazily by EnsureStartup, on the first move.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace platform::detail {

bool TweenCore::HasAnyCallback() const {
    if (!callbacks) return false;
    const Callbacks& c = *callbacks;
    return c.onStart || c.onPlay || c.onPause || c.onUpdate || c.onStepComplete || c.onComplete || c.onKill ||
           c.onRewind || c.onWaypointChange;
}

// Returns whether the tween is still usable afterwards, so callers can stop when a callback killed
// it.
bool TweenCore::Fire(CallbackPtr Callbacks::*which) {
    if (!callbacks) return active;
    // The owner may have gone earlier in this very step (a callback destroyed it).
    if (OwnerGone()) {
        Fail();
        return false;
    }
    // A local copy keeps the function alive even if the callback replaces itself.
    CallbackPtr fn = (*callbacks).*which;
    if (fn && *fn) (*fn)();
    return active;
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

// A time exactly on a loop boundary belongs to the end of the earlier loop, so the end value gets
// shown. With duration 2 and 3 loops, 5 gives loop 2 at 1, 4 gives loop 1 at 2, and 6 gives loop 2
// at 2.
TweenCycle TweenCore::CycleAt(double e) const {
    if (duration <= 0) return {std::max(0, completedLoops - 1), 0};
    if (e <= 0) return {0, 0};
    double d = duration;
    double k = std::floor(e / d);
    double local = std::max(0.0, e - k * d);
    if (loops >= 0 && k >= loops) return {loops - 1, d};
    int ki = static_cast<int>(k);
    if (local <= 0 && ki > 0) return {ki - 1, d};
    return {ki, local};
}

// Skips the division while the time is strictly inside the hinted loop; boundaries go to CycleAt,
// which has the rule for them.
TweenCycle TweenCore::CycleFrom(double e, const TweenCycle& hint) const {
    if (duration > 0 && e > 0) {
        double local = e - hint.index * static_cast<double>(duration);
        if (local > 0 && local < duration) return {hint.index, local};
    }
    return CycleAt(e);
}

// Counts finished loops, so on a boundary it is one ahead of CycleAt's index: with duration 2,
// time 4 has 2 loops completed but is shown as the end of loop 1.
int TweenCore::CompletedAt(double e) const {
    if (duration <= 0) return completedLoops;
    double k = std::floor(e / duration);
    if (loops >= 0 && k >= loops) return loops;
    return static_cast<int>(std::max(0.0, k));
}

// A tween without length counts as finished, hence 1. Custom functions get a time clamped to
// 0..duration.
float TweenCore::EasedAt(double local) const {
    if (!(duration > 0)) return 1;
    float t = static_cast<float>(local);
    if (customEase) {
        if (t < 0) t = 0;
        if (t > duration) t = duration;
        return (*customEase)(t, duration, overshoot, period);
    }
    return EvaluateEase(ease, t, duration, overshoot, period);
}

// Runs Startup at most once. A dead target or a refused Startup ends in Fail, so callers must stop
// on false.
bool TweenCore::EnsureStartup() {
    if (startupDone) return true;
    if (!active || failed) return false;
    if (TargetDead()) {
        Fail();
        return false;
    }
    if (!Startup()) {
        Fail();
        return false;
    }
    startupDone = true;
    freshStart = true;
    return active;
}

// A nested tween is only flagged, because its sequence still holds it and may be walking its
// items; the sequence skips it from then on. A top-level tween is killed without onKill.
void TweenCore::Fail() {
    if (sequenced) {
        failed = true;
        return;
    }
    KillNow(true);
}

// Returns true when the tween has completed and should now be killed, as reported by GotoState.
bool TweenCore::Advance(double dt) {
    if (!delayComplete) {
        elapsedDelay += static_cast<float>(dt);
        if (elapsedDelay < delay) return false;
        // The time left over after the delay is played in the same step: with a delay of 0.5, 0.4
        // already waited and a step of 0.2, the tween starts at 0.1.
        dt = elapsedDelay - delay;
        elapsedDelay = delay;
        delayComplete = true;
    }
    if (!EnsureStartup()) return false;
    if (duration <= 0) return GotoState(0, loops < 0 ? completedLoops + 1 : loops, UpdateMode::Update);
    double to = std::min(elapsed + dt, FullDuration());
    // Most frames stay inside the current loop: no division needed to know the loop count.
    double local = to - cycle.index * static_cast<double>(duration);
    int done = (local > 0 && local < duration) ? cycle.index : CompletedAt(to);
    return GotoState(to, done, UpdateMode::Update);
}

// Without a duration the time cannot tell start from end, so reachEnd decides: time 0 with
// reachEnd completes all loops, and without it goes back to none.
bool TweenCore::GotoTime(double to, UpdateMode mode, bool reachEnd) {
    if (!EnsureStartup()) return false;
    if (duration <= 0) {
        int done = (reachEnd || to > 0) ? (loops < 0 ? completedLoops + 1 : loops) : 0;
        return GotoState(0, done, mode);
    }
    to = std::clamp(to, 0.0, FullDuration());
    return GotoState(to, CompletedAt(to), mode);
}

bool TweenCore::GotoState(double toElapsed, int toCompleted, UpdateMode mode) {
    if (!active || failed) return false;
    if (TargetDead()) {
        Fail();
        return false;
    }
    if (!EnsureStartup()) return false;
    // Each move takes a new serial. If a callback moves this tween again, the inner move has
    // already set the state, and the outer one must stop instead of firing callbacks for an
    // outdated position.
    const uint32_t serial = ++gotoSerial;
    auto stillHere = [&] { return active && !failed && gotoSerial == serial; };
    if (!playedOnce && mode == UpdateMode::Update) {
        playedOnce = true;
        Fire(&Callbacks::onStart);
        if (!stillHere()) return false;
        Fire(&Callbacks::onPlay);
        if (!stillHere()) return false;
    }
    // The old state is kept before it is overwritten: Apply needs the previous position, and the
    // callbacks below fire only on a change.
    TweenCycle prev = cycle;
    int prevCompleted = completedLoops;
    bool wasComplete = complete;
    bool wasPlaying = playing;
    elapsed = toElapsed;
    completedLoops = toCompleted;
    complete = loops >= 0 && completedLoops >= loops;
    // A nested tween has no pause of its own: it counts as playing until complete, and plays again
    // once moved back.
    if (sequenced) playing = !complete;
    else if (complete) playing = false;
    // Moving backwards gives no steps, so step completions fire only for loops newly finished.
    int newSteps = std::max(0, completedLoops - prevCompleted);
    TweenCycle cur = CycleFrom(elapsed, prev);
    cycle = cur;
    Apply(prev, cur, newSteps, mode);
    if (!stillHere()) return false;
    // Set after a jump back to the very start, so the next forward pass of a sequence includes
    // items lying exactly at time 0. Any other move clears it.
    freshStart = mode == UpdateMode::Goto && elapsed <= 0 && completedLoops == 0;
    Fire(&Callbacks::onUpdate);
    if (!stillHere()) return false;
    if (mode == UpdateMode::Update)
        for (int i = 0; i < newSteps; ++i) {
            Fire(&Callbacks::onStepComplete);
            if (!stillHere()) return false;
        }
    if (complete && !wasComplete) {
        Fire(&Callbacks::onComplete);
        if (!stillHere()) return false;
    }
    // Completion also stops the tween, but onPause is left out when the tween is about to be
    // auto-killed.
    if (!sequenced && wasPlaying && !playing && (!complete || !autoKill)) {
        Fire(&Callbacks::onPause);
        if (!stillHere()) return false;
    }
    // Killing is left to the caller, so the tween is still active while its last callbacks run.
    return complete && autoKill && !sequenced;
}

void TweenCore::Play() {
    if (!active || playing || complete) return;
    playing = true;
    // Before the first update nothing fires here, since GotoState fires the first onPlay right
    // after onStart.
    if (playedOnce && delayComplete) Fire(&Callbacks::onPlay);
}

void TweenCore::Pause() {
    if (!active || !playing) return;
    playing = false;
    Fire(&Callbacks::onPause);
}

void TweenCore::Rewind(bool includeDelay) {
    if (!active) return;
    bool wasPlaying = playing;
    // Cleared before GotoState runs, which then sees no change from playing to paused; onPause is
    // fired once, below.
    playing = false;
    bool rewound = false;
    if (delay > 0) {
        if (includeDelay) {
            rewound = elapsedDelay > 0;
            elapsedDelay = 0;
            delayComplete = false;
        } else {
            rewound = elapsedDelay < delay;
            elapsedDelay = delay;
            delayComplete = true;
        }
    }
    // A tween that never started is moved too, which makes it read its start values.
    if (elapsed > 0 || completedLoops > 0 || complete || !startupDone) {
        rewound = true;
        GotoState(0, 0, UpdateMode::Goto);
        if (!active) return;
        if (wasPlaying && !Fire(&Callbacks::onPause)) return;
    }
    if (rewound) Fire(&Callbacks::onRewind);
}

void TweenCore::Restart(bool includeDelay, float changeDelayTo) {
    if (!active) return;
    // Read before Rewind, which always pauses. onPlay fires only if the tween was paused before
    // the restart and had played once.
    bool wasPaused = !playing;
    if (changeDelayTo >= 0 && kind == Kind::Tweener) delay = changeDelayTo;
    Rewind(includeDelay);
    if (!active) return;
    playing = true;
    if (wasPaused && playedOnce) Fire(&Callbacks::onPlay);
}

void TweenCore::Complete(bool withCallbacks) {
    if (!active || loops < 0 || complete) return;
    if (!EnsureStartup()) return;
    // Completing skips whatever remains of the delay.
    delayComplete = true;
    elapsedDelay = delay;
    bool kill = GotoTime(FullDuration(), withCallbacks ? UpdateMode::Update : UpdateMode::Goto, true);
    if (!active) return;
    playing = false;
    if (kill) KillNow(false);
}

void TweenCore::Goto(double to, bool andPlay) {
    if (!active) return;
    if (!EnsureStartup()) return;
    delayComplete = true;
    elapsedDelay = delay;
    bool wasPlaying = playing;
    // Set before the move, so GotoState does not report a pause that is reported below.
    playing = andPlay;
    // Written as a negation so that NaN becomes 0 as well as negative times.
    if (!(to >= 0)) to = 0;
    bool kill = GotoTime(to, UpdateMode::Goto, false);
    if (!active) return;
    if (kill) {
        KillNow(false);
        return;
    }
    if (!andPlay && wasPlaying) Fire(&Callbacks::onPause);
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (completeFirst) {
        Complete(false);
        if (!active) return;
    }
    KillNow(false);
}

void TweenCore::KillNow(bool silent) {
    if (!active) return;
    // Cleared before onKill runs, so a callback that kills the tween again returns at once and
    // onKill fires a single time.
    active = false;
    playing = false;
    if (!silent && callbacks && !OwnerGone()) {
        CallbackPtr fn = callbacks->onKill;
        if (fn && *fn) (*fn)();
    }
    OnKilled(silent);
}

// ---------------------------------------------------------------------------------------------

void TweenerCore::Apply(const TweenCycle& prev, const TweenCycle& cur, int, UpdateMode mode) {
    if (TargetDead()) {
        Fail();
        return;
    }
    double local = cur.local;
    // Odd yoyo loops run backwards: with duration 2, 0.5 into loop 1 shows the position 1.5.
    if (loopType == LoopType::Yoyo && cur.index % 2 == 1) local = duration - local;
    ApplyAt(local, cur.index, prev, mode);
}

// The bodies below are the fallback for tween kinds without the setting: they warn and change
// nothing.
void TweenerCore::Refuse(const char* what) const {
    Log::Warning(std::string("Tween: ") + what + " is not available on a " + TypeName() + " tween; ignored");
}

void TweenerCore::From(bool) { Refuse("From"); }
void TweenerCore::FromValue(const void*, std::type_index, bool, bool) { Refuse("From(value)"); }
void TweenerCore::ChangeValues(const void*, const void*, std::type_index, float, bool) { Refuse("changing values"); }
void TweenerCore::SetSnapping(bool) { Refuse("snapping"); }
void TweenerCore::SetAxis(AxisConstraint, bool) { Refuse("an axis constraint"); }
void TweenerCore::SetPathClosed(bool) { Refuse("closing the path"); }
void TweenerCore::SetRichText(bool) { Refuse("rich text"); }

// Used after values change: goes back to the start without touching the delay, then restores the
// play state held before the move, whatever onUpdate did to it.
void TweenerCore::RewindKeepingPlay() {
    if (!startupDone) return;
    bool wasPlaying = playing;
    GotoState(0, 0, UpdateMode::Goto);
    if (active) playing = wasPlaying;
}

// ---------------------------------------------------------------------------------------------

bool SequenceCore::CanChange(const char* op) const {
    if (!active) return false;
    if (Locked()) {
        Log::Warning(std::string("Sequence::") + op + ": the sequence has started or is nested and is locked; ignored");
        return false;
    }
    return true;
}

bool SequenceCore::CanAdd(const std::shared_ptr<TweenCore>& t, const char* op) const {
    if (!CanChange(op)) return false;
    if (!t || !t->active) {
        Log::Warning(std::string("Sequence::") + op + ": the tween is not active; ignored");
        return false;
    }
    if (t.get() == this) {
        Log::Warning(std::string("Sequence::") + op + ": a sequence cannot contain itself; ignored");
        return false;
    }
    if (t->sequenced) {
        Log::Warning(std::string("Sequence::") + op + ": the tween is already in a sequence; ignored");
        return false;
    }
    // Even a partly elapsed delay counts as started, because nesting turns the whole delay into an
    // offset.
    if (t->startupDone || t->playedOnce || t->elapsedDelay > 0) {
        Log::Warning(std::string("Sequence::") + op + ": the tween has already started; ignored");
        return false;
    }
    return true;
}

// Inserting at 1 a tween with delay 0.5 and duration 2 gives an item from 1.5 to 3.5, and the
// sequence grows to at least 3.5.
void SequenceCore::InsertTween(double at, std::shared_ptr<TweenCore> t) {
    at += t->delay;
    t->delay = 0;
    t->elapsedDelay = 0;
    t->delayComplete = true;
    // Must come before FullDuration is read below, or the item and the sequence would become
    // infinitely long.
    if (t->loops < 0) {
        Log::Warning("Sequence: a nested tween cannot loop forever; it plays once");
        t->loops = 1;
    }
    if (t->speedBased) {
        Log::Warning("Sequence: a nested tween cannot be speed-based; its speed is used as a duration");
        t->speedBased = false;
    }
    t->sequenced = true;
    // The sequence decides when its children die; they must outlive their own completion to be
    // rewound for the next loop.
    t->autoKill = false;
    t->playing = true;
    lastInsert = at;
    double end = at + t->FullDuration();
    if (end > duration) duration = static_cast<float>(end);
    items.push_back({std::move(t), nullptr, at, end});
}

void SequenceCore::InsertCallback(double at, TweenCallback fn) {
    lastInsert = at;
    if (at > duration) duration = static_cast<float>(at);
    items.push_back({nullptr, std::make_shared<const TweenCallback>(std::move(fn)), at, at});
}

void SequenceCore::Shift(double by) {
    duration = static_cast<float>(duration + by);
    for (auto& it : items) {
        it.start += by;
        it.end += by;
    }
}

bool SequenceCore::Startup() {
    if (items.empty() && !HasAnyCallback()) return false;  // nothing could ever be seen of it
    // Run stops at the first item starting too late, so it depends on this order. The sort is
    // stable so that items with equal starts run in the order they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    // A relative sequence makes everything in it relative.
    if (relative)
        for (auto& it : items)
            if (it.tween && it.tween->kind == Kind::Tweener && !it.tween->startupDone &&
                static_cast<TweenerCore*>(it.tween.get())->SupportsRelative())
                it.tween->relative = true;
    return true;
}

void SequenceCore::OnKilled(bool silent) {
    for (auto& it : items)
        if (it.tween) it.tween->KillNow(silent);
}

double SequenceCore::CycleStart(int cycle) const {
    return loopType == LoopType::Yoyo && cycle % 2 == 1 ? duration : 0.0;
}
double SequenceCore::CycleEnd(int cycle) const {
    return loopType == LoopType::Yoyo && cycle % 2 == 1 ? 0.0 : duration;
}

// Turns a loop-local time into a timeline position: easing first, then mirroring for odd yoyo
// loops. With duration 4, linear, 1 into loop 1 is position 3.
double SequenceCore::Effective(const TweenCycle& c) const {
    double p = c.local;
    if ((ease != Ease::Linear && ease != Ease::Unset) || customEase) p = duration * static_cast<double>(EasedAt(p));
    if (loopType == LoopType::Yoyo && c.index % 2 == 1) p = duration - p;
    return p;
}

void SequenceCore::Apply(const TweenCycle& prev, const TweenCycle& cur, int newSteps, UpdateMode mode) {
    const uint32_t serial = gotoSerial;
    // Without length there are no positions to move between, so the completed loops decide: a jump
    // runs or rewinds the items once, while an update runs them once per new loop.
    if (duration <= 0) {
        if (mode == UpdateMode::Goto) {
            if (completedLoops > 0) Run(0, 0, mode, true, serial);
            else RewindChildren(serial);
            return;
        }
        int runs = std::max(1, newSteps);
        for (int r = 0; r < runs && !Interrupted(serial); ++r) {
            if (r > 0 || !freshStart) RewindChildren(serial);
            Run(0, 0, UpdateMode::Update, true, serial);
        }
        return;
    }
    // A jump goes straight from the old position to the new one, without playing the loops
    // between.
    if (mode == UpdateMode::Goto) {
        Run(Effective(prev), Effective(cur), mode, false, serial);
        return;
    }
    if (prev.index == cur.index) {
        Run(Effective(prev), Effective(cur), mode, freshStart, serial);
        return;
    }
    // Finish the loop that was playing, then play each loop up to the current one.
    Run(Effective(prev), CycleEnd(prev.index), mode, freshStart, serial);
    // With duration 2 and restarting loops, going from 1.5 in loop 0 to 0.5 in loop 2 runs 1.5 to
    // 2, then 0 to 2, then 0 to 0.5, rewinding the children before each new loop.
    for (int c = prev.index + 1; c <= cur.index && !Interrupted(serial); ++c) {
        double target = c == cur.index ? Effective(cur) : CycleEnd(c);
        // A yoyo loop begins where the last one ended, so nothing is rewound, and the turning
        // point is not included again: a callback there fires once per turn.
        if (loopType == LoopType::Yoyo) {
            Run(CycleStart(c), target, mode, false, serial);
        } else {
            RewindChildren(serial);
            Run(0, target, mode, true, serial);
        }
    }
}

void SequenceCore::RewindChildren(uint32_t serial) {
    // Goes backwards so that, where several tweens move the same value, the earliest one is
    // applied last and its start value stands.
    for (size_t i = items.size(); i-- > 0;) {
        if (Interrupted(serial)) return;
        auto& t = items[i].tween;
        if (!t || !t->startupDone || t->failed) continue;
        t->GotoState(0, 0, UpdateMode::Goto);
        if (t->failed) ChildFailed();
    }
}

// Plays the items between two positions, in either direction. The starting point is left out
// unless includeFrom is set, since the previous pass already handled it: stepping 1 to 2 and then
// 2 to 3 fires a callback at 2 only in the first step.
void SequenceCore::Run(double from, double to, UpdateMode mode, bool includeFrom, uint32_t serial) {
    if (to >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (Interrupted(serial)) return;
            Item& it = items[i];
            if (it.start > to) break;  // sorted by start
            if (it.end < from || (it.end == from && !includeFrom)) continue;
            if (it.callback) {
                if (mode == UpdateMode::Update && *it.callback && !OwnedCallbackGone()) {
                    CallbackPtr fn = it.callback;
                    (*fn)();
                }
                continue;
            }
            TweenCore& t = *it.tween;
            if (t.failed) continue;
            bool reached = to >= it.end;
            // At the end the child gets its exact full duration, not a difference that rounding
            // could leave just short of completion.
            double local = reached ? t.FullDuration() : std::max(0.0, to - it.start);
            t.GotoTime(local, mode, reached);
            if (t.failed) ChildFailed();
        }
        return;
    }
    // Going back, later items are undone first, so an earlier tween of the same value has the last
    // word.
    for (size_t i = items.size(); i-- > 0;) {
        if (Interrupted(serial)) return;
        Item& it = items[i];
        if (it.end < to || it.start > from) continue;
        if (it.callback) {
            if (mode == UpdateMode::Update && it.start < from && *it.callback && !OwnedCallbackGone()) {
                CallbackPtr fn = it.callback;
                (*fn)();
            }
            continue;
        }
        TweenCore& t = *it.tween;
        if (!t.startupDone || t.failed) continue;  // never reached: nothing to undo
        // A position before the item's start is clamped to 0, which puts the child back on its
        // start value.
        t.GotoTime(std::max(0.0, to - it.start), mode, false);
        if (t.failed) ChildFailed();
    }
}

// Sequence callbacks do not pass through Fire, so the owner is checked here; if it is gone the
// sequence fails as well.
bool SequenceCore::OwnedCallbackGone() {
    if (!OwnerGone()) return false;
    Fail();
    return true;
}

// With other items or callbacks present the sequence plays on, skipping the failed child.
void SequenceCore::ChildFailed() {
    // A sequence whose only content died has nothing left to show.
    if (items.size() == 1 && !HasAnyCallback()) Fail();
}

}  // namespace platform::detail
