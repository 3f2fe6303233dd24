#include "game/map/MapComponents.h"

#include "game/map/EnterSelectLevelTracking.h"
#include "game/map/InitManager.h"
#include "game/map/LevelAvatar.h"
#include "game/map/LocalizedText.h"
#include "game/map/LogoPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterMapComponents() {
    platform::ComponentRegistry::Register<LogoPanel>("LogoPanel");
    platform::ComponentRegistry::Register<InitManager>("InitManager");
    platform::ComponentRegistry::Register<LevelAvatar>("LevelAvatar");
    platform::ComponentRegistry::Register<EnterSelectLevelTracking>("EnterSelectLevelTracking");
    platform::ComponentRegistry::Register<LocalizedText>("LocalizedText");
    platform::ComponentRegistry::Register<SelectLevelPanel>("SelectLevelPanel");
    platform::ComponentRegistry::Register<NewSelectLevelPanel>("NewSelectLevelPanel");
}

}  // namespace Pellora
