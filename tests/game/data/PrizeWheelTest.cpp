// The prize wheel's arithmetic: every segment gets exactly its weight in draws, the stop angle
// of a picked segment reads back as that segment at every offset, the stored stop angle, the
// gold pile pictures and a layout that never loses or duplicates a prize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <set>
#include <tuple>

#include "game/data/PrizeWheel.h"
#include "platform/core/Random.h"

namespace Pellora {
namespace {

TEST(PrizeWheel, EachSegmentGetsExactlyItsWeightInDraws) {
    PrizeWheel::Layout layout = PrizeWheel::InitialLayout();
    std::vector<PrizeEntry> entries(layout.begin(), layout.end());
    int total = PrizeWheel::TotalWeight(entries);
    ASSERT_EQ(total, 100);
    std::map<int, int> hits;
    for (int draw = 1; draw <= total; ++draw) ++hits[PrizeWheel::Pick(entries, draw)];
    // Weights 20 10 3 5 5 47 5 5; the draw equal to the total lands on segment 0.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(hits[i], entries[i].weight) << "segment " << i;
    EXPECT_EQ(PrizeWheel::Pick(entries, 19), 0);
    EXPECT_EQ(PrizeWheel::Pick(entries, 20), 1);
    EXPECT_EQ(PrizeWheel::Pick(entries, 29), 1);
    EXPECT_EQ(PrizeWheel::Pick(entries, 99), 7);
    EXPECT_EQ(PrizeWheel::Pick(entries, 100), 0);
}

TEST(PrizeWheel, ThePickAndTheStopAngleAgreeOnEverySegment) {
    for (int k = 0; k < 8; ++k)
        for (float r = 5; r < 40; r += 0.25f) {
            float end = PrizeWheel::EndAngleFor(k, r);
            EXPECT_LE(end, -720) << k << " " << r;
            EXPECT_GT(end, -1080) << k << " " << r;
            EXPECT_EQ(PrizeWheel::SegmentAt(end), k) << "offset " << r;
        }
    float end = PrizeWheel::EndAngleFor(3, 5);
    EXPECT_GT(end, -720 - 220);
    EXPECT_LE(end, -720 - 185);
}

TEST(PrizeWheel, StoredStopAngleAndGoldPictures) {
    EXPECT_FLOAT_EQ(PrizeWheel::StoredEndAngle(400), -760);
    EXPECT_FLOAT_EQ(PrizeWheel::StoredEndAngle(-30), -750);
    struct Case { int amount; int tier; };
    for (Case c : {Case{25, 0}, Case{26, 1}, Case{50, 1}, Case{51, 2}, Case{100, 2}, Case{101, 3}, Case{200, 3},
                   Case{201, 0}})
        EXPECT_EQ(PrizeWheel::GoldTier(c.amount), c.tier) << c.amount;
}

TEST(PrizeWheel, TheLayoutPlacesEveryPrizeOnceAndNeverKindSix) {
    platform::SystemRandom random(7);
    auto below = [&](int n) { return random.Next(n); };
    for (int kind = 0; kind < 4; ++kind) {
        std::vector<PrizeEntry> pool = PrizeWheel::BuiltInPool(kind);
        PrizeWheel::Layout layout = PrizeWheel::InitialLayout();
        PrizeWheel::LayOut(pool, layout, below);
        std::vector<PrizeEntry> placed(layout.begin(), layout.end());
        auto key = [](const PrizeEntry& e) { return std::tuple(e.kind, e.amount, e.weight); };
        std::sort(pool.begin(), pool.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
        std::sort(placed.begin(), placed.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
        EXPECT_EQ(placed, pool) << "pool " << kind;
    }
    // A kind-6 entry is not placed: its segment keeps the previous prize.
    PrizeWheel::Layout layout = PrizeWheel::InitialLayout();
    std::vector<PrizeEntry> pool = PrizeWheel::InitialPool();
    pool[7] = {6, 1, 5};
    PrizeWheel::LayOut(pool, layout, below);
    EXPECT_EQ(std::count_if(layout.begin(), layout.end(), [](auto& e) { return e.kind == 6; }), 0);
    EXPECT_TRUE(PrizeWheel::BuiltInPool(5).empty());
}

}  // namespace
}  // namespace Pellora
