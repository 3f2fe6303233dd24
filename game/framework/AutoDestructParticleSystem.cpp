/*
 * Polls the object from a coroutine started on each enable, which loops until a stop condition
 * breaks it and then deactivates or destroys the object. OnEnable records the position that the
 * first check compares against, and stillTime_ carries the standing time from check to check.
 */
#include "game/framework/AutoDestructParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/resources/Properties.h"

namespace Pellora {

namespace {
// Still time adds up in steps of 0.05 s; a time-out on that grid must not miss by rounding.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

const platform::FieldTable<AutoDestructParticleSystem>& AutoDestructParticleSystem::Fields() {
    static const platform::FieldTable<AutoDestructParticleSystem> table{"AutoDestructParticleSystem", {
        platform::Field<&AutoDestructParticleSystem::OnlyDeactivate>("OnlyDeactivate"),
        platform::Field<&AutoDestructParticleSystem::KillWhenNotMove>("KillWhenNotMove"),
        platform::Field<&AutoDestructParticleSystem::KillTimeOut>("KillTimeOut"),
    }};
    return table;
}

void AutoDestructParticleSystem::OnEnable() {
    lastPosition_ = transform()->position();
    StartCoroutine(CheckIfAlive());
}

platform::Routine AutoDestructParticleSystem::CheckIfAlive() {
    for (;;) {
        co_await platform::WaitForSeconds(CheckInterval);
        if (KillWhenNotMove) {
            platform::Vector3 now = transform()->position();
            // The squared limit 1e-10 is a distance of 1e-5. lastPosition_ moves on only past that
            // limit, so slow drift adds up and still counts as movement.
            if ((now - lastPosition_).sqrMagnitude() < 1e-10f) {
                stillTime_ += CheckInterval;
            } else {
                stillTime_ = 0;
                lastPosition_ = now;
            }
            // At the default 0.1 s, two still checks in a row end the loop.
            if (stillTime_ + kTimeSlack >= KillTimeOut) break;
        }
        // No particle system on the object counts as nothing left to show.
        auto* particles = GetComponent<platform::ParticleSystem>();
        if (!particles || !particles->IsAlive(true)) break;
    }
    // A deactivated object may be enabled again and must start from zero.
    stillTime_ = 0;
    if (OnlyDeactivate)
        gameObject()->SetActive(false);
    else
        platform::Destroy(gameObject());
}

}  // namespace Pellora
