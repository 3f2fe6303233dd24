#pragma once
// The crystal pickup effect: a sprite per colour and particle systems tinted on show.
// Template: "sprites" lists the sprite paths in ColorType order; the renderer and the particle
// systems are found on the object and below it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/fx/FxFwd.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class Collection_Crystal : public platform::Component {
public:
    platform::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<platform::Sprite*> Sprites;
    std::vector<platform::ParticleSystem*> particleSystems;

    // Shows the sprite of `index` (kept when out of range) and replays every particle system
    // in `colour`.
    void Show(int index, platform::Color colour);

    PLATFORM_FIELDS(Collection_Crystal, platform::Component)

protected:
    void Awake() override;
};

}  // namespace Pellora
