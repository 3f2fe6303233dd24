/*
 * Registers the shop's panel components under their names and puts two small adapters behind
 * ports, so that code which knows only a port can reach the free shop and the free-gold panel.
 * Each adapter looks the panel up on every call and keeps no pointer to it, so panels may open and
 * close in between. With no panel up, the free shop's questions are answered from stored values
 * and the update calls do nothing.
 */
#include "game/shop/ShopComponents.h"

#include "game/ingame/FreeShopPort.h"
#include "game/map/FreeGoldPanelPort.h"
#include "game/shop/FreeGold2Panel.h"
#include "game/shop/GoldAdPanels.h"
#include "game/shop/PiggyBankPanel.h"
#include "game/shop/BuyLightningPanel.h"
#include "game/shop/FestivalPanel.h"
#include "game/shop/RemoveAdsPanel.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopPanel_Free.h"
#include "game/shop/SpecialHelpPanel.h"
#include "game/shop/StageRewardPanel.h"
#include "game/shop/StarterBundlePanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

namespace {

// The free shop as the home shell and the ad counter see it: the page when it is up, else the
// stored values by the same rules.
class FreeShopPage final : public FreeShopPort {
    // The page can exist before it is set up, so both tests are needed: until IsSetUp is true the
    // stored values answer, as they do with no page at all.
    bool IsCanAdRewardGet() override {
        ShopPanel_Free* page = ShopPanel_Free::Instance();
        return page && page->IsSetUp() ? page->IsCanAdRewardGet() : ShopPanel_Free::StoredCanAdRewardGet();
    }
    bool IsCanFreeGet() override {
        ShopPanel_Free* page = ShopPanel_Free::Instance();
        return page && page->IsSetUp() ? page->IsCanFreeGet() : ShopPanel_Free::StoredCanFreeGet();
    }
    void AdRewardUpdate() override {
        if (ShopPanel_Free* page = ShopPanel_Free::Instance()) page->AdRewardUpdate();
    }
};

// The open free-gold panel's ad button.
class OpenFreeGoldPanel final : public FreeGoldPanelPort {
    void UpdateBtnAd() override {
        if (FreeGoldPanel* panel = FreeGoldPanel::Instance()) panel->UpdateBtnAd();
    }
};

}  // namespace

void RegisterShopComponents() {
    // The adapters are static so that they outlast this call; objects local to it would be gone by
    // the time a port is used.
    static FreeShopPage freeShop;
    FreeShopPortSlot().Install(freeShop);
    static OpenFreeGoldPanel freeGoldPanel;
    FreeGoldPanelPortSlot().Install(freeGoldPanel);
    platform::ComponentRegistry::Register<ShopPanel>("ShopPanel");
    platform::ComponentRegistry::Register<ShopPanel_Free>("ShopPanel_Free");
    platform::ComponentRegistry::Register<PiggyBankPanel>("PiggyBankPanel");
    platform::ComponentRegistry::Register<FreeGoldPanel>("FreeGoldPanel");
    platform::ComponentRegistry::Register<GiveGoldPanel>("GiveGoldPanel");
    platform::ComponentRegistry::Register<FreeGold2Panel>("FreeGold2Panel");
    platform::ComponentRegistry::Register<StageRewardPanel>("StageRewardPanel");
    platform::ComponentRegistry::Register<StarterBundlePanel>("StarterBundlePanel");
    platform::ComponentRegistry::Register<SpecialHelpPanel>("SpecialHelpPanel");
    platform::ComponentRegistry::Register<BuyLightningPanel>("BuyLightningPanel");
    platform::ComponentRegistry::Register<RemoveAdsPanel>("RemoveAdsPanel");
    platform::ComponentRegistry::Register<FestivalPanel>("FestivalPanel");
}

}  // namespace Pellora
