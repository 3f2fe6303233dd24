#include "game/events/EventsComponents.h"

#include "game/events/InstanceZonesManager.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterEventsComponents() {
    platform::ComponentRegistry::Register<InstanceZonesManager>("InstanceZonesManager");
}

}  // namespace Pellora
