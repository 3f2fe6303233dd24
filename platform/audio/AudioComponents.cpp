/*
 * Binds the two audio component types to the names that templates use for them.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace platform
