#pragma once
// A booster in a cell (fire, light, thunder, wind, ...). The kinds' behaviour derives from
// this; a kind without its class yet is a plain BoosterBubble of that Type.
#include "game/board/Bubble.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class BoosterBubble : public Bubble {
public:
    BoosterBubble() {
        bubbleType = BubbleType::BoosterBubble;
        boosterBubble = this;
    }

    PropType Type = PropType::Booster_Light;  // "propType" in a template
    // Where the shot resolved (the row booster's effect sits on that row); set by Resolve.
    platform::Vector2 PreResolvePos{};

    // The shot that fired it is resolved: the parts of its aim record the effects read.
    virtual void Resolve(platform::Vector2 preResolvePos) { PreResolvePos = preResolvePos; }
    // A booster shows nothing when it goes, not even the plain burst; the kinds add theirs.
    void ShowExplosionFx(FxPool* /*fxPool*/, GamePlayVFXType /*vfxType*/) override {}
    // The closing effect at the end of the booster's resolution.
    virtual void ShowExplosionEndFx(FxPool* /*fxPool*/) {}

    PLATFORM_FIELDS(BoosterBubble, Bubble)
};

}  // namespace Pellora
