#pragma once
// The bonus wheel's rules, apart from its panel: eight slots of extra shots, weights that
// depend on how often the level has been played, the weighted pick, the stop angle inside the
// picked slot and the slot a stopped wheel grants.
#include <array>
#include <functional>
#include <vector>

namespace Pellora {

struct BonusWheelSlot {
    int kind = 10;  // 10: extra shots
    int amount = 0;
    int weight = 0;
};

class BonusWheel {
public:
    static constexpr int SlotCount = 8;
    static constexpr float SlotAngle = 360.0f / SlotCount;
    static const std::array<int, SlotCount>& Amounts();
    // Weight of each slot for play counts 1..15 (15 and more use the last column).
    static const std::array<std::array<int, 15>, SlotCount>& Weights();

    // The slots for a level played `playCount` times; a count below 1 reads as a first play.
    static std::vector<BonusWheelSlot> Slots(int playCount);
    // Weighted pick: `a` in 1..total; the first slot whose running weight sum exceeds `a`, else 0.
    static int Pick(const std::vector<BonusWheelSlot>& slots, int a);
    // A random pick over the slots' total weight (`draw(lo, hi)` gives an int in lo..hi).
    static int rand(const std::vector<BonusWheelSlot>& slots, int total, const std::function<int(int, int)>& draw);
    // What the EndAngle property stores for a value: -720 - (|value| mod 360).
    static float EndAngleFor(float value);
    // The stop angle for slot i, `r` degrees into it (5..40 keeps it off the borders).
    static float StopAngle(int slot, float r);
    // The slot under the pointer when the wheel rests at `endAngle`.
    static int SlotAt(float endAngle);
};

}  // namespace Pellora
