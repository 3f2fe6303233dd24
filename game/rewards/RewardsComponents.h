#pragma once

namespace Pellora {

// Makes the reward and inventory components usable in templates under their class names.
void RegisterRewardsComponents();

}  // namespace Pellora
