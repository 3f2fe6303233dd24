#include "game/board/BubbleCover.h"

#include "game/board/Bubble.h"
#include "game/board/EnumProperty.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora {

void BubbleCover::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    ReadEnumProperty(props, "coverType", Type, "BubbleCover");
}

Bubble* BubbleCover::CoveredBubble() const {
    platform::Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Bubble>() : nullptr;
}

void BubbleCover::Awake() {
    coverRenderer = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    defaultSprite = coverRenderer ? coverRenderer->sprite() : nullptr;
}

}  // namespace Pellora
