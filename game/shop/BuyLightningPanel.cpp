/*
 * Sells a pack for gold and then returns the player to one of the two level start dialogs.
 * TakeArguments picks the pack and the dialog, Start fills the texts from the tuning values, and
 * both buttons and the back key end in Leave. leaving_ is the state they share: once it is set,
 * further taps do nothing and the next dialog is opened only once.
 */
#include "game/data/Tuning.h"
#include "game/framework/PanelNodes.h"
#include "game/shop/BuyLightningPanel.h"

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::SetText;

// Text that is not a number counts as 0. The arguments "0" and "1" mean the rocket pack with
// LevelPlayPanel2 afterwards.
void BuyLightningPanel::TakeArguments(const std::vector<std::string>& args) {
    if (args.size() > 0) shanDianIndex = platform::ParseIntOr(args[0], 0);
    if (args.size() > 1) BackPanelIndex = platform::ParseIntOr(args[1], 0);
}

void BuyLightningPanel::Start() {
    // Without its nodes the panel stays unfilled and unwired; the back key still leaves through
    // OnClose.
    if (!nodes_.Find(transform(), "btn_buy")) return;
    iconTra = nodes_.bg->Find("icon");
    PreData* pre = PreData::Instance();
    SetText(iconTra.get(), "Text", platform::Format("x{0}", Tuning::Get().LightningPackCount));
    SetText(nodes_.title.get(), "Text", pre->GetText(10002));
    SetText(nodes_.actionButton.get(), "Text", pre->GetText(10004));
    SetText(nodes_.actionButton.get(), "Text2", platform::Format("{0}", Tuning::Get().LightningPackPrice));
    SetText(nodes_.bg.get(), "Text", pre->GetText(10003));
    platform::Ref<BuyLightningPanel> self(this);
    nodes_.OnTaps(*this, [self] { if (self) self->BtnClose(); }, [self] { if (self) self->BtnBuy(); });
}

void BuyLightningPanel::BtnBuy() {
    if (leaving_) return;
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int price = Tuning::Get().LightningPackPrice;
    // Gold equal to the price is enough: at a price of 100, 99 opens the shop and 100 buys. This
    // path returns without setting leaving_, so the panel remains and the player can tap buy again
    // after topping up.
    if (data->CurGold() < price) {
        platform::Transform* shop = BaseUIPanel::Instance()->LoadPref(PanelId::ShopPanel, true);
        if (auto* page = shop ? shop->gameObject()->GetComponent<ShopPanel>() : nullptr) page->ShowPart("small");
        AnalyticsServerManager::Instance()->TrackOpenShopcart(data->CurSelectLevel(), "BuyLightningPanel");
        return;
    }
    PanelWidgets::PlaySound("sound_gold");
    const bool rocketPack = shanDianIndex == 0;
    {
        // The price, the pack and the rocket switched on for the level: one write.
        platform::Prefs::Batch batch;
        Wallet::Spend(Currency::Gold, price, {.reason = "BuyRocketPanel", .source = "BuyLightningPanel"});
        // Reported as any booster bought for gold is.
        if (rocketPack && Tuning::Get().LightningPackCount > 0)
            Wallet::Grant(PropType::Booster_Rocket, Tuning::Get().LightningPackCount,
                          {.reason = "Coin", .source = "BuyLightningPanel"});
        if (rocketPack) data->SetIsSelect_Rocket(true);
    }
    // The batch has ended with the block above, so the purchase is stored before the closing
    // starts.
    Leave(true);
}

void BuyLightningPanel::BtnClose() {
    if (leaving_) return;
    PanelWidgets::PlaySound("sound_click");
    CloseQuietly();
}

void BuyLightningPanel::CloseQuietly() { Leave(false); }

void BuyLightningPanel::Leave(bool) {
    if (leaving_) return;
    // Set before the animation, because the panel stays tappable until finish destroys it.
    leaving_ = true;
    RemoveBack();
    const PanelId back = BackPanelIndex != 0 ? PanelId::LevelPlayPanel2 : PanelId::LevelPlayPanel1;
    // Carries the chosen dialog as a copy, so opening it does not read the panel just given up for
    // destruction.
    auto finish = [this, back] {
        platform::Destroy(gameObject());
        BaseUIPanel::Instance()->LoadPref(back, true);
    };
    // The frame shrinks to 0.3 of its size in 0.1 seconds and then finish runs; with no frame
    // finish runs at once, so the start dialog still comes back.
    if (nodes_.bg)
        platform::DOScale(nodes_.bg.get(), 0.3f, 0.1f).SetEase(platform::Ease::InBack).SetOwner(this).OnComplete(finish);
    else finish();
}

}  // namespace Pellora
