#pragma once
// A sprite with colour-blind art: the level switches every one in the scene when the setting
// changes, and each takes the blind art when it is enabled while the setting is on.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class ColorBlindController : public platform::Component {
public:
    ColorBlindController() = default;

    void NormalMode();
    void BlindMode();
    // Every controller in the scene, as the colour-blind setting says.
    static void ApplyToScene(bool blind);

    platform::Ref<platform::SpriteRenderer> TargetSR;  // the renderer on the same object
    platform::Sprite* SpritesNormal = nullptr;
    platform::Sprite* SpritesBlind = nullptr;

    PLATFORM_FIELDS(ColorBlindController, platform::Component)

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Pellora
