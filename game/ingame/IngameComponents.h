#pragma once

namespace Pellora {

// Makes the level screen's components usable in templates under their class names.
void RegisterIngameComponents();

}  // namespace Pellora
