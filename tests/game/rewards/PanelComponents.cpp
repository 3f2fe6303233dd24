/*
 * Registers the level screen's components and the rewards components in one call.
 */
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/rewards/RewardsComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterRewardsComponents();
}

}  // namespace Pellora::test
