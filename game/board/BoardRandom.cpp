/*
 * Draws colour and list indexes from the shared generator; lists too small to offer a choice get a
 * fixed answer without a draw.
 */
#include "game/board/BoardRandom.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Pellora {
using platform::Random;

int BoardRandom::WeightedColorIndex(int colorCount, int banChance, int banCount) {
    if (colorCount < 1) {
        platform::Log::Warning("random colour drawn for a level without colours");
        return -1;
    }
    if (banChance < 0) banChance = 0;
    if (banChance < 100) {
        // With 3 colours and banChance 40 the range is 0 to 259, so the last colour gets 60 of
        // 260.
        int r = Random::Range(0, 100 * colorCount - banChance);
        return std::min(r / 100, colorCount - 1);
    }
    int allowed = colorCount - banCount;
    if (allowed < 1) {
        platform::Log::Warning("every level colour is banned (" + std::to_string(banCount) + " of " +
                               std::to_string(colorCount) + "); drawing from all of them");
        allowed = colorCount;
    }
    return Random::Range(0, allowed);
}

int BoardRandom::OtherOffset(int count) {
    if (count < 2) return 0;
    if (count == 2) return 1;
    // For count 4 this gives 1 or 2, so from index 3 OtherIndex reaches 0 or 1, never 2.
    return Random::Range(1, count - 1);
}

int BoardRandom::OtherIndex(int index, int count) {
    if (count < 2) return index;
    return (index + OtherOffset(count)) % count;
}

}  // namespace Pellora
