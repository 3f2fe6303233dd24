#pragma once
// The arithmetic of the booster prize wheel: eight segments of prizes laid out at random, a
// weighted pick, the angle the wheel stops at for a picked segment and the segment read back
// from a stop angle, and the gold pile picture of a gold amount.
#include <array>
#include <functional>
#include <vector>

namespace Pellora {

// kind: 0 gold, 1..4 the boosters Light, Thunder, Wind, Fire, 7 diamonds; amount; weight > 0.
struct PrizeEntry {
    int kind = 0;
    int amount = 0;
    int weight = 0;
    bool operator==(const PrizeEntry&) const = default;
};

class PrizeWheel {
public:
    static constexpr int kSegments = 8;
    using Layout = std::array<PrizeEntry, kSegments>;

    // Draw a in [1, total]: the first index whose running weight sum exceeds a; 0 when none
    // does (a draw equal to the total).
    static int Pick(const std::vector<PrizeEntry>& entries, int draw);
    static int TotalWeight(const std::vector<PrizeEntry>& entries);
    // What setting the stop angle stores: -720 - (|value| mod 360).
    static float StoredEndAngle(float value);
    // The stop angle for segment k with an offset r in [5, 360 / n - 5).
    static float EndAngleFor(int k, float offset, int segments = kSegments);
    // The segment under the pointer at a stop angle.
    static int SegmentAt(float endAngle, int segments = kSegments);
    // Gold pile picture 0..3 by amount: below 26, below 51, below 101, up to 200; above 200 the first.
    static int GoldTier(int amount);

    // Places the pool's entries on random free segments (gold first, kind 6 never); segments
    // left free keep their entry. `randomBelow(n)` answers a uniform integer in [0, n).
    static void LayOut(const std::vector<PrizeEntry>& pool, Layout& layout, const std::function<int(int)>& randomBelow);

    // The built-in pools (the tuning resource replaces the four booster pools).
    static Layout InitialLayout();
    static std::vector<PrizeEntry> InitialPool();
    static std::vector<PrizeEntry> BuiltInPool(int boosterKind);  // PropType value 0..3
};

}  // namespace Pellora
