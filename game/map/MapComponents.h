#pragma once

namespace Pellora {

// Makes the start-up and level-map components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterMapComponents();
// Gives back boosters lent for a tutorial whenever a level's scene goes.
void InstallLevelEndHooks();

}  // namespace Pellora
