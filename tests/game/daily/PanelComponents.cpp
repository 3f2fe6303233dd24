/*
 * Joins the level screen, map, rewards and daily registrations behind one call, so a caller needs
 * a single setup step.
 */
#include "game/daily/DailyComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/rewards/RewardsComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterDailyComponents();
}

}  // namespace Pellora::test
