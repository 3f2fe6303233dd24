#include "game/map/MapComponents.h"

#include "game/data/CommonScreenLinks.h"
#include "game/framework/PassMouseEvent.h"
#include "game/map/EnterSelectLevelTracking.h"
#include "game/map/InitManager.h"
#include "game/map/LevelAvatar.h"
#include "game/map/LocalizedText.h"
#include "game/map/LogoPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/OpenLevelPanel.h"
#include "game/map/RatePanel.h"
#include "game/map/ScrollList.h"
#include "game/map/ScrollPageTool.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/ServiceScreenLinks.h"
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
    platform::ComponentRegistry::Register<RatePanel>("RatePanel");
    platform::ComponentRegistry::Register<OpenLevelPanel>("OpenLevelPanel");
    platform::ComponentRegistry::Register<ScrollList>("ScrollList");
    platform::ComponentRegistry::Register<ScrollPageTool>("ScrollPageTool");

    CommonScreenLinks::Functions& rules = CommonScreenLinks::Get();
    rules.IsSelectLevelPanelOpen = [] { return SelectLevelPanel::Instance() != nullptr; };
    rules.RefreshHomeShow = [] {
        if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->UpdateUIShow();
    };
    rules.LevelMapSprites = [](std::string_view list) -> const std::vector<platform::Sprite*>* {
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        return map && list == "Golds" ? &map->Golds : nullptr;
    };
    rules.HomeSprites = [](std::string_view list) -> const std::vector<platform::Sprite*>* {
        NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
        if (!home) return nullptr;
        if (list == "headPngs_common") return &home->headPngs_common;
        if (list == "headPngs_rare") return &home->headPngs_rare;
        if (list == "headPngs_limit") return &home->headPngs_limit;
        return nullptr;
    };
    PassMouseEvent::HomeShellTest() = [](platform::GameObject* go) {
        return go->GetComponent<NewSelectLevelPanel>() != nullptr;
    };
    ServiceScreenLinks::Get().IsLogoPanelOpen = [] { return LogoPanel::Instance() != nullptr; };
}

}  // namespace Pellora
