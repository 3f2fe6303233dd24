#include "game/map/MapComponents.h"

#include "game/map/LogoPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterMapComponents() {
    platform::ComponentRegistry::Register<LogoPanel>("LogoPanel");
    platform::ComponentRegistry::Register<SelectLevelPanel>("SelectLevelPanel");
    platform::ComponentRegistry::Register<NewSelectLevelPanel>("NewSelectLevelPanel");
}

}  // namespace Pellora
