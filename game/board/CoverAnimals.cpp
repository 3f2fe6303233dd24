/*
 * Drives the animal covers in two layers. The base class turns the animator's current state into a
 * wing beat and scales the wings by it in Update; the subclasses fire triggers and time the idle
 * movements, and the dragonfly also moves the bubble it holds. The state is read back from the
 * animator, so the wings follow what it is playing, not the last trigger fired. Each subclass's
 * OnEnable calls the base first, because that is where the animator is found.
 */
#include "game/board/CoverAnimals.h"

#include <cmath>

#include "game/base/KestUtils.h"
#include "game/board/Bubble.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Random;

namespace {
const char* const kWinkle = "Winkle";

struct StateBeat {
    const char* state;
    CoverAnimal::Beat beat;
};
// Resting animals breathe; a wink or flap is a short burst; flying beats hardest.
constexpr StateBeat kBeats[] = {
    {"Idle", {0.6f, 0.06f}}, {"Winkle", {6, 0.45f}}, {"Flap", {6, 0.45f}},
    {"Begin", {9, 0.5f}},    {"Fly", {12, 0.55f}},   {"Over", {4, 0.3f}},
};
}  // namespace

// ---------------------------------------------------------------- shared

void CoverAnimal::Awake() {
    BubbleCover::Awake();
    if (transform()->childCount() > 0) wings = transform()->GetChild(0)->Find("wings");
}

void CoverAnimal::OnEnable() {
    animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
    // Neighbours beat out of step; the shared random generator is left to the game's draws.
    phase_ = std::fmod(std::fabs(transform()->position().x) * 1.7f, 6.2831853f);
}

void CoverAnimal::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

CoverAnimal::Beat CoverAnimal::CurrentBeat() {
    if (!animator) return {};
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // beatKnown_ covers the first call, when a real hash could equal the initial 0.
    if (beatKnown_ && info.shortNameHash == beatState_) return beat_;
    beatKnown_ = true;
    beatState_ = info.shortNameHash;
    // A state missing from the table gets the default beat, 0.6 a second at depth 0.06.
    beat_ = {};
    for (const StateBeat& s : kBeats)
        if (info.IsName(s.state)) {
            beat_ = s.beat;
            break;
        }
    return beat_;
}

float CoverAnimal::WingFold(Beat beat, float phase) {
    // Depth 0.45 gives 1 at the sine's low point, 0.775 at phase 0 and 0.55 at its peak.
    return 1 - beat.depth * (0.5f + 0.5f * std::sin(phase));
}

void CoverAnimal::Update() {
    if (!wings) return;
    const Beat beat = CurrentBeat();
    // Rate 12 at speed 4 is 48 beats a second, or 0.8 of a turn in a frame of 1/60 s. Wrapping at
    // a full turn keeps the phase small without a jump in the sine.
    phase_ = std::fmod(phase_ + platform::Time::deltaTime() * beat.rate * BeatSpeed() * 6.2831853f, 6.2831853f);
    platform::Vector3 s = wings->localScale();
    s.x = WingFold(beat, phase_);
    wings->SetLocalScale(s);
}

// ---------------------------------------------------------------- dragonfly

CoverDragonfly* CoverDragonfly::Of(const Bubble* bubble) {
    return bubble && bubble->cover ? bubble->cover->gameObject()->GetComponentInChildren<CoverDragonfly>(true) : nullptr;
}

void CoverDragonfly::OnEnable() {
    CoverAnimal::OnEnable();
    Trigger("Idle");
    if (animator) animator->SetFloat("SpeedParam", Random::Range(0.5f, 1.0f));
    ScheduleWinkle(3, 180);
}

float CoverDragonfly::BeatSpeed() const { return animator ? animator->GetFloat("SpeedParam") : 1; }

void CoverDragonfly::ScheduleWinkle(float minDelay, float maxDelay) {
    // Cancelling first leaves one pending wink however often this is called.
    CancelInvoke(kWinkle);
    platform::Ref<CoverDragonfly> self(this);
    Invoke(kWinkle, Random::Range(minDelay, maxDelay), [self] {
        if (self) self->Winkle();
    });
}

void CoverDragonfly::Winkle() {
    Trigger("Winkle");
    ScheduleWinkle(10, 180);
}

void CoverDragonfly::PlayOwl() {
    KestUtils::Instance()->DoBeforeTime_Once(Random::Range(0.01f, 0.05f), [] {
        Bubble::PlaySound("sound_owl", 0.9f, Random::Range(0.95f, 1.0f), 0, 2);
    });
}

void CoverDragonfly::Flight_Wait(Bubble* bubble) {
    CancelInvoke(kWinkle);
    Trigger("Begin");
    if (animator) animator->SetFloat("SpeedParam", Random::Range(0.9f, 1.2f));
    // The trigger and speed above still change for a null bubble; the collider, sound and movement
    // need one.
    if (!bubble) return;
    bubble->SetColliderEnabled(false);
    PlayOwl();
    platform::Transform* t = bubble->transform();
    const float drop = Random::Range(0.7f, 0.9f);
    const float dropTime = Random::Range(0.25f, 0.35f);
    const float bob = Random::Range(0.2f, 0.3f);
    const float bobTime = Random::Range(0.5f, 0.65f);
    // The drop may finish after the bubble is destroyed, so the callback tests this Ref instead of
    // using the raw pointer.
    platform::Ref<platform::Transform> held(t);
    platform::DOMove(t, t->position() - platform::Vector3{0, drop, 0}, dropTime)
        .SetEase(platform::Ease::OutSine)
        .OnComplete([held, bob, bobTime] {
            if (!held) return;
            // The bob starts where the drop ended: after a drop of 0.8, a bob of 0.25 swings
            // between 0.8 and 0.55 below the start. With -1 loops it runs until something else
            // ends it.
            platform::DOMove(held.get(), held->position() + platform::Vector3{0, bob, 0}, bobTime)
                .SetLoops(-1, platform::LoopType::Yoyo)
                .SetEase(platform::Ease::InOutSine);
        });
}

void CoverDragonfly::Flight_Fly() {
    Trigger("Fly");
    if (animator) animator->SetFloat("SpeedParam", Random::Range(3.0f, 5.0f));
    PlayOwl();
}

void CoverDragonfly::Flight_Over() {
    Trigger("Over");
    if (animator) animator->SetFloat("SpeedParam", Random::Range(0.5f, 1.0f));
    // Draws 51 to 99 pass, 49 of 99; otherwise no new wink is scheduled here.
    if (Random::Range(1, 100) > WinkAgainAbove) ScheduleWinkle(10, 100);
}

// ---------------------------------------------------------------- bee

void Cover_Bee::OnEnable() {
    CoverAnimal::OnEnable();
    Anim_Idle();
}

void Cover_Bee::Anim_Idle() {
    Trigger("Idle");
    CancelInvoke(kWinkle);
    platform::Ref<Cover_Bee> self(this);
    Invoke(kWinkle, Random::Range(3.0f, 15.0f), [self] {
        if (self) self->Winkle();
    });
}

void Cover_Bee::Winkle() {
    // Needed because Anim_FlyOver calls this directly, when a timer may still be pending.
    CancelInvoke(kWinkle);
    Trigger("Flap");
    platform::Ref<Cover_Bee> self(this);
    Invoke(kWinkle, Random::Range(5.0f, 15.0f), [self] {
        if (self) self->Winkle();
    });
}

void Cover_Bee::Anim_FlyOver() { Winkle(); }

void Cover_Bee::Anim_Fly() {
    // A pending flap would otherwise fire its trigger in mid-flight.
    CancelInvoke(kWinkle);
    Trigger("Fly");
}

// ---------------------------------------------------------------- moth

void Cover_Moth::OnEnable() {
    CoverAnimal::OnEnable();
    Anim_Idle();
}

void Cover_Moth::Anim_Idle() { Trigger("Idle"); }
void Cover_Moth::Anim_Fly() { Trigger("Fly"); }
// Landing uses the flap trigger; unlike the bee, the moth sets no timer to repeat it.
void Cover_Moth::Anim_FlyOver() { Trigger("Flap"); }

}  // namespace Pellora
