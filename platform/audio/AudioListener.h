#pragma once
#include "platform/core/Component.h"

namespace platform {

// The ear of the scene. Templates may carry one (on the camera); the global pause and volume
// are what the game uses: pausing holds every voice except those that ignore the listener.
// They belong to the current App and read as unpaused, full volume without one.
class AudioListener : public Component {
public:
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);  // 0..1, multiplies every source
};

}  // namespace platform
