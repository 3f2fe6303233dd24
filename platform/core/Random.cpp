/*
 * Produces two unrelated kinds of pseudo-random sequence. RandomStream shifts a four-word state
 * one step per draw and derives its ranges, floats and disc points from that step; Random shares
 * one such stream. SystemRandom keeps a table of 55 numbers and subtracts one entry from another
 * for each sample. In both, the number and order of draws are part of the result, so an added or
 * removed draw changes everything that follows for a given seed.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// No seed can give the all-zero state that SetState refuses: when s0 is 0, s1 becomes 1.
RandomStream::State Seeded(int seed) {
    RandomStream::State s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

// C# int arithmetic is unchecked: it wraps. The seed mixing relies on that for large seeds.
int Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

constexpr int MBIG = std::numeric_limits<int>::max();
constexpr int MSEED = 161803398;

}  // namespace

RandomStream Random::shared_{0};

void RandomStream::InitState(int seed) { state_ = Seeded(seed); }

void RandomStream::SetState(State state) {
    if (state.s0 == 0 && state.s1 == 0 && state.s2 == 0 && state.s3 == 0) {
        Log::Warning("Random::SetState: all-zero state refused");
        return;
    }
    state_ = state;
}

uint32_t RandomStream::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Unsigned arithmetic keeps negative bounds correct: for Range(-5, 5) the span is 10, and a
    // raw draw of 23 leaves 3, giving -2.
    uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);  // fits even for the full int range
    return static_cast<int>(static_cast<uint32_t>(min) + NextUInt() % span);
}

float RandomStream::Range(float min, float max) { return std::lerp(min, max, value()); }

// The low 23 bits are divided by their own largest value, 8388607, so a draw with all of them set
// gives exactly 1.
float RandomStream::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

Vector2 RandomStream::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the root evens out the density: a draw of 0.25
    // gives radius 0.5, which encloses a quarter of the disc.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

SystemRandom::SystemRandom() {
    std::random_device device;
    Seed(static_cast<int>(device() & 0x7FFFFFFFu));
}

SystemRandom::SystemRandom(int seed) { Seed(seed); }

void SystemRandom::Seed(int seed) {
    // The absolute value of the smallest int does not fit in an int, so MBIG stands in for it. A
    // seed and its negative give the same sequence.
    int subtraction = seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed);
    int mj = MSEED - subtraction;
    seedArray_[55] = mj;
    int mk = 1;
    int ii = 0;
    for (int i = 1; i < 55; ++i) {
        // Steps of 21 modulo 55 (21, 42, 8, ...) reach each slot from 1 to 54 once. Slot 55 was
        // filled above and slot 0 stays unused.
        if ((ii += 21) >= 55) ii -= 55;
        seedArray_[ii] = mk;
        mk = Wrap(int64_t(mj) - mk);
        if (mk < 0) mk = Wrap(int64_t(mk) + MBIG);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int n = i + 30;
            if (n >= 55) n -= 55;
            seedArray_[i] = Wrap(int64_t(seedArray_[i]) - seedArray_[1 + n]);
            if (seedArray_[i] < 0) seedArray_[i] = Wrap(int64_t(seedArray_[i]) + MBIG);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int SystemRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int r = Wrap(int64_t(seedArray_[inext_]) - seedArray_[inextp_]);
    // MBIG itself is lowered by one so that Sample() stays below 1.
    if (r == MBIG) --r;
    if (r < 0) r = Wrap(int64_t(r) + MBIG);
    seedArray_[inext_] = r;
    return r;
}

double SystemRandom::SampleForLargeRange() {
    int result = InternalSample();
    // The second draw only picks the sign; adding two draws would skew the distribution.
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    // Shifts the signed sample to 0..2*MBIG-2; dividing by 2*MBIG-1 then keeps the result below 1.
    d += MBIG - 1;
    d /= 2.0 * static_cast<unsigned>(MBIG) - 1;
    return d;
}

int SystemRandom::Next() { return InternalSample(); }

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) {
        Log::Warning("SystemRandom::Next(" + std::to_string(maxValue) + "): negative maximum, returning 0");
        return 0;
    }
    return static_cast<int>(Sample() * maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        Log::Warning("SystemRandom::Next(" + std::to_string(minValue) + ", " + std::to_string(maxValue) +
                     "): minimum above maximum, returning the minimum");
        return minValue;
    }
    int64_t range = int64_t(maxValue) - minValue;
    // A range that fits in an int costs one draw, even when both bounds are equal; a wider one,
    // such as -2000000000 to 2000000000, costs two.
    if (range <= MBIG) return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
    // The scaled value may exceed int, so the minimum is added in 64 bits before narrowing.
    return static_cast<int>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SystemRandom::NextDouble() { return Sample(); }

}  // namespace platform
