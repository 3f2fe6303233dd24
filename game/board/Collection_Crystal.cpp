#include "game/board/Collection_Crystal.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Properties.h"

namespace Pellora {

void Collection_Crystal::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    if (props.Has("sprites")) {
        Sprites.clear();
        for (const std::string& path : props.GetStringList("sprites"))
            Sprites.push_back(platform::Sprite::Load(path));
    }
}

void Collection_Crystal::Awake() {
    spriteRenderer = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    particleSystems = gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
}

void Collection_Crystal::Show(int index, platform::Color colour) {
    if (index >= 0 && index < static_cast<int>(Sprites.size())) {
        if (spriteRenderer) spriteRenderer->SetSprite(Sprites[static_cast<size_t>(index)]);
    } else {
        platform::Log::Warning("Collection_Crystal: no sprite for index " + std::to_string(index));
    }
    for (platform::ParticleSystem* ps : particleSystems) {
        ps->Stop(false);
        ps->main().startColor = colour;
        ps->Play(false);
    }
}

}  // namespace Pellora
