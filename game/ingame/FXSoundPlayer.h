#pragma once
// Sounds a named clip each time the particle effect on the same object starts (again).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class ParticleSystem;
}

namespace Pellora {

class FXSoundPlayer : public platform::Component {
public:
    FXSoundPlayer() = default;

    std::string FXSoundName;

    PLATFORM_FIELDS(FXSoundPlayer, platform::Component)

protected:
    void Start() override;
    void Update() override;

private:
    void PlaySound();

    platform::Ref<platform::ParticleSystem> particles_;
    bool wasAlive_ = false;
};

}  // namespace Pellora
