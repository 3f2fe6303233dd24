#pragma once
// The pooled light effect: an animator that plays the light's flashes ("SmartFlash",
// "ShootEnd") over a 2D light. Both are found on the object or below it at creation.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/fx/FxFwd.h"

namespace platform {
class Light2D;
}  // namespace platform

namespace Pellora {

class GamePlayVFX_2DLight : public platform::Component {
public:
    platform::Light2D* light = nullptr;
    platform::Animator* animator = nullptr;

    // Triggers an animation of the light; nothing without an animator.
    void SetTrigger(std::string_view name);

protected:
    void Awake() override;
};

}  // namespace Pellora
