/*
 * Gives panel tests a single call that registers the level screen, map, rewards, shop and events
 * components, so a test needn't register each group itself.
 */
#include "game/events/EventsComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/rewards/RewardsComponents.h"
#include "game/shop/ShopComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterShopComponents();
    RegisterEventsComponents();
}

}  // namespace Pellora::test
