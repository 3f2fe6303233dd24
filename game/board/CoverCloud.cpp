#include "game/board/CoverCloud.h"

#include "platform/render/SpriteRenderer.h"

namespace Pellora {

void CoverCloud::Awake() {
    BubbleCover::Awake();
    if (coverRenderer) defaultSortingOrder = coverRenderer->sortingOrder();
}

void CoverCloud::OnDisable() {
    if (!coverRenderer) return;
    coverRenderer->SetSprite(defaultSprite);
    // Our templates draw covers over the bubble body at 12 (the body is at 10): the snow goes
    // back to its own order rather than one fixed number under the body.
    coverRenderer->SetSortingOrder(defaultSortingOrder);
}

}  // namespace Pellora
