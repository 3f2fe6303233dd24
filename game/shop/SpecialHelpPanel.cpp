/*
 * Fills the dialog from one activity row and runs its two exits, close and buy. Start writes the
 * row into the nodes and wires the buttons; BtnBuy reads the row again and hands StorePurchase a
 * grant that gives the goods and a done that closes the dialog. Both exits check done_ and
 * StorePurchase::IsPending first, so nothing happens once one has been taken or while the store is
 * asked.
 */
#include "game/shop/SpecialHelpPanel.h"

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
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

void SpecialHelpPanel::Start() {
    if (!nodes_.Find(transform(), "btn_buy")) return;
    if (const CsvRow* row = OfferPanel::Row(false, rowIndex, "SpecialHelpPanel")) {
        // One entry per activity row, each holding the same goods, so the list can be read at any
        // row's index.
        rewardLists.assign(PreData::Instance()->Activity()->size(), OfferPanel::Goods(*row, false));
        OfferPanel::Write(nodes_.bg.get(), *row, {20211, "", 20212, "{0}"});
    }
    platform::Ref<SpecialHelpPanel> self(this);
    nodes_.OnTaps(*this, [self] { if (self) self->BtnClose(); }, [self] { if (self) self->BtnBuy(); });
}

void SpecialHelpPanel::OnClose() {
    if (done_ || StorePurchase::IsPending()) return;
    done_ = true;
    PanelWidgets::PlaySound("sound_click");
    BaseUIBase::OnClose();
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetHard_levelCloseCount(data->Hard_levelCloseCount() + 1);
    AnalyticsServerManager::Instance()->TrackHardLevelClickClose(data->Hard_levelCloseCount());
    OfferPanel::GoOnToLevel();
}

void SpecialHelpPanel::BtnBuy() {
    if (done_ || StorePurchase::IsPending()) return;
    const CsvRow* row = OfferPanel::Row(false, rowIndex, "SpecialHelpPanel");
    if (!row) return;
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Counts taps on buy, not purchases: it is stored before the store has answered, so a
    // cancelled purchase counts too.
    data->SetHard_levelBuyCount(data->Hard_levelBuyCount() + 1);
    AnalyticsServerManager::Instance()->TrackHardLevelClickPurchase(data->Hard_levelBuyCount());
    const std::vector<std::string> goods = OfferPanel::Goods(*row, false);
    // Captures the goods by value and not the panel, since the store may answer after the panel
    // has gone.
    auto grant = [goods] {
        if (RewardPanel* reward = OfferPanel::ShowGoods("SpecialHelpPanel", "chest", goods))
            reward->RewardEnd(OfferPanel::AfterFlyIns(&OfferPanel::GoOnToLevel));
    };
    // Closes through BaseUIBase::OnClose: the panel's own OnClose would count a close click and go
    // on to the level before the goods have flown in.
    auto done = platform::Owned(this, [this](bool bought) {
        if (!bought || done_) return;
        done_ = true;
        BaseUIBase::OnClose();
    });
    StorePurchase::Buy({Cell(*row, ActivityColumn::ShopName)}, "SpecialHelpPanel", ShopGoods::Price(*row), std::move(grant),
                       std::move(done));
}

}  // namespace Pellora
