#pragma once
// A cell object that is not a plain colour bubble: stone, bomb, arrow, cloud, ...
#include "game/board/Bubble.h"

namespace Pellora {

class BlockerBubble : public Bubble {
public:
    BlockerBubble() {
        bubbleType = BubbleType::BlockerBubble;
        blockerBubble = this;
    }
    BlockerBubble(const BlockerBubble& o) : Bubble(o), Type(o.Type) { blockerBubble = this; }

    BlockerType Type = BlockerType::Blocker_FireBomb;  // set per blocker class, never changed in play
};

}  // namespace Pellora
