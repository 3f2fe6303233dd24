#pragma once

namespace Pellora {

// Makes the daily features' components usable in templates under their class names.
void RegisterDailyComponents();

}  // namespace Pellora
