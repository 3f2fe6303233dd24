/*
 * Registers the panel tests' components by forwarding to the level screen's registration.
 */
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/IngameComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterLevelScreenComponents();
}

}  // namespace Pellora::test
