#pragma once
// A cell object that is not a plain colour bubble: stone, bomb, arrow, cloud, ... Kinds with
// behaviour of their own derive from this; a kind without its class yet is a plain
// BlockerBubble of that Type.
#include "game/board/Bubble.h"

namespace Pellora {

class BlockerBubble : public Bubble {
public:
    BlockerBubble() {
        bubbleType = BubbleType::BlockerBubble;
        blockerBubble = this;
    }
    BlockerBubble(const BlockerBubble& o) : Bubble(o), Type(o.Type) { blockerBubble = this; }

    BlockerType Type = BlockerType::Blocker_FireBomb;  // "blockerType" in a template; never changed in play

    // The enlarged size of a gift bubble (its parameter mod 10); 0 for every other kind.
    virtual int GiftSize() const { return 0; }

    void Deserialize(const platform::Properties& props) override;
};

}  // namespace Pellora
