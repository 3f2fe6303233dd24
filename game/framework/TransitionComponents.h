#pragma once

namespace Pellora {

// Makes the scene transitions and the waiting overlay usable in templates: LoadingVFX, Loading,
// LoadingPanel and LoaderCallback. Call once at start; calling again changes nothing.
void RegisterTransitionComponents();

}  // namespace Pellora
