#pragma once

namespace Pellora {

// Makes the turn engine's components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterEngineComponents();

}  // namespace Pellora
