/*
 * Registers the components that the panel tests need, by calling the registration functions of the
 * level screen, map, rewards, daily, events and settings in turn, so that one call covers them
 * all.
 */
#include "game/daily/DailyComponents.h"
#include "game/events/EventsComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/rewards/RewardsComponents.h"
#include "game/settings/SettingsComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterDailyComponents();
    RegisterEventsComponents();
    RegisterSettingsComponents();
}

}  // namespace Pellora::test
