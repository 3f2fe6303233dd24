/*
 * Compares the count for one collectable with Amount: 3 of 3 completes the goal. A type without an
 * entry is incomplete, even for Amount 0.
 */
#include "game/board/LevelGoal.h"

#include "game/board/GameState.h"
#include "platform/core/Format.h"

namespace Pellora {

bool CollectCollectablesGoal::IsComplete(const GameState& state) const {
    auto it = state.CollectableCounts.find(Type);
    return it != state.CollectableCounts.end() && it->second >= Amount;
}

std::string CollectCollectablesGoal::GetDescription() const {
    return platform::Format("Collect {0} collectables", Amount);
}

}  // namespace Pellora
