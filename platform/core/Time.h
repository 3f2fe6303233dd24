#pragma once
#include <cstdint>

namespace platform {

// Frame time as the game sees it. Scaled values follow timeScale; unscaled ones do not.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative is refused with a diagnostic
    static int frameCount();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
};

}  // namespace platform
