#pragma once

namespace Pellora {

// Makes the framework's template components usable under their class names: the info panel,
// the placeholder panel, popups and screens, pools; and installs what the shared rules ask of the
// framework (the "ad not loaded" toast). Called once at start by the app and tests.
void RegisterFrameworkComponents();

}  // namespace Pellora
