#pragma once

namespace Pellora {

// Makes the level screen's components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterIngameComponents();

// The lower folders' components and this one's, in folder order: all a level screen is built of.
void RegisterLevelScreenComponents();

}  // namespace Pellora
