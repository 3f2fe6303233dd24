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
#include "platform/core/Scene.h"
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

    // The notices of the store (damaged; not saving this run), over the map or a level with no
    // popup open: the logo's art, or a popup opened after, would cover them, so they wait (the
    // event comes again a second later). Each stays due until shown. One subscription per App: the
    // events outlive it.
    auto notice = [](platform::Event<>& event, InfoKind kind, void (*shown)()) {
        static int handlers[2] = {0, 0};
        int& handler = handlers[kind == InfoKind::StoreDamaged ? 0 : 1];
        if (handler != 0) return;
        handler = event.Add([kind, shown] {
            platform::Scene* scene = platform::SceneManager::GetActiveScene();
            if (!scene || scene->name() == "Logo") return;
            BaseUIPanel* panels = BaseUIPanel::Alive();
            if (!panels) return;
            for (const auto& [id, root] : panels->OpenPanels())
                if (id != PanelId::InfoShowPanel) return;
            platform::Transform* t = panels->LoadPref(PanelId::InfoShowPanel);
            auto* info = t ? t->gameObject()->GetComponent<InfoShowPanel>() : nullptr;
            if (!info) return;
            info->ShowText(kind, true, 4.0f);
            shown();
        });
        SingletonLifetime::ResetAtAppEnd(&handler, [&event, &handler] {
            event.Remove(handler);
            handler = 0;
        });
    };
    notice(PlayerDataManager::StoreDamaged(), InfoKind::StoreDamaged, &PlayerDataManager::StoreDamageNoticeShown);
    notice(PlayerDataManager::StoreNotSaving(), InfoKind::StoreNotSaving, &PlayerDataManager::StoreNotSavingNoticeShown);

    static InfoToastAdNotice adNotice;
    AdNoticePortSlot().Install(adNotice);
}

}  // namespace Pellora
