/*
 * Moves a prize wheel through a small state machine and blinks its ring of lights. Start begins
 * the turning, Prepare supplies the stop angle, and Step, called each frame, turns at speed until
 * both the angle and the delay are there, then eases. Step reports braking and stopping once each
 * per spin, and the caller reacts to those events. The finish callbacks are only stored here; the
 * caller has to take and run them.
 */
#include "game/framework/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace Pellora {

void WheelSpin::SetWheel(platform::Transform* node, platform::Transform* nodeBG) {
    node_ = platform::Ref<platform::Transform>(node);
    nodeBG_ = platform::Ref<platform::Transform>(nodeBG);
}

void WheelSpin::Start(float stopDelay) {
    elapsed_ = 0;
    stopDelay_ = stopDelay;
    state_ = TurnState::Start;
}

void WheelSpin::Prepare(float endAngle) {
    endAngle_ = endAngle;
    state_ = TurnState::Prepared;
}

float WheelSpin::WheelAngle() const {
    if (!node_) return 0;
    return tuning_.worldSpace ? node_->eulerAngles().z : node_->localRotation();
}

void WheelSpin::Turn(float degrees) {
    for (platform::Transform* t : {node_.get(), nodeBG_.get()}) {
        if (!t) continue;
        if (tuning_.worldSpace) t->SetRotation(t->eulerAngles().z + degrees);
        else t->SetLocalRotation(t->localRotation() + degrees);
    }
}

void WheelSpin::Set(float degrees) {
    for (platform::Transform* t : {node_.get(), nodeBG_.get()}) {
        if (!t) continue;
        if (tuning_.worldSpace) t->SetRotation(degrees);
        else t->SetLocalRotation(degrees);
    }
}

WheelSpin::Event WheelSpin::Step(float dt) {
    if (state_ == TurnState::None) return Event::None;
    elapsed_ += dt;
    if (state_ == TurnState::End) {
        // At the default rate a frame of 1/60 s covers 3% of the way left. The clamp keeps a long
        // frame, above about 0.56 s, from overshooting the stop angle.
        current_ += (endAngle_ - current_) * std::clamp(tuning_.easeRate * dt, 0.0f, 1.0f);
        Set(current_);
        if (std::fabs(current_ - endAngle_) > 1) return Event::None;
        state_ = TurnState::None;
        return Event::Stopped;
    }
    // Clockwise.
    float factor = std::min(elapsed_ / tuning_.accelerationSeconds, 1.0f);
    Turn(-dt * factor * tuning_.velocity);
    // The delay runs from Start, not from Prepare, so an angle chosen after it has passed brakes
    // on the next step.
    if (state_ != TurnState::Prepared || elapsed_ <= stopDelay_) return Event::None;
    state_ = TurnState::End;
    // The ease starts up to one turn behind the wheel's angle, so it keeps turning clockwise
    // over the turns down to the stop angle.
    float a = std::fmod(WheelAngle(), 360.0f);
    // A wheel at 100 degrees starts the ease at -260, one at -30 starts at -30. The result lies
    // from -360 up to 0, so a stop angle of -360 or lower keeps the motion clockwise.
    current_ = (a < 0 ? a + 360.0f : a) - 360.0f;
    return Event::Braking;
}

void WheelLights::SetRing(platform::Transform* ring) { ring_ = platform::Ref<platform::Transform>(ring); }

void WheelLights::Reset(bool fast) {
    fast_ = fast;
    stepSeconds_ = fast ? 0.2f : 1.5f;
    // -1 never counts down to 0, which makes the idle blinking endless.
    left_ = fast ? 31 : -1;
    elapsed_ = 0;
    steps_ = count_ = turns_ = 0;
}

void WheelLights::Step(float dt) {
    if (!ring_ || left_ == 0) return;
    elapsed_ += dt;
    // A long frame catches up: 0.5 s at 0.2 s a step blinks twice and carries 0.1 s over.
    while (elapsed_ >= stepSeconds_ && left_ != 0) {
        elapsed_ -= stepSeconds_;
        if (left_ > 0) --left_;
        Blink();
    }
}

void WheelLights::Blink() {
    ++steps_;
    float z = ring_->localRotation();
    if (!fast_) {
        ++count_;
        ring_->SetLocalRotation(z + (count_ % 2 == 1 ? -11.25f : 11.25f));
        return;
    }
    // After 16 the count swings between 17 (no turn) and 16 (turn), so steps 18, 20 and so on to
    // 30 turn the ring. With the first 16 that makes 23 turns in a spin, leaving it one place
    // back.
    count_ = count_ >= 17 ? 16 : count_ + 1;
    if (count_ > 16) return;
    ++turns_;
    ring_->SetLocalRotation(z + (turns_ % 2 == 1 ? -11.25f : 11.25f));
}

void WheelSpin::AddOnFinish(std::function<void()> callback) {
    if (!callback) return;
    if (!onFinish_) {
        onFinish_ = std::move(callback);
        return;
    }
    onFinish_ = [first = std::move(onFinish_), second = std::move(callback)] {
        first();
        second();
    };
}

std::function<void()> WheelSpin::TakeOnFinish() {
    std::function<void()> done = std::move(onFinish_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly for the
    // next AddOnFinish.
    onFinish_ = nullptr;
    return done;
}

}  // namespace Pellora
