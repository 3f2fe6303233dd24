#pragma once

namespace Pellora {

// Makes the settings, account and dialog components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterSettingsComponents();

}  // namespace Pellora
