#pragma once

namespace Pellora {

// Makes the daily features' components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterDailyComponents();

}  // namespace Pellora
