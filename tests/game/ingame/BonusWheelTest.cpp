// The bonus wheel's pick, stop angle and grant.
#include <gtest/gtest.h>

#include <numeric>

#include "game/ingame/BonusWheel.h"
#include "platform/core/Random.h"

namespace Pellora {
namespace {

// Every column of the weights sums to 100; a play count of 0 or below reads the first column
// instead of reaching below the table, and 15 or more the last.
TEST(BonusWheel, WeightsByPlayCount) {
    for (int column = 0; column < 15; ++column) {
        int sum = 0;
        for (const auto& row : BonusWheel::Weights()) sum += row[static_cast<size_t>(column)];
        EXPECT_EQ(sum, 100) << column;
    }
    struct Case {
        int playCount;
        int sameAs;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {7, 7}, {15, 15}, {40, 15}};
    for (const Case& c : cases) {
        auto a = BonusWheel::Slots(c.playCount), b = BonusWheel::Slots(c.sameAs);
        ASSERT_EQ(a.size(), 8u);
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].weight, b[i].weight) << c.playCount << " slot " << i;
    }
    EXPECT_EQ(BonusWheel::Slots(1)[6].weight, 1);  // 15 shots are rare on a first play
    EXPECT_EQ(BonusWheel::Slots(1)[6].amount, 15);
}

// The pick walks the running sum; a draw equal to the total falls back to slot 0.
TEST(BonusWheel, PickAndItsEdge) {
    auto slots = BonusWheel::Slots(1);  // 10 20 2 20 2 20 1 25
    EXPECT_EQ(PrizeWheel::Pick(slots, 1), 0);
    EXPECT_EQ(PrizeWheel::Pick(slots, 10), 1);
    EXPECT_EQ(PrizeWheel::Pick(slots, 29), 1);
    EXPECT_EQ(PrizeWheel::Pick(slots, 30), 2);
    EXPECT_EQ(PrizeWheel::Pick(slots, 99), 7);
    EXPECT_EQ(PrizeWheel::Pick(slots, 100), 0);
}

// With 15 plays or more the wheel never stops on slots 1, 3, 5, 7, and wherever it stops inside
// the picked slot it grants that slot.
TEST(BonusWheel, StopsGrantThePickedSlot) {
    platform::Random::InitState(99);
    auto draw = [](int lo, int hi) { return platform::Random::Range(lo, hi + 1); };
    for (int playCount : {15, 22}) {
        auto slots = BonusWheel::Slots(playCount);
        const int total = std::accumulate(slots.begin(), slots.end(), 0,
                                          [](int s, const PrizeEntry& x) { return s + x.weight; });
        for (int n = 0; n < 2000; ++n) {
            int i = BonusWheel::rand(slots, total, draw);
            ASSERT_TRUE(i % 2 == 0) << i;
            float r = platform::Random::Range(5.0f, 40.0f);
            EXPECT_EQ(PrizeWheel::SegmentAt(PrizeWheel::EndAngleFor(i, r)), i);
        }
    }
    for (int i = 0; i < 8; ++i)
        for (float r : {5.0f, 5.0f + 1.0f / 60.0f, 22.5f, 40.0f}) EXPECT_EQ(PrizeWheel::SegmentAt(PrizeWheel::EndAngleFor(i, r)), i);
    EXPECT_FLOAT_EQ(PrizeWheel::StoredEndAngle(-721), -721);
    EXPECT_FLOAT_EQ(PrizeWheel::StoredEndAngle(400), -760);
}

}  // namespace
}  // namespace Pellora
