#pragma once

namespace platform {

// Makes AudioSource and AudioListener usable in templates. Call once at start.
void RegisterAudioComponents();

}  // namespace platform
