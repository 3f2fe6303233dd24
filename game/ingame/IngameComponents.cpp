#include "game/ingame/IngameComponents.h"

#include "game/board/BoardComponents.h"
#include "game/data/CommonScreenLinks.h"
#include "game/engine/EngineComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/TransitionComponents.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/CircleGuidance.h"
#include "game/ingame/GuideDemo.h"
#include "game/ingame/HollowMask.h"
#include "game/ingame/FXSoundPlayer.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/OpenBox.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/ScoreStarWidget.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/ingame/SurePanel2.h"
#include "game/ingame/SurprisePanel.h"
#include "game/services/ServiceScreenLinks.h"
#include "game/services/ServicesComponents.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterIngameComponents() {
    platform::ComponentRegistry::Register<BuyPropTrunPanel>("BuyPropTrunPanel");
    platform::ComponentRegistry::Register<CircleGuidance>("CircleGuidance");
    platform::ComponentRegistry::Register<FXSoundPlayer>("FXSoundPlayer");
    platform::ComponentRegistry::Register<GuideDemo>("GuideDemo");
    platform::ComponentRegistry::Register<HollowMask>("HollowMask");
    platform::ComponentRegistry::Register<ScoreStarWidget>("ScoreStarWidget");
    platform::ComponentRegistry::Register<GameScreen>("GameScreen");
    platform::ComponentRegistry::Register<GameUIManager>("GameUIManager");
    platform::ComponentRegistry::Register<GuidePanel>("GuidePanel");
    platform::ComponentRegistry::Register<InGameBoosterButton>("InGameBoosterButton");
    platform::ComponentRegistry::Register<OpenBox>("OpenBox");
    platform::ComponentRegistry::Register<LosePanel1>("LosePanel1");
    platform::ComponentRegistry::Register<LosePanel2>("LosePanel2");
    platform::ComponentRegistry::Register<ResultPanel>("ResultPanel");
    platform::ComponentRegistry::Register<StartEndTipPanel>("StartEndTipPanel");
    platform::ComponentRegistry::Register<SurePanel2>("SurePanel2");
    platform::ComponentRegistry::Register<SurprisePanel>("SurprisePanel");
    // Opened by id, the give-up dialog takes its mode from the first argument.
    BaseUIPanel::SetPanelInit(PanelId::SurePanel2, [](platform::GameObject* root, const std::vector<std::string>& args) {
        if (auto* sure = root->GetComponent<SurePanel2>()) sure->Init(args.empty() ? std::string() : args[0]);
    });
    BaseUIPanel::SetPanelInit(PanelId::SurprisePanel, [](platform::GameObject*, const std::vector<std::string>&) {});

    CommonScreenLinks::Functions& rules = CommonScreenLinks::Get();
    rules.IsGameScreenOpen = [] { return GameScreen::Instance() != nullptr; };
    rules.GameUISprites = [](std::string_view list) -> const std::vector<platform::Sprite*>* {
        GameUIManager* ui = GameUIManager::Instance();
        if (!ui) return nullptr;
        if (list == "LifePngs") return &ui->LifePngs;
        if (list == "FragmentPngs") return &ui->FragmentPngs;
        if (list == "rewardIconPngs") return &ui->rewardIconPngs;
        if (list == "rewardIconPngs2") return &ui->rewardIconPngs2;
        return nullptr;
    };
    ServiceScreenLinks::Functions& services = ServiceScreenLinks::Get();
    services.IsGameUIFree = [] {
        GameUIManager* ui = GameUIManager::Instance();
        return ui && !ui->IsShopPanelShow();
    };
    services.ShopFree_adRewardCount = [] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->ShopFree_adRewardCount();
    };
}

void RegisterLevelScreenComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterEngineComponents();
    RegisterIngameComponents();
}

}  // namespace Pellora
