/*
 * Gives every member of both enumerations a zero entry, so a count can be looked up without first
 * adding it.
 */
#include "game/board/GameState.h"

namespace Pellora {

void GameState::Reset() {
    Score = 0;
    ColorCounts.clear();
    CollectableCounts.clear();
    for (const auto& m : Members<ColorType>()) ColorCounts[m.value] = 0;
    for (const auto& m : Members<CollectableType>()) CollectableCounts[m.value] = 0;
}

}  // namespace Pellora
