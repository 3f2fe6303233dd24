#pragma once
// Named constants of play. Tuning numbers quoted by a single rule live at that rule.
#include <string_view>

#include "platform/core/Math.h"

namespace Pellora {

class GameConstants {
public:
    static constexpr std::string_view BubbleTag = "Bubble";  // a bubble's collider
    static constexpr std::string_view TopTag = "Top";        // the top bound the aim ray may touch
    static constexpr std::string_view WallTag = "Wall";      // the side walls the aim ray bounces off

    // Where the field's top row sits, as a fraction of the screen height. The level screen
    // rewrites it from the safe area.
    static inline float ViewportTopFraction = 0.9f;

    // White with zero alpha: the neutral tint.
    static inline platform::Color NeutralColor{1, 1, 1, 0};
};

}  // namespace Pellora
