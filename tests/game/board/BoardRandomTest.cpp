// The shared random draws: the weighted colour pick with bans, and "another entry".
#include <gtest/gtest.h>

#include <set>

#include "game/board/BoardRandom.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace Pellora;

TEST(BoardRandom, WeightedColourDrawRespectsBans) {
    platform::Random::InitState(4242);
    struct Case { int n, banChance, banCount; std::set<int> allowed; };
    // A 100% ban on the last two of five colours leaves weights 100, 100, 100, 0, 0, so 3 and 4
    // must not turn up. At 99% the last of three keeps weight 1 in 201, about 10 hits in 2000
    // draws, enough to be seen.
    for (const auto& c : {Case{5, 100, 2, {0, 1, 2}}, Case{5, 0, 1, {0, 1, 2, 3, 4}}, Case{3, 99, 1, {0, 1, 2}},
                          Case{1, 60, 1, {0}}}) {
        SCOPED_TRACE(testing::Message() << c.n << " colours, ban " << c.banChance << "% x" << c.banCount);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(BoardRandom::WeightedColorIndex(c.n, c.banChance, c.banCount));
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST(BoardRandom, BannedLastColourIsRarer) {
    platform::Random::InitState(7);
    int last = 0;
    const int draws = 20000;
    // The bool from the comparison counts as 0 or 1, so last is the number of times index 3 came
    // up.
    for (int i = 0; i < draws; ++i) last += BoardRandom::WeightedColorIndex(4, 80, 1) == 3;
    // weights 100, 100, 100, 20: the last colour comes up 20 / 320 of the time
    EXPECT_NEAR(last / double(draws), 20.0 / 320.0, 0.01);
}

TEST(BoardRandom, EveryColourBannedStillDraws) {
    platform::LogCapture log;
    platform::Random::InitState(1);
    std::set<int> seen;
    // Three bans at 100% leave no weight at all; the draw then falls back to all three colours and
    // logs it.
    for (int i = 0; i < 500; ++i) seen.insert(BoardRandom::WeightedColorIndex(3, 100, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(log.Contains("every level colour is banned"));
    EXPECT_EQ(BoardRandom::WeightedColorIndex(0, 0, 0), -1);
}

TEST(BoardRandom, OtherIndexIsAlwaysAnother) {
    platform::Random::InitState(99);
    // With one entry or none there is no other to give, and the result is 0.
    EXPECT_EQ(BoardRandom::OtherIndex(0, 1), 0);
    EXPECT_EQ(BoardRandom::OtherIndex(0, 0), 0);
    for (int i = 0; i < 50; ++i) {
        // With two entries the other one is also the one before it, so that exclusion has to give
        // way here.
        EXPECT_EQ(BoardRandom::OtherIndex(0, 2), 1);
        EXPECT_EQ(BoardRandom::OtherIndex(1, 2), 0);
    }
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(BoardRandom::OtherIndex(2, 5));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 0}));  // never 2 itself, never 1 (the one before it)
}
