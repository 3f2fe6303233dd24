#include "game/rewards/RewardsComponents.h"

#include "game/rewards/RewardPanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterRewardsComponents() { platform::ComponentRegistry::Register<RewardPanel>("RewardPanel"); }

}  // namespace Pellora
