/*
 * Answers the rewards port, so code elsewhere can open reward panels without including them, and
 * registers the panel classes by name. RewardPanels turns each port call into a call on a panel:
 * the reward panel is loaded through OpenPanel, while the tip, buy and fly-in panels are also
 * reached through their Instance(). A panel that can't be had is never dereferenced; calls with a
 * result report it as null or false, so the caller can carry on. RegisterRewardsComponents has to
 * run before templates that name these components are loaded.
 */
#include "game/rewards/RewardsComponents.h"

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/framework/BaseUIPanel.h"
#include "game/data/PrizeWheel.h"
#include "game/ingame/RewardsPort.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/rewards/GetPropPanel.h"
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
    // Returns null both when the prefab doesn't load and when its root has no RewardPanel, so
    // callers test one pointer. `what` only completes the warning. In the free edition the current
    // reward is marked free here, before the caller starts the show, unless the caller passes
    // false.
    static RewardPanel* OpenPanel(const char* what, bool freeInFreeEdition = true) {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
        auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
        if (!panel) platform::Log::Warning(std::string("RewardPanel: the reward panel did not open for ") + what);
        else if (freeInFreeEdition && Edition::Get().IsFree) panel->IsFree_CurReward(true);
        return panel;
    }
    // A full level box on the result screen: the level-pass chest, stored as it opens.
    void OpenLevelBoxReward(const std::string& source, const std::vector<std::string>& rewards) override {
        if (RewardPanel* panel = OpenPanel("the level box"))
            panel->Actions(RewardBoxType::levelPassBox, source, std::nullopt, "", rewards, true, "Free",
                           platform::Vector3::zero());
    }
    void OpenTreasureChest() override {
        if (RewardPanel* panel = OpenPanel("the treasure chest")) panel->BoxOpenShow(3, "treasureMap", "Chest");
    }
    platform::Transform* OpenLevelBox(int boxLevel) override {
        RewardPanel* panel = OpenPanel("the level box popup");
        if (!panel) return nullptr;
        // Set before BoxOpenShow, so the offer is already in place when the show begins.
        if (Edition::Get().IsFree) panel->AdDoubleOffer = true;
        panel->BoxOpenShow(boxLevel, "level_box", "");
        return panel->transform();
    }
    platform::Transform* OpenLevelGift() override {
        // The one opener that passes false: a level gift is not marked free by OpenPanel, even in
        // the free edition.
        RewardPanel* panel = OpenPanel("the level gift", false);
        if (!panel) return nullptr;
        panel->Actions(RewardBoxType::gift, "gift_levelEnd", std::nullopt, "", {}, false, "", platform::Vector3::zero());
        return panel->transform();
    }
    // A treasure box picked up in a level: one tip panel for the level, opened with the first.
    void ShowGoodsTip(int grade) override {
        // Instance() is asked again after loading, because LoadPref may not have produced a panel.
        if (!GoodsTipsPanel::Instance()) BaseUIPanel::Instance()->LoadPref(PanelId::GoodsTipsPanel, false, true);
        if (GoodsTipsPanel* tip = GoodsTipsPanel::Instance()) tip->ShowGoodsTip(GoodsTipAction::Get, static_cast<RewardGrade>(grade));
    }
    bool OpenGoodsTip() override {
        // Unlike ShowGoodsTip this loads nothing: with no tip panel present the answer is false.
        GoodsTipsPanel* tip = GoodsTipsPanel::Instance();
        return tip && tip->ShowGoodsTip(GoodsTipAction::Open, RewardGrade::Null);
    }
    // The booster prize wheel pays through the fly-in overlay and closes the buy panel under it.
    bool FlyPrize(platform::Transform& wheel, const PrizeEntry& prize, std::function<void(bool)> flownIn) override {
        // The result decides who pays. False means the wheel pays by itself and flownIn is never
        // called; true means flownIn is subscribed to the overlay's end event.
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
        auto* overlay = root ? root->gameObject()->GetComponent<ActionsPanel>() : nullptr;
        if (!overlay) {
            platform::Log::Warning("BuyPropTrunPanel: the fly-in overlay did not open; the wheel pays by itself");
            return false;
        }
        overlay->PropAction(wheel.Find("Content2/btn_bag"), prize, false, false, wheel.gameObject()->name,
                            "PropTrun");
        // The handler needs its own id to unsubscribe, but Add returns that id only after the
        // handler is built. Both sides therefore share a heap slot that is filled in afterwards.
        // Unsubscribing makes the handler one-shot, so a later overlay's event doesn't reach this
        // wheel again.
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
    void CloseFlyIn() override {
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose();
    }
    void CountLives(platform::Transform* bar, int delta) override {
        // A null bar and a bar without TopUI both end in the base class's version; only a real
        // TopUI animates the count.
        if (TopUI* top = bar ? bar->gameObject()->GetComponent<TopUI>() : nullptr) top->LifeGetAction(delta, nullptr);
        else NullRewards::CountLives(bar, delta);
    }
};

}  // namespace

void RegisterRewardsComponents() {
    // Static, so the installed object outlives this call.
    static RewardPanels rewards;
    RewardsPortSlot().Install(rewards);
    platform::ComponentRegistry::Register<RewardPanel>("RewardPanel");
    platform::ComponentRegistry::Register<GoodsTipsPanel>("GoodsTipsPanel");
    platform::ComponentRegistry::Register<ActionsPanel>("ActionsPanel");
    platform::ComponentRegistry::Register<BuyPropPanel>("BuyPropPanel");
    platform::ComponentRegistry::Register<GetPropPanel>("GetPropPanel");
    platform::ComponentRegistry::Register<TopUI>("TopUI");
    // Also installs the tips port, so this one call sets up both ports.
    RegisterTipAndBagPanels();
}

}  // namespace Pellora
