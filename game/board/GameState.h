#pragma once
// Counters of the level being played; the turn engine owns one.
#include <map>

#include "game/data/GameplayEnums.h"

namespace Pellora {

class GameState {
public:
    GameState() { Reset(); }

    int Score = 0;
    std::map<ColorType, int> ColorCounts;
    std::map<CollectableType, int> CollectableCounts;

    // Score 0 and a zero entry for every colour and every collectable.
    void Reset();
};

}  // namespace Pellora
