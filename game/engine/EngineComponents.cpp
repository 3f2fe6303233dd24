#include "game/engine/EngineComponents.h"

#include "game/engine/InputDetector.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterEngineComponents() { platform::ComponentRegistry::Register<InputDetector>("InputDetector"); }

}  // namespace Pellora
