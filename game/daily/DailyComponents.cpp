#include "game/daily/DailyComponents.h"

#include "game/daily/Sign2Panel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterDailyComponents() { platform::ComponentRegistry::Register<Sign2Panel>("Sign2Panel"); }

}  // namespace Pellora
