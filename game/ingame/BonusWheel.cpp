#include "game/ingame/BonusWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Pellora {

const std::array<int, BonusWheel::SlotCount>& BonusWheel::Amounts() {
    static const std::array<int, SlotCount> amounts{5, 3, 7, 3, 10, 3, 15, 2};
    return amounts;
}

const std::array<std::array<int, 15>, BonusWheel::SlotCount>& BonusWheel::Weights() {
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

std::vector<BonusWheelSlot> BonusWheel::Slots(int playCount) {
    // The columns are play counts 1 to 15; a level not yet counted as played is on its first.
    const int column = std::clamp(playCount, 1, 15) - 1;
    std::vector<BonusWheelSlot> slots;
    for (int i = 0; i < SlotCount; ++i)
        slots.push_back({10, Amounts()[static_cast<size_t>(i)], Weights()[static_cast<size_t>(i)][static_cast<size_t>(column)]});
    return slots;
}

int BonusWheel::Pick(const std::vector<BonusWheelSlot>& slots, int a) {
    int sum = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        sum += slots[i].weight;
        if (sum > a) return static_cast<int>(i);
    }
    return 0;
}

int BonusWheel::rand(const std::vector<BonusWheelSlot>& slots, int total, const std::function<int(int, int)>& draw) {
    const int a = draw(1, std::max(total, 1));
    const int index = Pick(slots, a);
    platform::Log::Debug(std::to_string(a) + "================随机Index====" + std::to_string(index));
    return index;
}

float BonusWheel::EndAngleFor(float value) { return -720.0f - std::fmod(std::fabs(value), 360.0f); }

float BonusWheel::StopAngle(int slot, float r) {
    return -720.0f - std::fmod(std::fabs(r + static_cast<float>(SlotCount - 1 - slot) * SlotAngle), 360.0f);
}

int BonusWheel::SlotAt(float endAngle) {
    const float turned = std::fabs(std::fmod(endAngle, 360.0f) + 360.0f);
    return static_cast<int>(std::trunc(turned / SlotAngle)) % SlotCount;
}

}  // namespace Pellora
