#pragma once
// A cell object that is not a plain colour bubble: stone, bomb, arrow, cloud, ... Kinds whose
// removal is only a burst (effect, sound, a light or a shake) are rows of BlockerCatalogue and
// use this class with their Type; kinds with set-up or a per-turn state have a class of their
// own (BlockerKinds.h, TurnBlockers.h).
#include "game/board/Bubble.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class BlockerBubble : public Bubble {
public:
    BlockerBubble() {
        bubbleType = BubbleType::BlockerBubble;
        blockerBubble = this;
    }

    BlockerType Type = BlockerType::Blocker_FireBomb;  // "blockerType" in a template; never changed in play

    // Stones, black holes and null fillers never go, whatever the flag says.
    bool CanBeDestroyed() const override;
    // The kind's burst from the catalogue (the plain bubble burst for kinds without a row).
    void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) override;
    // The kind's landing burst from the catalogue, else the plain one.
    void ShowFallEndFx(FxPool* fxPool, platform::Vector3 localPosition) override;

    // The enlarged size of a gift bubble (its parameter mod 10); 0 for every other kind.
    virtual int GiftSize() const { return 0; }

    PLATFORM_FIELDS(BlockerBubble, Bubble)

protected:
    // The plain bubble burst (light flash and removal-kind effect), which most kinds show first.
    void ShowBaseExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType) { Bubble::ShowExplosionFx(fxPool, vfxType); }
};

}  // namespace Pellora
