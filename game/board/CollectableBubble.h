#pragma once
// A bubble that carries a collectable (the crystal); counted when its pickup arrives.
#include "game/board/Bubble.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class CollectableBubble : public Bubble {
public:
    CollectableType Type = CollectableType::Crystal;  // "collectableType" in a template

    // Only the pickup burst of its collectable, where the bubble is.
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    PLATFORM_FIELDS(CollectableBubble, Bubble)
};

// The launcher's special shot; its behaviour is the shooter's.
class SpecialBubble : public Bubble {
public:
    SpecialBubble() { bubbleType = BubbleType::SpecialBubble; }
};

}  // namespace Pellora
