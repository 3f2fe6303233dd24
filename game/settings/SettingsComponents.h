#pragma once

namespace Pellora {

// Makes the settings, account and dialog components usable in templates under their class names.
void RegisterSettingsComponents();

}  // namespace Pellora
