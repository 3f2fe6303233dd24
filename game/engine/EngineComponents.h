#pragma once

namespace Pellora {

// Makes the turn engine's components usable in templates under their class names.
void RegisterEngineComponents();

}  // namespace Pellora
