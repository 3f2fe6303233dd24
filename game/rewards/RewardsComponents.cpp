#include "game/rewards/RewardsComponents.h"

#include "game/data/Common.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/PrizeWheel.h"
#include "game/ingame/RewardsPort.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/rewards/GoodsTipsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/rewards/TopUI.h"
#include "game/rewards/TipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Format.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

namespace {

// The reward panels the level screen's panels hand over to.
class RewardPanels final : public NullRewards {
    // A full level box on the result screen is presented and granted here.
    void OpenLevelBoxReward(const std::string& source, const std::vector<std::string>& rewards) override {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
        auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
        if (!panel) {
            platform::Log::Warning("ResultPanel: the reward panel did not open for the level box");
            return;
        }
        if (Common::IsFreeEdition) panel->isFreeEdition = true;
        panel->Actions(RewardBoxType::box, source, std::nullopt, "", rewards, true, "Free", platform::Vector3::zero());
    }
    // A treasure box picked up in a level: one tip panel for the level, opened with the first.
    void ShowGoodsTip(int grade) override {
        if (!GoodsTipsPanel::Instance()) BaseUIPanel::Instance()->LoadPref(PanelId::GoodsTipsPanel, false, true);
        if (GoodsTipsPanel* tip = GoodsTipsPanel::Instance()) tip->ShowGoodsTip(GoodsTipAction::Get, static_cast<RewardGrade>(grade));
    }
    // The booster prize wheel pays through the fly-in overlay and closes the buy panel under it.
    bool FlyPrize(BuyPropTrunPanel& wheel, const PrizeEntry& prize, std::function<void(bool)> flownIn) override {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
        auto* overlay = root ? root->gameObject()->GetComponent<ActionsPanel>() : nullptr;
        if (!overlay) {
            platform::Log::Warning("BuyPropTrunPanel: the fly-in overlay did not open; the wheel pays by itself");
            return false;
        }
        overlay->PropAction(wheel.transform()->Find("Content2/btn_bag"), prize, false, false, wheel.gameObject()->name,
                            "PropTrun");
        auto id = std::make_shared<platform::Event<bool>::Id>();
        // However the overlay closes, the wheel hears of it.
        *id = ActionsPanel::MyCallDelegate().Add([id, flownIn](bool isEnd) {
            ActionsPanel::MyCallDelegate().Remove(*id);
            flownIn(isEnd);
        });
        return true;
    }
    void CloseBuyPanel() override {
        if (BuyPropPanel* panel = BuyPropPanel::Instance()) panel->OnClose();
    }
    void CloseGoodsTip() override {
        if (GoodsTipsPanel* tip = GoodsTipsPanel::Instance()) tip->OnClose();
    }
    void CountLives(platform::Transform* bar, int delta) override {
        if (TopUI* top = bar ? bar->gameObject()->GetComponent<TopUI>() : nullptr) top->LifeGetAction(delta, nullptr);
        else NullRewards::CountLives(bar, delta);
    }
};

}  // namespace

void RegisterRewardsComponents() {
    static RewardPanels rewards;
    RewardsPortSlot().Install(rewards);
    platform::ComponentRegistry::Register<RewardPanel>("RewardPanel");
    platform::ComponentRegistry::Register<GoodsTipsPanel>("GoodsTipsPanel");
    platform::ComponentRegistry::Register<ActionsPanel>("ActionsPanel");
    platform::ComponentRegistry::Register<BuyPropPanel>("BuyPropPanel");
    platform::ComponentRegistry::Register<TopUI>("TopUI");
    RegisterTipAndBagPanels();
}

}  // namespace Pellora
