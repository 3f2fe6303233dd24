#pragma once

namespace Pellora {

// Makes the components of the services usable in templates (the ad loading
// overlay, the update dialog).
void RegisterServicesComponents();

}  // namespace Pellora
