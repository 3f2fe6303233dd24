#pragma once

namespace Pellora {

// Makes the framework's template components usable under their class names: the info panel,
// the placeholder panel, popups and screens, pools. Called once at start by the app and tests.
void RegisterFrameworkComponents();

}  // namespace Pellora
