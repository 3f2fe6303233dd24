#include "game/engine/EngineComponents.h"

#include "game/engine/Falling.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterEngineComponents() {
    platform::ComponentRegistry::Register<InputDetector>("InputDetector");
    platform::ComponentRegistry::Register<GameLogic>("GameLogic");
    platform::ComponentRegistry::Register<GameScroll>("GameScroll");
    platform::ComponentRegistry::Register<Falling>("Falling");
    platform::ComponentRegistry::Register<PlayerBubblesSeam>("PlayerBubblesSeam");
}

}  // namespace Pellora
