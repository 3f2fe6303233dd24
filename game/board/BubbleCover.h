#pragma once
// Base of the cover objects laid over a bubble (ice, rope, crystal, spark, countdown, ...).
// Covers live under the bubble's "cover" node in CoverSortOrder and come from one pool per
// kind. The kinds with behaviour of their own derive from this and override the set-up calls
// board building makes; this base only draws its sprite.
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class Bubble;
class BubbleFactory;

class BubbleCover : public platform::Component {
public:
    CoverType Type = CoverType::None;  // "coverType" in a template
    int CurState = 0;

    platform::SpriteRenderer* coverRenderer = nullptr;  // first sprite renderer, found at creation
    platform::Sprite* defaultSprite = nullptr;

    virtual void CustomInit(int /*param*/) {}
    // Set-up of a countdown cover: its counter starts at `count`.
    virtual void SetCountDown(int /*count*/) {}
    // Set-up of a colour-switch cover on a bubble of `colour`; `param` is the other colour
    // (Null: a random colour still on the board).
    virtual void init(ColorType /*colour*/, ColorType /*param*/, BubbleFactory* /*factory*/) {}
    // A colour-switch cover now stands on a bubble of `colour`.
    virtual void coverColor(ColorType /*colour*/) {}

    // The bubble this cover lies on (it hangs under that bubble's "cover" node), or null.
    Bubble* CoveredBubble() const;

    PLATFORM_FIELDS(BubbleCover, platform::Component)

protected:
    void Awake() override;
};

}  // namespace Pellora
