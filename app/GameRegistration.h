#pragma once

namespace Pellora {

// Makes every game component usable in templates, installs every hook a lower folder declares for
// a higher one (each folder's registration installs its own), links the services the shared rules
// and the framework call, and subscribes the panel manager's background and country steps.
// Runs once the App exists.
void RegisterGame();

}  // namespace Pellora
