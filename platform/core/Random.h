#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// The one shared generator (xorshift128). Main thread only. Until someone calls
// InitState it runs from a fixed seed; the App seeds it from the clock at start-up, and tests
// seed it themselves.
class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State GetState();
    static void SetState(State state);  // an all-zero state would stick at zero: it is refused

    // min + next % (max - min): max is excluded; max <= min gives min without drawing.
    static int Range(int min, int max);
    // Both ends can come out.
    static float Range(float min, float max);
    static float value();                // [0, 1], both ends included
    static Vector2 insideUnitCircle();   // uniform over the disc; uses two draws
    static uint32_t NextUInt();          // the raw generator step

private:
    static State state_;
};

// .NET's System.Random(seed): the same sequence for the same seed (Knuth's subtractive
// generator), so a seeded draw gives the same choices on every run and machine. Bad arguments
// log a warning and return the value noted beside each call instead of throwing.
class SystemRandom {
public:
    SystemRandom();  // seeded from std::random_device
    explicit SystemRandom(int seed);

    int Next();                      // [0, int max)
    int Next(int maxValue);          // [0, maxValue); negative max: 0
    int Next(int minValue, int maxValue);  // [min, max); min > max: min
    double NextDouble();             // [0, 1)

private:
    void Seed(int seed);
    int InternalSample();
    double Sample() { return InternalSample() * (1.0 / 2147483647.0); }
    double SampleForLargeRange();

    int seedArray_[56] = {};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace platform
