/*
 * Connects the in-game screen to the rest of the program in one start-up pass. Component classes
 * are registered under string names, then port objects are installed into slots through which
 * lower-level code reaches the HUD, level items, popups, the guide overlay and the level screen.
 * The two small port classes here keep no state: they look up the live manager or screen on every
 * call and fall back to a plain answer when there is none. Registration is meant to run before a
 * level screen is built from templates.
 */
#include "game/ingame/IngameComponents.h"

#include "game/board/BoardComponents.h"
#include "game/board/LevelItemsPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/ingame/OpenLevelScreen.h"
#include "game/engine/EngineComponents.h"
#include "game/engine/HudPort.h"
#include "game/engine/PopupPort.h"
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
#include "game/ingame/GoalItem.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LevelHud.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/OpenBox.h"
#include "game/ingame/PropFullTextAnimation.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/ScoreStarWidget.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/ingame/SurePanel2.h"
#include "game/ingame/SurprisePanel.h"
#include "game/ingame/SwapButtonAnimation.h"
#include "game/services/GameUIPort.h"
#include "game/services/ServicesComponents.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
class OpenGameUI final : public GameUIPort {
    // Free means that a HUD exists and its shop panel is not showing; with no HUD the answer is
    // false, not true.
    bool IsGameUIFree() override {
        GameUIManager* ui = GameUIManager::Instance();
        return ui && !ui->IsShopPanelShow();
    }
    void ShopFree_adRewardCount() override {
        GameUIManager::ShopFree_adRewardCount();
    }
};
}  // namespace

namespace {
// The HUD of the level scene reads the carried-in items; the open level screen notes a gift.
class LevelScreenItems final : public NullLevelItems {
    // Asks the same live HUD that LevelHud forwards to. Before that HUD is up, or after it is
    // gone, the NullLevelItems default answers, so callers get a result either way.
    LevelItemData CurLevelItemData(const LevelData& level) override {
        if (GameUIManager* ui = LevelHud::Live().get()) return ui->CurLevelItemData(level);
        return NullLevelItems::CurLevelItemData(level);
    }
    // Only raises a flag on the open screen; with no screen open the note is dropped and not kept
    // for a later one.
    void GiftPlaced() override {
        if (GameScreen* screen = GameScreen::Instance()) screen->HasGift = true;
    }
};
}  // namespace

// The string given here is the key a template uses, so renaming a class without its string keeps
// existing templates working, while changing the string breaks them.
void RegisterIngameComponents() {
    platform::ComponentRegistry::Register<BuyPropTrunPanel>("BuyPropTrunPanel");
    platform::ComponentRegistry::Register<CircleGuidance>("CircleGuidance");
    platform::ComponentRegistry::Register<FXSoundPlayer>("FXSoundPlayer");
    platform::ComponentRegistry::Register<GuideDemo>("GuideDemo");
    platform::ComponentRegistry::Register<HollowMask>("HollowMask");
    platform::ComponentRegistry::Register<PropFullTextAnimation>("PropFullTextAnimation");
    platform::ComponentRegistry::Register<ScoreStarWidget>("ScoreStarWidget");
    platform::ComponentRegistry::Register<GameScreen>("GameScreen");
    platform::ComponentRegistry::Register<GameUIManager>("GameUIManager");
    platform::ComponentRegistry::Register<GoalItem>("GoalItem");
    platform::ComponentRegistry::Register<GuidePanel>("GuidePanel");
    platform::ComponentRegistry::Register<InGameBoosterButton>("InGameBoosterButton");
    platform::ComponentRegistry::Register<OpenBox>("OpenBox");
    platform::ComponentRegistry::Register<LosePanel1>("LosePanel1");
    platform::ComponentRegistry::Register<LosePanel2>("LosePanel2");
    platform::ComponentRegistry::Register<ResultPanel>("ResultPanel");
    platform::ComponentRegistry::Register<StartEndTipPanel>("StartEndTipPanel");
    platform::ComponentRegistry::Register<SurePanel2>("SurePanel2");
    platform::ComponentRegistry::Register<SurprisePanel>("SurprisePanel");
    platform::ComponentRegistry::Register<SwapButtonAnimation>("SwapButtonAnimation");

    HudPortSlot().Install(GameUIManager::LevelHudPort());
    // Function-local static, so the port outlives this call and stays valid for as long as the
    // slot may refer to it.
    static LevelScreenItems levelItems;
    LevelItemsPortSlot().Install(levelItems);
    PopupPortSlot().Install(GuidePanel::LevelPopups());
    GuideOverlayPortSlot().Install(GuidePanel::Overlay());

    LevelScreenPortSlot().Install(OpenLevelScreenPort());
    static OpenGameUI gameUI;
    GameUIPortSlot().Install(gameUI);
}

// The in-game step runs last, so its ports are installed after the registrations of the lower
// folders have finished.
void RegisterLevelScreenComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterEngineComponents();
    RegisterIngameComponents();
}

}  // namespace Pellora
