#include "game/settings/SettingsComponents.h"

#include "game/settings/DebugPanel.h"
#include "game/settings/SetPanel.h"
#include "game/settings/SurePanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterSettingsComponents() {
    platform::ComponentRegistry::Register<SurePanel>("SurePanel");
    platform::ComponentRegistry::Register<SetPanel>("SetPanel");
    platform::ComponentRegistry::Register<DebugPanel>("DebugPanel");
}

}  // namespace Pellora
