#pragma once
// The animal covers: the dragonfly, which holds a bubble that would fall and carries it back,
// the bee and the moth. The turn engine decides when they fly; these classes drive their
// animator (found on the object when it shows), their idle timers and sounds, and flap the
// wings the way the animator's state asks. Template: child 0 "body" (the animal's sprite,
// which swerves in flight) with the child "wings".
#include <string_view>

#include "game/board/BubbleCover.h"
#include "platform/core/CoreFwd.h"
#include "platform/fx/FxFwd.h"

namespace Pellora {

class Bubble;

class CoverAnimal : public BubbleCover {
public:
    platform::Animator* animator = nullptr;
    platform::Transform* wings = nullptr;

    // The wing beat of the animator's current state: beats per second and how far the wings
    // fold (0 none, 1 flat).
    struct Beat {
        float rate = 0.6f;
        float depth = 0.06f;
    };
    Beat CurrentBeat();
    // Wing scale along x for a beat at `phase` (radians).
    static float WingFold(Beat beat, float phase);

    // The bee's and the moth's flight as the turn engine moves them; the dragonfly has its own.
    virtual void Anim_Fly() {}
    virtual void Anim_FlyOver() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Trigger(std::string_view name);
    // The beat speeds up with the dragonfly's "SpeedParam".
    virtual float BeatSpeed() const { return 1; }

private:
    float phase_ = 0;
    // The beat depends only on the state's name: it is looked up again only when the state's
    // name hash changes, not on every frame.
    bool beatKnown_ = false;
    int beatState_ = 0;
    Beat beat_;
};

class CoverDragonfly : public CoverAnimal {
public:
    // The dragonfly on `bubble`'s cover node, or null.
    static CoverDragonfly* Of(const Bubble* bubble);

    void Winkle();
    // Catches `bubble`: it drops a little and then bobs under the dragonfly until it flies.
    void Flight_Wait(Bubble* bubble);
    void Flight_Fly();
    void Flight_Over();
    // Flight_Over winks again only for a draw above this (draws are 1 to 99).
    static constexpr int WinkAgainAbove = 50;

protected:
    void OnEnable() override;
    float BeatSpeed() const override;

private:
    void ScheduleWinkle(float minDelay, float maxDelay);
    static void PlayOwl();
};

class Cover_Bee : public CoverAnimal {
public:
    void Anim_Idle();
    void Winkle();
    void Anim_Fly() override;
    void Anim_FlyOver() override;

protected:
    void OnEnable() override;
};

class Cover_Moth : public CoverAnimal {
public:
    void Anim_Idle();
    void Anim_Fly() override;
    void Anim_FlyOver() override;

protected:
    void OnEnable() override;
};

}  // namespace Pellora
