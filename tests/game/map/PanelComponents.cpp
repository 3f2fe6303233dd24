#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora::test {

namespace {
// The home shell's shop page is the shop's own panel, a folder above the map: the map's tests
// build the page's objects with a plain component in the panel's place.
class ShopPageStandIn final : public platform::Component {};
}  // namespace

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
    platform::ComponentRegistry::Register<ShopPageStandIn>("ShopPanel");
    platform::ComponentRegistry::Register<ShopPageStandIn>("ShopPanel_Free");
}

}  // namespace Pellora::test
