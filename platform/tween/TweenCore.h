#pragma once
// Internal to the tween library: the state behind a Tween handle and its timeline logic.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace platform {
class Object;
}

namespace platform::detail {

// Update moves through time and fires everything on the way; Goto jumps and fires only the
// tween's own OnUpdate/OnComplete.
enum class UpdateMode { Update, Goto };

// A place in the timeline: which loop, and the time within it (0..duration). An exact loop
// boundary is shown as the end of the loop just finished.
struct TweenCycle {
    int index = 0;
    double local = 0;
};

struct TweenId {
    enum class Kind : uint8_t { None, Int, String, Object };
    Kind kind = Kind::None;
    int64_t number = 0;
    std::string text;
    const void* object = nullptr;
};

using CallbackPtr = std::shared_ptr<const TweenCallback>;

class SequenceCore;

class TweenCore {
public:
    enum class Kind : uint8_t { Tweener, Sequence };

    explicit TweenCore(Kind k) : kind(k) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    const Kind kind;

    // Settings.
    float duration = 0;  // one loop; a speed until startup when speed-based
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultEaseOvershootOrAmplitude;
    float period = DefaultEasePeriod;
    std::shared_ptr<const EaseFunction> customEase;
    float delay = 0;
    float timeScale = 1;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    bool autoKill = true;
    TweenId id;
    const Object* target = nullptr;
    std::shared_ptr<bool> targetAlive;
    std::shared_ptr<bool> ownerAlive;  // SetOwner: the tween and its callbacks die with it

    // State.
    bool active = true;
    bool playing = true;
    bool delayComplete = true;
    bool startupDone = false;
    bool playedOnce = false;
    bool complete = false;
    bool sequenced = false;   // owned by a sequence, which drives it
    bool failed = false;      // nested and its target died: the sequence skips it
    bool freshStart = true;   // at the very start: things placed at time 0 are still to come
    double elapsed = 0;       // loops included, delay excluded
    TweenCycle cycle;         // where `elapsed` falls
    int completedLoops = 0;
    float elapsedDelay = 0;
    // Bumped by every move: a callback that jumps its own tween (Restart, Goto, Complete)
    // leaves the move that called it with nothing more to do.
    uint32_t gotoSerial = 0;

    struct Callbacks {
        CallbackPtr onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;
        std::shared_ptr<const WaypointCallback> onWaypointChange;
    };
    std::unique_ptr<Callbacks> callbacks;  // most tweens have none
    Callbacks& Cb() {
        if (!callbacks) callbacks = std::make_unique<Callbacks>();
        return *callbacks;
    }
    bool HasAnyCallback() const;
    // Runs a callback; false when the tween died in it.
    bool Fire(CallbackPtr Callbacks::*which);

    bool OwnerGone() const { return ownerAlive && !*ownerAlive; }
    // Its target or its owner is gone: nothing of it may run any more.
    bool TargetDead() const { return (targetAlive && !*targetAlive) || OwnerGone(); }
    bool Locked() const { return startupDone || sequenced; }
    double FullDuration() const;
    TweenCycle CycleAt(double e) const;
    int CompletedAt(double e) const;
    // CycleAt, skipping the division when e is still inside the loop `hint` describes.
    TweenCycle CycleFrom(double e, const TweenCycle& hint) const;
    float EasedAt(double local) const;

    // A root tween's frame. True: it completed and auto-kill applies.
    bool Advance(double dt);
    // Moves to a state and applies it. True: completed and auto-kill applies (roots only).
    bool GotoState(double toElapsed, int toCompleted, UpdateMode mode);
    // Moves to a time, loops included (reachEnd forces the end of a zero-length tween).
    bool GotoTime(double to, UpdateMode mode, bool reachEnd);
    bool EnsureStartup();
    // A nested tween is marked failed; a root one is killed silently.
    void Fail();

    // Controls (the handle checks that the tween is not nested).
    void Play();
    void Pause();
    void Rewind(bool includeDelay);
    void Restart(bool includeDelay, float changeDelayTo);
    void Complete(bool withCallbacks);
    void Goto(double to, bool andPlay);
    void Kill(bool complete);
    void KillNow(bool silent);

    // Reads start values; false when the tween cannot run.
    virtual bool Startup() = 0;
    virtual void Apply(const TweenCycle& prev, const TweenCycle& cur, int newSteps, UpdateMode mode) = 0;
    virtual void OnKilled(bool /*silent*/) {}
};

// Tweens of a value; the typed operations a handle may ask for. Each refuses (with a
// diagnostic) what its kind does not support.
class TweenerCore : public TweenCore {
public:
    TweenerCore() : TweenCore(Kind::Tweener) {}

    void Apply(const TweenCycle& prev, const TweenCycle& cur, int newSteps, UpdateMode mode) final;
    // `local` already runs backwards on the way back of a yoyo loop.
    virtual void ApplyAt(double local, int cycle, const TweenCycle& prev, UpdateMode mode) = 0;

    virtual const char* TypeName() const = 0;
    virtual bool SupportsFrom() const { return false; }
    virtual bool SupportsRelative() const { return true; }
    virtual void From(bool isRelative);
    virtual void FromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative);
    virtual void ChangeValues(const void* start, const void* end, std::type_index type, float newDuration, bool snapStart);
    virtual void SetSnapping(bool snapping);
    virtual void SetAxis(AxisConstraint axis, bool snapping);
    virtual void SetPathClosed(bool closed);
    virtual void SetRichText(bool richText);

protected:
    void Refuse(const char* what) const;
    // After changing values: back to the start, keeping whether it plays.
    void RewindKeepingPlay();
};

class SequenceCore : public TweenCore {
public:
    SequenceCore() : TweenCore(Kind::Sequence) { ease = Ease::Linear; }

    struct Item {
        std::shared_ptr<TweenCore> tween;  // or a callback
        CallbackPtr callback;
        double start = 0;
        double end = 0;
    };
    std::vector<Item> items;
    double lastInsert = 0;

    // False (with a diagnostic) when the tween cannot be nested here.
    bool CanAdd(const std::shared_ptr<TweenCore>& t, const char* op) const;
    bool CanChange(const char* op) const;
    void InsertTween(double at, std::shared_ptr<TweenCore> t);
    void InsertCallback(double at, TweenCallback fn);
    void Shift(double by);

    bool Startup() override;
    void Apply(const TweenCycle& prev, const TweenCycle& cur, int newSteps, UpdateMode mode) override;
    void OnKilled(bool silent) override;

private:
    void Run(double from, double to, UpdateMode mode, bool includeFrom, uint32_t serial);
    void RewindChildren(uint32_t serial);
    // The owner went while the timeline ran: the sequence fails instead of calling back.
    bool OwnedCallbackGone();
    bool Interrupted(uint32_t serial) const { return !active || failed || gotoSerial != serial; }
    void ChildFailed();
    double CycleStart(int cycle) const;
    double CycleEnd(int cycle) const;
    double Effective(const TweenCycle& c) const;
};

}  // namespace platform::detail
