#pragma once
// A booster in a cell (fire, light, thunder, wind, ...). The kinds' behaviour derives from
// this; a kind without its class yet is a plain BoosterBubble of that Type.
#include "game/board/Bubble.h"

namespace Pellora {

class BoosterBubble : public Bubble {
public:
    BoosterBubble() {
        bubbleType = BubbleType::BoosterBubble;
        boosterBubble = this;
    }
    BoosterBubble(const BoosterBubble& o) : Bubble(o), Type(o.Type) { boosterBubble = this; }

    PropType Type = PropType::Booster_Light;  // "propType" in a template

    void Deserialize(const platform::Properties& props) override;
};

}  // namespace Pellora
