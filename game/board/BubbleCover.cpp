/*
 * Links a cover object to the bubble it lies on and remembers the sprite it was created with.
 */
#include "game/board/BubbleCover.h"

#include "game/base/EnumField.h"
#include "game/board/Bubble.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora {

const platform::FieldTable<BubbleCover>& BubbleCover::Fields() {
    static const platform::FieldTable<BubbleCover> table{"BubbleCover", {
        platform::Field<&BubbleCover::Type>("coverType"),
    }};
    return table;
}

Bubble* BubbleCover::CoveredBubble() const {
    // The search starts at the parent, so the cover's own object is left out; a cover without a
    // parent answers null.
    platform::Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Bubble>() : nullptr;
}

void BubbleCover::Awake() {
    coverRenderer = gameObject()->GetComponentInChildren<platform::SpriteRenderer>(true);
    defaultSprite = coverRenderer ? coverRenderer->sprite() : nullptr;
}

}  // namespace Pellora
