#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// An xorshift128 generator. Main thread only. `Random` below is the engine's shared one; a system
// whose draws must neither disturb nor follow it (the meta game's rewards and picks, say) keeps a
// stream of its own.
class RandomStream {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    explicit RandomStream(int seed = 0) { InitState(seed); }
    void InitState(int seed);
    State GetState() const { return state_; }
    void SetState(State state);  // an all-zero state would stick at zero: it is refused

    // min + next % (max - min): max is excluded; max <= min gives min without drawing.
    int Range(int min, int max);
    // Both ends can come out.
    float Range(float min, float max);
    float value();                // [0, 1], both ends included
    Vector2 insideUnitCircle();   // uniform over the disc; uses two draws
    uint32_t NextUInt();          // the raw generator step

private:
    State state_{};
};

// The one shared generator. Until someone calls InitState it runs from a fixed seed; the App
// seeds it from the clock (or --seed) at start-up, and tests seed it themselves.
class Random {
public:
    using State = RandomStream::State;

    static void InitState(int seed) { shared_.InitState(seed); }
    static State GetState() { return shared_.GetState(); }
    static void SetState(State state) { shared_.SetState(state); }

    static int Range(int min, int max) { return shared_.Range(min, max); }
    static float Range(float min, float max) { return shared_.Range(min, max); }
    static float value() { return shared_.value(); }
    static Vector2 insideUnitCircle() { return shared_.insideUnitCircle(); }
    static uint32_t NextUInt() { return shared_.NextUInt(); }

private:
    static RandomStream shared_;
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
