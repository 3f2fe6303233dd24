#include "game/services/ServicesComponents.h"

#include "game/services/AdLoadingPanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterServicesComponents() { platform::ComponentRegistry::Register<AdLoadingPanel>("AdLoadingPanel"); }

}  // namespace Pellora
