// The lottery wheel's prize rows: drawn arrangements over many seeds, the stored text and what a
// damaged one reads as, every sector's stop angle reading back as that sector, the weighted pick,
// the weight correction after a hammer win and the names prizes are reported under.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/daily/TurntableRewards.h"
#include "platform/core/Random.h"

namespace Pellora {
namespace {

// Runs the draw under 300 fixed seeds, so a failure names its seed through SCOPED_TRACE and can be
// repeated by that seed alone.
TEST(TurntableRewards, DrawnArrangementsAddUpToAHundredWithTheirRowsInPlace) {
    for (int seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        std::vector<PrizeEntry> pool = TurntableRewards::RewardPool();
        // The first four pool entries get fresh amounts for each seed. The checks on the even rows
        // below expect 10 to 50, so they rely on the upper end 51 being left out.
        for (size_t i = 0; i < 4; ++i) pool[i].amount = platform::Random::Range(10, 51);
        std::vector<PrizeEntry> rows = TurntableRewards::NewRewardData_Ad(pool);
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(TurntableRewards::TotalWeight(rows), 100);
        std::set<int> fragments, boosters;
        int hammerFragments = 0, lives = 0;
        for (int i = 0; i < 8; ++i) {
            const PrizeEntry& row = rows[static_cast<size_t>(i)];
            // Even sectors hold fragments of kinds 11 to 14. The four odd ones share two boosters,
            // one row of kind 15 and one of kind 17, in no fixed order.
            if (i % 2 == 0) {
                EXPECT_GE(row.kind, 11);
                EXPECT_LE(row.kind, 14);
                fragments.insert(row.kind);
                EXPECT_GE(row.amount, 10);
                EXPECT_LE(row.amount, 50);
            } else if (row.kind == 15) {
                ++hammerFragments;
            } else if (row.kind == 17) {
                ++lives;
                EXPECT_EQ(row.weight, 0) << "shown, never won";
            } else {
                EXPECT_GE(row.kind, 1);
                EXPECT_LE(row.kind, 4);
                boosters.insert(row.kind);
            }
            if (row.kind == 11) {
                EXPECT_GE(row.weight, 28);
                EXPECT_LE(row.weight, 38);
            }
            EXPECT_NE(row.kind, 6) << "a drawn wheel has no hammer";
        }
        // The sets drop duplicates, so four entries from four even rows mean that kinds 11 to 14
        // each came up exactly once, and two entries mean that the two boosters differ.
        EXPECT_EQ(fragments.size(), 4u);
        EXPECT_EQ(boosters.size(), 2u);
        EXPECT_EQ(hammerFragments, 1);
        EXPECT_EQ(lives, 1);
    }
}

TEST(TurntableRewards, StoredTextRoundTripsAndADamagedOneReadsAsNothing) {
    // Each row is kind, amount, weight. The weights add up to 100: 33 + 5 + 20 + 2 + 15 + 0 + 15 +
    // 10.
    const std::string text = "11,37,33;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1,10";
    std::vector<PrizeEntry> rows;
    ASSERT_TRUE(TurntableRewards::FromText(text, rows));
    EXPECT_EQ(rows[0], (PrizeEntry{11, 37, 33}));
    EXPECT_EQ(rows[7], (PrizeEntry{4, 1, 10}));
    EXPECT_EQ(TurntableRewards::ToText(rows), text);
    const std::vector<PrizeEntry> kept = rows;
    // In order: empty text, one row, seven rows, nine rows, a last row without its weight, a
    // weight that is no number, a negative weight and one too large for a 32-bit int.
    for (const char* bad : {"", "11,37,33", "11,37,33;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15",
                            "11,37,33;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1,10;1,1,1",
                            "11,37,33;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1", "11,37,x;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1,10",
                            "11,37,-3;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1,10",
                            "11,37,99999999999;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1,10"}) {
        EXPECT_FALSE(TurntableRewards::FromText(bad, rows)) << bad;
        // FromText must fill its output only once the whole text has parsed. The bad field often
        // comes after good ones, and a caller keeps its old rows on failure.
        EXPECT_EQ(rows, kept) << "rows untouched by " << bad;
    }
    // The lookup works on the raw text and, unlike FromText, takes fewer than eight rows. It
    // compares the whole kind, so 16 is not mistaken for 6.
    EXPECT_EQ(TurntableRewards::HammerSector(text), -1);
    EXPECT_EQ(TurntableRewards::HammerSector("6,1,2;2,1,5;6,1,3;1,1,1"), 2) << "the last one";
    EXPECT_EQ(TurntableRewards::HammerSector("16,1,2;2,1,5"), -1);
}

TEST(TurntableRewards, EverySectorsStopAngleReadsBackAsThatSector) {
    // Eight sectors take 45 degrees each, and the offset r stays 5 degrees clear of both borders.
    // The limits are four full turns plus the rest: -1440 - 5 = -1445 and -1440 - (7 * 45 + 40) =
    // -1795. Steps of 0.25 are exact in a float, so the loop does reach 40.
    for (int k = 0; k < 8; ++k)
        for (float r = 5; r <= 40; r += 0.25f) {
            float end = TurntableRewards::EndAngleFor(k, r);
            EXPECT_LE(end, -1445) << k << " " << r;
            EXPECT_GE(end, -1795) << k << " " << r;
            EXPECT_EQ(TurntableRewards::SectorAt(end), k) << "offset " << r;
        }
}

TEST(TurntableRewards, ThePickFollowsTheWeights) {
    std::vector<PrizeEntry> rows;
    ASSERT_TRUE(TurntableRewards::FromText("11,37,33;2,1,5;14,20,20;15,1,2;13,44,15;17,1,0;12,10,15;4,1,10", rows));
    platform::Random::InitState(7);
    std::map<int, int> hits;
    const int n = 20000;
    // The second argument matches the sum of the row weights, so each weight reads directly as a
    // percentage.
    for (int i = 0; i < n; ++i) ++hits[TurntableRewards::rand(rows, 100)];
    // operator[] adds a missing key with 0, so a sector that was never hit still compares cleanly
    // here and below.
    EXPECT_EQ(hits[5], 0) << "weight 0 is never won";
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(hits[i] / static_cast<double>(n), rows[static_cast<size_t>(i)].weight / 100.0, 0.015) << "sector " << i;
}

TEST(TurntableRewards, AHammerWinMakesTheHammerRareAndKeepsTheTotal) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The hammer row, kind 6, drops to weight 2 and the filler gets 100 minus the rest. First
    // case: 100 - (2 + 10 + 5 + 15 + 0 + 15 + 5) = 48. Second: 100 - (30 + 2 + 5 + 10 + 15 + 0 +
    // 15 + 5) = 18. Third: 100 - 97 = 3, raised to 10.
    const Case cases[] = {
        // the last gold-25 row takes up the rest
        {"6,1,40;0,25,10;2,1,5;0,25,10;13,44,15;17,1,0;12,10,15;4,1,5", "6,1,2;0,25,10;2,1,5;0,25,48;13,44,15;17,1,0;12,10,15;4,1,5"},
        // no gold-25 row: row 0 is the filler, its old weight counted among the others
        {"11,30,30;6,1,40;2,1,5;0,50,10;13,44,15;17,1,0;12,10,15;4,1,5", "11,30,18;6,1,2;2,1,5;0,50,10;13,44,15;17,1,0;12,10,15;4,1,5"},
        // never below 10
        {"6,1,40;0,25,10;2,1,50;1,1,10;13,44,15;17,1,0;12,10,15;4,1,5", "6,1,2;0,25,10;2,1,50;1,1,10;13,44,15;17,1,0;12,10,15;4,1,5"},
    };
    for (const Case& c : cases) {
        std::vector<PrizeEntry> rows;
        ASSERT_TRUE(TurntableRewards::FromText(c.before, rows));
        TurntableRewards::UpdateRewardData(rows);
        EXPECT_EQ(TurntableRewards::ToText(rows), c.after) << c.before;
    }
}

TEST(TurntableRewards, PrizesAreReportedUnderTheirOwnNames) {
    const std::map<int, std::string> want = {
        {0, "Gold"},           {1, "Booster_Light"}, {2, "Booster_Thunder"}, {3, "Booster_Wind"},
        {4, "Booster_Fire"},   {6, "Hammer"},        {7, "Tickets"},         {11, "Fragment_light"},
        {12, "Fragment_mine"}, {13, "Fragment_wind"}, {14, "Fragment_fire"},  {15, "Fragment_hummer"},
        {17, "HP"},
    };
    // The labels are compared letter for letter, including their mixed capitals, so a changed
    // spelling fails here.
    for (const auto& [kind, label] : want) EXPECT_EQ(TurntableRewards::Label(kind), label) << kind;
}

}  // namespace
}  // namespace Pellora
