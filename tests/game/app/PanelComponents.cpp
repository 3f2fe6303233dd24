/*
 * Gathers the component registration functions of the game's folders behind one call, framework
 * first and engine last.
 */
#include "game/daily/DailyComponents.h"
#include "game/engine/EngineComponents.h"
#include "game/events/EventsComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/TransitionComponents.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/rewards/RewardsComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/settings/SettingsComponents.h"
#include "game/shop/ShopComponents.h"

namespace Pellora::test {

// The list is kept by hand: a further folder needs both its include above and its call here, or
// this function leaves its components unregistered.
void RegisterAllPanelComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterIngameComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterShopComponents();
    RegisterDailyComponents();
    RegisterEventsComponents();
    RegisterSettingsComponents();
    RegisterEngineComponents();
}

}  // namespace Pellora::test
