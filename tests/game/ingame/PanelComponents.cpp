#include "game/board/BoardComponents.h"
#include "game/engine/EngineComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/TransitionComponents.h"
#include "game/ingame/IngameComponents.h"
#include "game/services/ServicesComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterEngineComponents();
    RegisterIngameComponents();
}

}  // namespace Pellora::test
