/*
 * Swaps one renderer between two sprites. Awake finds the renderer, OnEnable catches up with the
 * setting held in Common, and ApplyToScene pushes a change to the controllers it finds in the
 * scene.
 */
#include "game/board/ColorBlindController.h"

#include "game/data/Common.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<ColorBlindController>& ColorBlindController::Fields() {
    static const platform::FieldTable<ColorBlindController> table{"ColorBlindController", {
        platform::Field<&ColorBlindController::SpritesNormal>("SpritesNormal"),
        platform::Field<&ColorBlindController::SpritesBlind>("SpritesBlind"),
    }};
    return table;
}

void ColorBlindController::Awake() {
    // A renderer that is already assigned is kept.
    if (!TargetSR) TargetSR = platform::Ref<platform::SpriteRenderer>(GetComponent<platform::SpriteRenderer>());
}

void ColorBlindController::OnEnable() {
    // There is no normal-art branch: enabled with the setting off, the object keeps the sprite it
    // has.
    if (Common::IsColorBlind) BlindMode();
}

void ColorBlindController::NormalMode() {
    // Comparing first means a repeated call sets nothing.
    if (TargetSR && TargetSR->sprite() != SpritesNormal) TargetSR->SetSprite(SpritesNormal);
}

void ColorBlindController::BlindMode() {
    if (TargetSR && TargetSR->sprite() != SpritesBlind) TargetSR->SetSprite(SpritesBlind);
}

void ColorBlindController::ApplyToScene(bool blind) {
    for (ColorBlindController* c : platform::FindObjectsOfType<ColorBlindController>(true)) {
        if (blind) c->BlindMode();
        else c->NormalMode();
    }
}

}  // namespace Pellora
