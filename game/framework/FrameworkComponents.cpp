#include "game/framework/FrameworkComponents.h"

#include "game/framework/AutoKillPooled.h"
#include "game/framework/BaseScreen.h"
#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/framework/Popup.h"
#include "game/framework/PooledObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterFrameworkComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<InfoShowPanel>("InfoShowPanel");
    ComponentRegistry::Register<PlaceholderPanel>("PlaceholderPanel");
    ComponentRegistry::Register<BaseScreen>("BaseScreen");
    ComponentRegistry::Register<Popup>("Popup");
    ComponentRegistry::Register<ObjectPool>("ObjectPool");
    ComponentRegistry::Register<PooledObject>("PooledObject");
    ComponentRegistry::Register<AutoKillPooled>("AutoKillPooled");
    RegisterFrameworkPeripheryComponents();
}

}  // namespace Pellora
