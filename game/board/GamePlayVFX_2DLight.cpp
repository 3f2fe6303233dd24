/*
 * Caches the light and the animator in Awake, and SetTrigger relies on that look-up: a trigger
 * sent before Awake has run is dropped silently.
 */
#include "game/board/GamePlayVFX_2DLight.h"

#include "platform/core/GameObject.h"
#include "platform/fx/Animator.h"
#include "platform/fx/Light2D.h"

namespace Pellora {

void GamePlayVFX_2DLight::Awake() {
    light = gameObject()->GetComponentInChildren<platform::Light2D>(true);
    animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
}

void GamePlayVFX_2DLight::SetTrigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace Pellora
