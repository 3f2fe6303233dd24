/*
 * Forwards the listener's static calls to the AudioSystem; without one, the getters return
 * unpaused and volume 1, and the setters do nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

bool AudioListener::pause() {
    auto* sys = AudioSystem::Find();
    return sys && sys->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (auto* sys = AudioSystem::Get()) sys->SetListenerPaused(paused);
}

float AudioListener::volume() {
    auto* sys = AudioSystem::Find();
    return sys ? sys->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (auto* sys = AudioSystem::Get()) sys->SetListenerVolume(volume);
}

}  // namespace platform
