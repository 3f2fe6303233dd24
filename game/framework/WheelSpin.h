#pragma once
// The motion the game's prize wheels share: the wheel (and the rim turning with it) speeds up
// over its first second to full speed, keeps it until a stop is chosen and a stop delay has run,
// then eases onto the stop angle, still turning the same way, and rests within a degree of it.
// Also the light ring that blinks slowly at rest and fast while the wheel turns. The panels keep
// their own timelines (when the spin starts, when the stop is chosen, what a stop pays); what
// differs between the wheels is in WheelSpinTuning.
#include <functional>

#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

enum class TurnState : int { None = 0, Start = 1, Prepared = 2, End = 3 };

struct WheelSpinTuning {
    float velocity = 3000;            // degrees per second at full speed
    float accelerationSeconds = 1;    // to full speed
    float easeRate = 1.8f;            // per second: the share of the way left that the ease covers
    bool worldSpace = false;          // turns the world rotation instead of the local one
};

class WheelSpin {
public:
    // What a step did besides turning.
    enum class Event { None, Braking, Stopped };

    explicit WheelSpin(WheelSpinTuning tuning = {}) : tuning_(tuning) {}

    void SetWheel(platform::Transform* node, platform::Transform* nodeBG);
    // Turning from rest; the ease starts once a stop is chosen and `stopDelay` seconds have run.
    void Start(float stopDelay);
    void Prepare(float endAngle);
    // One frame; call it while the state is not None.
    Event Step(float dt);

    TurnState State() const { return state_; }
    float EndAngle() const { return endAngle_; }
    float Elapsed() const { return elapsed_; }
    float StopDelay() const { return stopDelay_; }
    // The wheel's rotation now (degrees, in the space the wheel turns in).
    float WheelAngle() const;

    // What the next stop runs, in the order added; the panel takes it when Step says Stopped.
    void AddOnFinish(std::function<void()> callback);
    std::function<void()> TakeOnFinish();

private:
    void Turn(float degrees);
    void Set(float degrees);

    WheelSpinTuning tuning_;
    platform::Ref<platform::Transform> node_, nodeBG_;
    TurnState state_ = TurnState::None;
    float elapsed_ = 0;
    float stopDelay_ = 0;
    float endAngle_ = 0;
    float current_ = 0;
    std::function<void()> onFinish_;
};

// The light ring: 32 bulb places lit and dim in turn, so turning it by one place (11.25 degrees)
// swaps them. At rest a step every 1.5 s for ever; spinning a step every 0.2 s, 31 of them, the
// first 16 each turning the ring, then every second one. Turns alternate, the first one back.
class WheelLights {
public:
    void SetRing(platform::Transform* ring);
    void Idle() { Reset(false); }
    void Spinning() { Reset(true); }
    void Step(float dt);

    int Steps() const { return steps_; }
    bool Fast() const { return fast_; }

private:
    void Reset(bool fast);
    void Blink();

    platform::Ref<platform::Transform> ring_;
    bool fast_ = false;
    float stepSeconds_ = 1.5f, elapsed_ = 0;
    int left_ = 0, steps_ = 0, count_ = 0, turns_ = 0;
};

}  // namespace Pellora
