#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/rewards/RewardsComponents.h"
#include "game/shop/ShopComponents.h"
#include "platform/resources/ComponentRegistry.h"
#include "ShopTestSupport.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterRewardsComponents();
    RegisterShopComponents();
    platform::ComponentRegistry::Register<RecordingRewardPanel>("RewardPanel");
}

}  // namespace Pellora::test
