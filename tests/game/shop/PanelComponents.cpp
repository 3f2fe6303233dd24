#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/map/TaskBoardPort.h"
#include "game/rewards/RewardsComponents.h"
#include "game/shop/ShopComponents.h"
#include "platform/resources/ComponentRegistry.h"
#include "ShopTestSupport.h"

namespace Pellora::test {

namespace {
// The task board lives above the shop; on the map here it never has anything to show.
class NoNewTaskProgress final : public TaskBoardPort {
    bool HasNewProgress() override { return false; }
};
}  // namespace

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    // The map, whose greetings the shop's panels take part in.
    RegisterMapComponents();
    static NoNewTaskProgress taskBoard;
    TaskBoardPortSlot().Install(taskBoard);
    RegisterRewardsComponents();
    RegisterShopComponents();
    platform::ComponentRegistry::Register<RecordingRewardPanel>("RewardPanel");
}

}  // namespace Pellora::test
