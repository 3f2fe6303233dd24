#include "game/framework/PanelTestSupport.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "game/map/TaskBoardPort.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora::test {

namespace {
// The task board lives above the map; here it never has anything to show.
class NoNewTaskProgress final : public TaskBoardPort {
    bool HasNewProgress() override { return false; }
};
// The home shell's shop page is the shop's own panel, a folder above the map: the map's tests
// build the page's objects with a plain component in the panel's place.
class ShopPageStandIn final : public platform::Component {};
}  // namespace

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    static NoNewTaskProgress taskBoard;
    TaskBoardPortSlot().Install(taskBoard);
    platform::ComponentRegistry::Register<ShopPageStandIn>("ShopPanel");
    platform::ComponentRegistry::Register<ShopPageStandIn>("ShopPanel_Free");
    // The season pass and its unlock live above the map too: a plain closable panel stands in.
    platform::ComponentRegistry::Register<PlaceholderPanel>("SeasonPanel");
    platform::ComponentRegistry::Register<PlaceholderPanel>("SeasonPayUnlockPanel");
}

}  // namespace Pellora::test
