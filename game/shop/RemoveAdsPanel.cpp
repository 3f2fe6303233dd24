/*
 * Shows the ad-removal offer, sells it through the store and closes itself. Start fills in the
 * texts and price, wires the two buttons and counts the showing. A buy tap hands StorePurchase one
 * callback that grants the goods and another that closes the panel. Both ways out meet in OnClose,
 * where done_ and the pending purchase block repeats, and IsJumpClose decides whether the map's
 * popups go on.
 */
#include "game/framework/PanelNodes.h"
#include "game/shop/RemoveAdsPanel.h"

#include <string>

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/ProductCatalogue.h"
#include "game/data/TableColumns.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/OfferPanel.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Pellora {

using PanelNodes::SetText;

namespace {

constexpr int kShopRow = 8;

}  // namespace

void RemoveAdsPanel::Start() {
    if (!nodes_.Find(transform(), "btn_buy")) return;
    toggleTra = nodes_.bg->Find("tip0/Toggle_tip");
    PreData* pre = PreData::Instance();
    SetText(nodes_.title.get(), "Text", pre->GetText(10191));
    SetText(nodes_.bg.get(), "Text", pre->GetText(10192));
    SetText(nodes_.bg.get(), "tip0/Text2", pre->GetText(20201));
    // What the button does and what it costs, in the store's price text.
    const CsvRow* product = OfferPanel::Row(true, kShopRow, "RemoveAdsPanel");
    // Without a product row the button shows its caption alone, and BtnBuy returns before it
    // counts the tap.
    SetText(nodes_.actionButton.get(), "Text",
            product ? platform::Format("{0} {1}", pre->GetText(10193), ProductCatalogue::PriceText(Cell(*product, ShopColumn::ShopName)))
                    : pre->GetText(10193));
    platform::Ref<RemoveAdsPanel> self(this);
    nodes_.OnTaps(*this, [self] { if (self) self->BtnClose(); }, [self] { if (self) self->BtnBuy(); });
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetRemoveAdsShowCount(data->RemoveAdsShowCount() + 1);
}

void RemoveAdsPanel::BtnClose() {
    if (done_ || StorePurchase::IsPending()) return;
    PanelWidgets::PlaySound("sound_click");
    OnClose();
}

void RemoveAdsPanel::BtnBuy() {
    if (done_ || StorePurchase::IsPending()) return;
    const CsvRow* row = OfferPanel::Row(true, kShopRow, "RemoveAdsPanel");
    if (!row) return;
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Raised before the report, so the report includes this tap: with 2 stored, it stores and
    // sends 3. It counts taps, not purchases.
    data->SetRemoveAdsClickCount(data->RemoveAdsClickCount() + 1);
    AnalyticsServerManager::Instance()->TrackAdRemove(data->RemoveAdsClickCount());
    // Captures nothing, so granting does not depend on this panel; only the closing callback uses
    // it.
    auto grant = [] { OfferPanel::MakeAdFree(); };
    auto done = platform::Owned(this, [this](bool bought) {
        if (!bought) return;
        // Must come before OnClose, which copies the flag.
        IsJumpClose = true;
        OnClose();
    });
    StorePurchase::Buy({Cell(*row, ShopColumn::ShopName), platform::ProductType::NonConsumable}, "RemoveAdsPanel",
                       ShopGoods::Price(*row), std::move(grant), std::move(done));
}

void RemoveAdsPanel::OnClose() {
    if (done_ || StorePurchase::IsPending()) return;
    done_ = true;
    auto* toggle = toggleTra ? toggleTra->gameObject()->GetComponent<platform::Toggle>() : nullptr;
    // Written only when the toggle is on; an unticked toggle leaves the stored choice as it was.
    if (toggle && toggle->isOn()) PlayerDataManager::Instance()->SetNoShowTip_RemoveAds(true);
    // A copy, so the close callback need not read the panel once it is gone.
    const bool jumped = IsJumpClose;
    BaseUIBase::OnClose([jumped](bool gone) {
        if (!gone) return;
        if (!jumped)
            LevelMapView().ContinuePopups();
        // Runs after either kind of close, bought or dismissed.
        OfferPanel::StartDeferredStartTip();
    });
}

}  // namespace Pellora
