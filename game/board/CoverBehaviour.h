#pragma once
// What each cover kind does in play: its set-up when it is laid on a bubble, what a hit on its
// bubble does to it (a layer breaks, a collectable goes, a spark gets free, ...) and how the
// covers that react to every hit answer one. One object per CoverType, shared by every cover of
// the kind whether its object has the kind's class or is a placeholder; a kind without a rule of
// its own is a layer (ice and the like). The turn engine walks a bubble's covers and asks each
// kind instead of switching on it, handing itself in (as the BoardLogic).
#include <cstddef>
#include <optional>

#include "game/data/GameplayEnums.h"

#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"

namespace Pellora {

class BoardLogic;
class Bubble;
class BubbleFactory;
class FxPool;

// A hit on a covered bubble, at one of its covers.
struct CoverHit {
    BoardLogic& logic;
    Bubble& bubble;
    size_t at;     // the cover's index in the bubble's CoverTypes (and under its "cover" node)
    int life;      // the bubble's life after the hit; 0 when it is going
    int score;     // points of the hit, scored when a layer breaks
    int postHash;  // the step id of the hit
};

class CoverBehaviour {
public:
    static const CoverBehaviour& Of(CoverType type);
    virtual ~CoverBehaviour() = default;

    // An effect object from the kind's pool at `worldPos`, under `parent` when one is given (null
    // when the pool is missing).
    static platform::GameObject* TakeEffect(FxPool* fxPool, CoverType type, float scale, platform::Transform* parent,
                                            platform::Vector3 worldPos);

    // Set-up of the cover just laid on the bubble (`coverObject` may be null when its kind has
    // no pool): at board building, or `duringPlay` by a step of the turn. `keepSparkHidden`: a
    // spark cover stays hidden until the level shows its free props.
    virtual void Apply(BubbleFactory& /*factory*/, Bubble& /*bubble*/, platform::GameObject* /*coverObject*/,
                       int /*param*/, bool /*keepSparkHidden*/, bool /*duringPlay*/) const {}
    // A hit on the bubble reached this cover: the time the hit takes when it stops here, or
    // nothing to go on to the cover below.
    virtual std::optional<float> Hit(const CoverHit& /*hit*/) const { return std::nullopt; }
    // A hit on or next to the bubble, for the covers that react to every hit. `reduceLife`:
    // the hit takes a life here (a landing next to the bubble).
    virtual void React(const CoverHit& /*hit*/, bool /*reduceLife*/) const {}
};

}  // namespace Pellora
