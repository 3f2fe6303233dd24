/*
 * Shows the starter bundle from one shop row and handles closing and buying it. Both ways out lead
 * to the held-back start tip, but at different moments: OnClose starts it from the close callback,
 * while a purchase leaves it to the end of the reward panel. done_ and StorePurchase::IsPending
 * keep the two from overlapping.
 */
#include "game/shop/StarterBundlePanel.h"

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/OfferPanel.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace Pellora {

void StarterBundlePanel::Start() {
    if (!nodes_.Find(transform(), "btn_buy")) return;
    const CsvRow* row = OfferPanel::Row(true, rowIndex, "StarterBundlePanel");
    if (row) {
        // One entry per shop row, each with the same goods.
        rewardLists.assign(PreData::Instance()->Shop()->size(), OfferPanel::Goods(*row, true));
        OfferPanel::Write(nodes_.bg.get(), *row, {20040, "", 20214, "{0}"});
    }
    // The ad-free mark promises what the shop's row of this box gives: shown only when buying it
    // removes the ads, as the shop shows it.
    if (platform::Transform* ad = nodes_.bg->Find("ad"))
        ad->gameObject()->SetActive(row && ShopGoods::Amount(*row, "IsRemoveAd") != 0 &&
                                    !PlayerDataManager::Instance()->IsRemoveAdsPlayer());
    platform::Ref<StarterBundlePanel> self(this);
    nodes_.OnTaps(*this, [self] { if (self) self->BtnClose(); }, [self] { if (self) self->BtnBuy(); });
}

void StarterBundlePanel::OnClose() {
    if (done_ || StorePurchase::IsPending()) return;
    done_ = true;
    PanelWidgets::PlaySound("sound_click");
    // The tip waits for the callback to report the panel gone, so the two are not on screen
    // together.
    BaseUIBase::OnClose([](bool gone) {
        if (gone) OfferPanel::StartDeferredStartTip();
    });
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetStarterCloseCount(data->StarterCloseCount() + 1);
    AnalyticsServerManager::Instance()->TrackStarterClickClose(data->StarterCloseCount());
}

void StarterBundlePanel::BtnBuy() {
    if (done_ || StorePurchase::IsPending()) return;
    const CsvRow* row = OfferPanel::Row(true, rowIndex, "StarterBundlePanel");
    if (!row) return;
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Counts the tap before the store answers, so cancelled and failed purchases are included.
    data->SetStarterBuyCount(data->StarterBuyCount() + 1);
    AnalyticsServerManager::Instance()->TrackStarterClickPurchase(data->StarterBuyCount());
    const std::vector<std::string> goods = OfferPanel::Goods(*row, true);
    const bool removeAds = ShopGoods::Amount(*row, "IsRemoveAd") == 1;
    platform::Ref<StarterBundlePanel> self(this);
    // Needs the panel only for isBought, hence the check on self. The stored box flag, the ad
    // removal, the goods and the map refresh go through shared objects and happen even when the
    // panel has gone.
    auto grant = [self, goods, removeAds] {
        if (self) self->isBought = true;
        PlayerDataManager::Instance()->SetBeginnerBox(1);
        if (removeAds) OfferPanel::MakeAdFree();
        if (RewardPanel* reward = OfferPanel::ShowGoods("StarterBundlePanel", "chest", goods))
            reward->RewardEnd(OfferPanel::AfterFlyIns(&OfferPanel::StartDeferredStartTip));
        // Comes after SetBeginnerBox so that the map refreshes with the box already marked as
        // bought.
        LevelMapView().RefreshMap();
    };
    // Closes with the base OnClose and no callback: the start tip is tied to the reward panel
    // here, and starting it on close would bring it up before the goods have flown in.
    auto done = platform::Owned(this, [this](bool bought) {
        if (!bought || done_) return;
        done_ = true;
        BaseUIBase::OnClose();
    });
    StorePurchase::Buy({Cell(*row, ShopColumn::ShopName)}, "StarterBundlePanel", ShopGoods::Price(*row), std::move(grant),
                       std::move(done));
}

}  // namespace Pellora
