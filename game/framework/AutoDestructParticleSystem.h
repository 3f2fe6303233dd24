#pragma once
// Removes a particle effect object once its particles are gone (child systems included) or,
// with KillWhenNotMove, once the object has stood still for KillTimeOut seconds. Checks every
// 0.05 s of game time from each enabling on.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class AutoDestructParticleSystem : public platform::Component {
public:
    static constexpr float CheckInterval = 0.05f;

    bool OnlyDeactivate = false;   // deactivate instead of destroying (pooled effects)
    bool KillWhenNotMove = false;
    float KillTimeOut = 0.1f;      // seconds without movement

    PLATFORM_FIELDS(AutoDestructParticleSystem, platform::Component)

protected:
    void OnEnable() override;

private:
    platform::Routine CheckIfAlive();

    platform::Vector3 lastPosition_;
    float stillTime_ = 0;
};

}  // namespace Pellora
