/*
 * Reads the frame clock kept in the Engine's TimeState and narrows it for callers; nothing is
 * cached here, so a call sees the current values.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

static Engine::TimeState& T() { return Engine::Get().time; }

float Time::deltaTime() { return static_cast<float>(T().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDelta); }
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::timeScale() { return T().scale; }
void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN, for which the comparison is false, is refused too.
    if (!(scale >= 0)) {
        Log::Warning("Time::SetTimeScale: refused a negative or invalid scale");
        return;
    }
    T().scale = scale;
}
int Time::frameCount() { return T().frame; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
// Subtracts before narrowing to float, which keeps a small difference precise when both times are
// large.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }

}  // namespace platform
