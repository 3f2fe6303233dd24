#pragma once
// The one generator of the meta game's draws: rewards and boxes, wheels, tasks, avatars, offers,
// user groups. It is seeded once, at start-up, from the engine's generator (which the program
// seeds from --seed or the clock), and never again: two draws in one clock tick differ, and a run
// with a given seed draws the same. A level's board keeps the engine's generator and its level
// seed, so no meta draw shifts the colours of a level, and no level shifts the meta draws.
#include <cstdint>

#include "platform/core/Random.h"

namespace Pellora {

class MetaRandom {
public:
    static void Seed(int seed) { stream_.InitState(seed); }
    // Integers from min up to max excluded (min when max <= min); floats with both ends.
    static int Range(int min, int max) { return stream_.Range(min, max); }
    static float Range(float min, float max) { return stream_.Range(min, max); }
    static platform::RandomStream::State GetState() { return stream_.GetState(); }

private:
    static inline platform::RandomStream stream_{0};
};

}  // namespace Pellora
