/*
 * Runs the registration of each feature folder in a fixed sequence and installs the panel
 * manager's steps last. main calls it after constructing the App and before loading the first
 * scene.
 */
#include "app/GameRegistration.h"

#include "game/daily/DailyComponents.h"
#include "game/events/EventsComponents.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/rewards/RewardsComponents.h"
#include "game/services/PanelManagerSteps.h"
#include "game/shop/ShopComponents.h"
#include "game/settings/SettingsComponents.h"

namespace Pellora {

void RegisterGame() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterShopComponents();
    RegisterDailyComponents();
    RegisterEventsComponents();
    RegisterSettingsComponents();
    PanelManagerSteps::Install();
}

}  // namespace Pellora
