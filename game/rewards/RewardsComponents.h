#pragma once

namespace Pellora {

// Makes the reward and inventory components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterRewardsComponents();

}  // namespace Pellora
