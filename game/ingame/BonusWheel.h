#pragma once
// The bonus wheel's table: eight slots of extra shots and weights that depend on how often the
// level has been played. The pick, stop angle and slot read-back are PrizeWheel's.
#include <array>
#include <functional>
#include <vector>

#include "game/data/PrizeWheel.h"

namespace Pellora {

class BonusWheel {
public:
    static constexpr int SlotCount = PrizeWheel::kSegments;
    static constexpr float SlotAngle = 360.0f / SlotCount;
    static const std::array<int, SlotCount>& Amounts();
    // Weight of each slot for play counts 1..15 (15 and more use the last column).
    static const std::array<std::array<int, 15>, SlotCount>& Weights();

    // The slots (kind 10: extra shots) for a level played `playCount` times; a count below 1
    // reads as a first play.
    static std::vector<PrizeEntry> Slots(int playCount);
    // A random pick over the slots' total weight (`draw(lo, hi)` gives an int in lo..hi).
    static int rand(const std::vector<PrizeEntry>& slots, int total, const std::function<int(int, int)>& draw);
};

}  // namespace Pellora
