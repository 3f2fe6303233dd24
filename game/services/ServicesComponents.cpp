/*
 * Registers the two panel components under the names templates use and installs the service ports,
 * so one start-up call does both.
 */
#include "game/services/ServicesComponents.h"

#include "game/services/AdLoadingPanel.h"
#include "game/services/NewUpdatePanel.h"
#include "game/services/ServicePorts.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterServicesComponents() {
    platform::ComponentRegistry::Register<AdLoadingPanel>("AdLoadingPanel");
    platform::ComponentRegistry::Register<NewUpdatePanel>("NewUpdatePanel");
    InstallServicePorts();
}

}  // namespace Pellora
