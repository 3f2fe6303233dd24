/*
 * Keeps the sprite renderer and particle systems found under the object at Awake, then sets a
 * sprite and replays the particles on each call to Show, so Awake has to run first to give Show
 * something to work on.
 */
#include "game/board/Collection_Crystal.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<Collection_Crystal>& Collection_Crystal::Fields() {
    static const platform::FieldTable<Collection_Crystal> table{"Collection_Crystal", {
        platform::Field<&Collection_Crystal::Sprites>("sprites"),
    }};
    return table;
}

void Collection_Crystal::Awake() {
    spriteRenderer = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    particleSystems = gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
}

void Collection_Crystal::Show(int index, platform::Color colour) {
    // With three sprites, 0 to 2 pass; -1 and 3 only log, and the particles still replay.
    if (index >= 0 && index < static_cast<int>(Sprites.size())) {
        if (spriteRenderer) spriteRenderer->SetSprite(Sprites[static_cast<size_t>(index)]);
    } else {
        platform::Log::Warning("Collection_Crystal: no sprite for index " + std::to_string(index));
    }
    for (platform::ParticleSystem* ps : particleSystems) {
        // Tinting comes between Stop and Play so that the replay starts in the new colour.
        ps->Stop(false);
        ps->main().startColor = colour;
        ps->Play(false);
    }
}

}  // namespace Pellora
