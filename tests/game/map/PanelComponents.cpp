#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"
#include "game/map/MapComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
    RegisterMapComponents();
}

}  // namespace Pellora::test
