/*
 * Supplies the bonus wheel's prizes and draws one of them. Slots joins the amounts with one column
 * of the weights, chosen by play count, and rand passes a number drawn from that list's total to
 * the shared wheel pick.
 */
#include "game/ingame/BonusWheel.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Pellora {

const std::array<int, BonusWheel::SlotCount>& BonusWheel::Amounts() {
    static const std::array<int, SlotCount> amounts{5, 3, 7, 3, 10, 3, 15, 2};
    return amounts;
}

const std::array<std::array<int, 15>, BonusWheel::SlotCount>& BonusWheel::Weights() {
    // Rows follow the order of Amounts, columns the play count. Each column adds up to 100, so a
    // weight reads as a percentage: the 15-shot slot has 1% on a first play, 5% on a fifth and 40%
    // from the fifteenth.
    static const std::array<std::array<int, 15>, SlotCount> weights{{
        {10, 10, 10, 10, 12, 12, 12, 20, 20, 20, 20, 20, 20, 20, 10},
        {20, 20, 20, 20, 20, 20, 20, 5, 5, 5, 5, 5, 5, 5, 0},
        {2, 2, 2, 2, 15, 15, 15, 25, 25, 25, 25, 25, 25, 25, 10},
        {20, 20, 20, 20, 17, 17, 17, 5, 5, 5, 5, 5, 5, 5, 0},
        {2, 2, 2, 2, 10, 10, 10, 20, 20, 20, 20, 20, 20, 20, 40},
        {20, 20, 20, 20, 15, 15, 15, 10, 10, 10, 10, 10, 10, 10, 0},
        {1, 1, 1, 1, 5, 5, 5, 15, 15, 15, 15, 15, 15, 15, 40},
        {25, 25, 25, 25, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0},
    }};
    return weights;
}

std::vector<PrizeEntry> BonusWheel::Slots(int playCount) {
    // The columns are play counts 1 to 15; a level not yet counted as played is on its first.
    const int column = std::clamp(playCount, 1, 15) - 1;
    std::vector<PrizeEntry> slots;
    for (int i = 0; i < SlotCount; ++i)
        slots.push_back({10, Amounts()[static_cast<size_t>(i)], Weights()[static_cast<size_t>(i)][static_cast<size_t>(column)]});
    return slots;
}

int BonusWheel::rand(const std::vector<PrizeEntry>& slots, int total, const std::function<int(int, int)>& draw) {
    // The draw includes both ends; the lower limit of 1 keeps its range valid when the total is 0.
    const int a = draw(1, std::max(total, 1));
    const int index = PrizeWheel::Pick(slots, a);
    platform::Log::Debug(std::to_string(a) + "================随机Index====" + std::to_string(index));
    return index;
}

}  // namespace Pellora
