#include "game/framework/FrameworkComponents.h"

#include "game/base/ObjectPool.h"
#include "game/base/PooledObject.h"
#include "game/base/SingletonLifetime.h"
#include "game/data/AdNoticePort.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AutoKillPooled.h"
#include "game/framework/BaseScreen.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/BoxSkeleton.h"
#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/framework/Popup.h"
#include "game/framework/ScrollPageTool.h"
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
    ComponentRegistry::Register<BoxSkeleton>("BoxSkeleton");
    ComponentRegistry::Register<ObjectPool>("ObjectPool");
    ComponentRegistry::Register<PooledObject>("PooledObject");
    ComponentRegistry::Register<AutoKillPooled>("AutoKillPooled");
    ComponentRegistry::Register<ScrollPageTool>("ScrollPageTool");
    RegisterFrameworkPeripheryComponents();

    // The notice of a damaged store, over whatever screen is up; it stays due until shown. One
    // subscription per App: the event outlives it.
    static int damageHandler = 0;
    if (damageHandler == 0) {
        damageHandler = PlayerDataManager::StoreDamaged().Add([] {
            BaseUIPanel* panels = BaseUIPanel::Alive();
            platform::Transform* t = panels ? panels->LoadPref(PanelId::InfoShowPanel) : nullptr;
            auto* info = t ? t->gameObject()->GetComponent<InfoShowPanel>() : nullptr;
            if (!info) return;
            info->ShowText(InfoKind::StoreDamaged, true, 4.0f);
            PlayerDataManager::StoreDamageNoticeShown();
        });
        SingletonLifetime::ResetAtAppEnd(&damageHandler, [] {
            PlayerDataManager::StoreDamaged().Remove(damageHandler);
            damageHandler = 0;
        });
    }

    static InfoToastAdNotice adNotice;
    AdNoticePortSlot().Install(adNotice);
}

}  // namespace Pellora
