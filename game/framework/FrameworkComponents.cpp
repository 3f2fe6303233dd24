#include "game/framework/FrameworkComponents.h"

#include "game/base/ObjectPool.h"
#include "game/base/PooledObject.h"
#include "game/data/AdNoticePort.h"
#include "game/framework/AutoKillPooled.h"
#include "game/framework/BaseScreen.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/framework/Popup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
// The "ad not loaded" toast of the shared rules' ad glue.
class InfoToastAdNotice final : public AdNoticePort {
    void ShowAdNotLoaded() override {
        if (platform::Transform* t = BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel))
            if (auto* info = t->gameObject()->GetComponent<InfoShowPanel>()) info->ShowText(InfoKind::AdFail, true, 2.3f);
    }
};
}  // namespace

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

    static InfoToastAdNotice adNotice;
    AdNoticePortSlot().Install(adNotice);
}

}  // namespace Pellora
