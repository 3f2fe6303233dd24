/*
 * Pins the output of two generators: the shared Random, whose whole state can be read and set, and
 * SystemRandom, which must give .NET's numbers for the same seed. To reach rare values without
 * long loops, some tests build a state whose next raw output is chosen and check how value and
 * Range map it. Tests on the shared generator use a fixture that puts its state back afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// Undoes x ^ (x >> k) and x ^ (x << k), so a test can steer the generator to a chosen output.
uint32_t UnshiftRight(uint32_t y, int k) {
    // The top k bits of y are already those of x, and each pass makes k more correct. For k = 8
    // the right bits grow from 8 to 16, 24 and 32 in three passes; the loop does five, and the
    // extra ones change nothing.
    uint32_t x = y;
    for (int i = 0; i < 32 / k + 1; ++i) x = y ^ (x >> k);
    return x;
}
uint32_t UnshiftLeft(uint32_t y, int k) {
    // Works the same way from the low end: for k = 11, the low 11 bits start out right, then 22,
    // then all 32.
    uint32_t x = y;
    for (int i = 0; i < 32 / k + 1; ++i) x = y ^ (x << k);
    return x;
}

// A state whose next raw output is `output`.
Random::State StateYielding(uint32_t output) {
    // The next output depends on s0 and s3 only, so s3 is fixed here and s0 is solved for.
    Random::State s{0, 11, 22, 33};
    // The generator computes t = s0 ^ (s0 << 11) and returns s3 ^ (s3 >> 19) ^ t ^ (t >> 8). XOR
    // with the s3 terms leaves t ^ (t >> 8), and the two helpers then undo the shifts in reverse
    // order.
    uint32_t t = UnshiftRight(output ^ s.s3 ^ (s.s3 >> 19), 8);
    s.s0 = UnshiftLeft(t, 11);
    return s;
}

// Saves and restores the shared generator so tests do not leak seeds into each other.
class RandomShared : public testing::Test {
protected:
    void SetUp() override { saved_ = Random::GetState(); }
    void TearDown() override { Random::SetState(saved_); }
    Random::State saved_{};
};

}  // namespace

TEST_F(RandomShared, SeedingFollowsTheEngineRecurrence) {
    Random::InitState(0);
    // Each word is the previous one times 1812433253 plus 1, modulo 2^32, starting from the seed:
    // 0, 1, 1812433254, 1900727103.
    EXPECT_EQ(Random::GetState(), (Random::State{0u, 1u, 1812433254u, 1900727103u}));
    // With s0 at 0, t is 0 as well, so this is s3 ^ (s3 >> 19) = 1900727103 ^ 3625.
    EXPECT_EQ(Random::NextUInt(), 1900725526u);
    EXPECT_EQ(Random::NextUInt(), 1900725046u);
    EXPECT_EQ(Random::NextUInt(), 559298752u);
}

TEST_F(RandomShared, SameSeedSameSequenceAndStateRestores) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    Random::InitState(7);
    Random::State mark = Random::GetState();
    float a = Random::value();
    Random::SetState(mark);
    EXPECT_EQ(Random::value(), a);
    // Taken again because value() has moved the state on since the last mark; the refused SetState
    // must leave this one in place.
    mark = Random::GetState();

    LogCapture log;
    Random::SetState({0, 0, 0, 0});  // would stick at zero forever
    EXPECT_EQ(Random::GetState(), mark);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RandomShared, IntRangeExcludesMax) {
    Random::InitState(1);
    // An empty or reversed range returns min.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
        ASSERT_EQ(Random::Range(9, 10), 9);
    }
    EXPECT_EQ(seen.size(), 6u);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(INT_MIN, INT_MAX);  // the span does not fit an int
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
    // min + next % span, with the span taken in unsigned arithmetic.
    Random::SetState(StateYielding(4000000000u));
    // The span is 0xFFFFFFFF, so the remainder stays 4000000000. Adding 2147483648 wraps modulo
    // 2^32 to 1852516352, which fits an int.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), static_cast<int>(static_cast<uint32_t>(INT_MIN) + 4000000000u % 0xFFFFFFFFu));
    Random::SetState(StateYielding(17));
    // 17 % 5 is 2, and 10 + 2 is 12.
    EXPECT_EQ(Random::Range(10, 15), 12);
}

TEST_F(RandomShared, FloatsIncludeBothEnds) {
    // value() depends on the low 23 bits alone: all of them set gives exactly 1, and none set
    // gives 0, whatever the high bits hold.
    Random::SetState(StateYielding(0x7FFFFF));
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState(StateYielding(0xFF800000u));  // only the high bits set
    EXPECT_EQ(Random::value(), 0.0f);
    Random::SetState(StateYielding(0x7FFFFF));
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
    Random::SetState(StateYielding(0));
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);

    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(-1.5f, 4.0f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 4.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST_F(RandomShared, InsideUnitCircleFillsTheDisc) {
    Random::InitState(9);
    int inner = 0, outer = 0, left = 0;
    for (int i = 0; i < 2000; ++i) {
        Vector2 p = Random::insideUnitCircle();
        // The small margin allows for float rounding in points on the rim.
        ASSERT_LE(p.magnitude(), 1.0f + 1e-6f);
        inner += p.magnitude() < 0.5f;
        outer += p.magnitude() > 0.9f;
        left += p.x < 0;
    }
    // Uniform over area: a quarter within radius 0.5, a fifth beyond 0.9, half on the left.
    EXPECT_NEAR(inner, 500, 100);
    // The area beyond radius 0.9 is 1 - 0.81 = 0.19 of the disc, or 380 of 2000 points.
    EXPECT_NEAR(outer, 380, 100);
    EXPECT_NEAR(left, 1000, 150);
}

// Values printed by .NET's new Random(seed).
TEST(RandomSystem, MatchesDotNetSequences) {
    SystemRandom zero(0);
    for (int expected : {1559595546, 1755192844, 1649316166, 1198642031, 442452829}) EXPECT_EQ(zero.Next(), expected);
    EXPECT_EQ(SystemRandom(1).Next(), 534011718);
    EXPECT_EQ(SystemRandom(42).Next(), 1434747710);
    // The same first draw as above, 1559595546, divided by 2147483647.
    EXPECT_DOUBLE_EQ(SystemRandom(0).NextDouble(), 0.7262432699679598);
}

TEST(RandomSystem, SeedsAndRanges) {
    auto firstFive = [](int seed) {
        SystemRandom r(seed);
        std::vector<int> v;
        for (int i = 0; i < 5; ++i) v.push_back(r.Next());
        return v;
    };
    EXPECT_EQ(firstFive(-5), firstFive(5));  // the sign of the seed is dropped
    // INT_MIN has no positive counterpart in an int, so it shares the sequence of INT_MAX.
    EXPECT_EQ(firstFive(INT_MIN), firstFive(INT_MAX));
    EXPECT_EQ(firstFive(77), firstFive(77));

    SystemRandom r(2024);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        int a = r.Next(10);
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 10);
        int b = r.Next(-10, 10);
        ASSERT_GE(b, -10);
        ASSERT_LT(b, 10);
        int c = r.Next(INT_MIN, INT_MAX);  // wider than an int: the two-draw branch
        ASSERT_LT(c, INT_MAX);
        // Hits in both outer quarters of the int range show that the wide draw is not confined to
        // one part of it.
        low |= c < INT_MIN / 2;
        high |= c > INT_MAX / 2;
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(5, 5), 5);
}

TEST(RandomSystem, BadArgumentsWarnInsteadOfThrowing) {
    SystemRandom r(1);
    LogCapture log;
    // A negative bound gives 0 and a reversed range gives min, with one warning each.
    EXPECT_EQ(r.Next(-1), 0);
    EXPECT_EQ(r.Next(5, 3), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}
