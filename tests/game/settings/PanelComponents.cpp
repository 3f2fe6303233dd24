#include "game/board/BoardComponents.h"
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

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterEngineComponents();
    RegisterIngameComponents();
    RegisterMapComponents();
    RegisterRewardsComponents();
    RegisterDailyComponents();
    RegisterEventsComponents();
    RegisterSettingsComponents();
}

}  // namespace Pellora::test
