#pragma once

namespace Pellora {

// Makes the start-up and level-map components usable in templates under their class names.
void RegisterMapComponents();

}  // namespace Pellora
