/*
 * Sells the season pass for diamonds from a small dialog. Awake finds the buttons, Start fills in
 * the texts, the price and the days left and connects the taps, and a purchase checks the balance,
 * takes the price, sets the pass flag and then tells the open season panel to show the paid track.
 * The player data holds the pass flag that both panels rely on; `paid_` only covers this dialog's
 * own lifetime. A purchase and the close button both end in the base class's OnClose.
 */
#include "game/data/Edition.h"
#include "game/data/Tuning.h"
#include "game/events/SeasonPayUnlockPanel.h"

#include <algorithm>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/events/SeasonPanel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;
using PanelNodes::Child;

// The table is empty because the panel finds its objects by path in Awake. As a function static it
// is built on the first call and kept.
const platform::FieldTable<SeasonPayUnlockPanel>& SeasonPayUnlockPanel::Fields() {
    static const platform::FieldTable<SeasonPayUnlockPanel> table{"SeasonPayUnlockPanel", {}};
    return table;
}

void SeasonPayUnlockPanel::Awake() {
    BaseUI<SeasonPayUnlockPanel>::Awake();
    panelBg = platform::Ref<Transform>(transform()->Find("bg"));
    diamondButton = platform::Ref<Transform>(Child(panelBg.get(), "btn_buy2"));
    closeButton = platform::Ref<Transform>(Child(panelBg.get(), "btn_close"));
}

void SeasonPayUnlockPanel::Start() {
    Transform* bgT = panelBg.get();
    PreData* pre = PreData::Instance();
    PanelNodes::SetText(bgT, "title2/Text", pre->GetText(20070));
    PanelNodes::SetText(bgT, "Text1", pre->GetText(20079));
    PanelNodes::SetText(bgT, "Text2", pre->GetText(20080));
    PanelNodes::SetText(bgT, "time/Text", platform::Format(pre->GetText(20069), SeasonPanel::DaysLeft(Common::GetSeasonDay())));
    // The button is only ever switched on here; in other editions it stays as the template has it.
    if (Edition::Get().IsFree) PanelNodes::SetActive(diamondButton.get(), true);
    PanelNodes::SetText(diamondButton.get(), "Text", platform::Format("{0}", Tuning::Get().SeasonPassDiamondPrice));
    // A template without the button is passed over. The listener is tied to the panel's AliveToken
    // and also checks its own reference before it calls the handler.
    auto wire = [this](Transform* t, void (SeasonPayUnlockPanel::*handler)()) {
        if (platform::Button* b = PanelNodes::ButtonOf(t))
            b->onClick.AddListener(
                [self = platform::Ref<SeasonPayUnlockPanel>(this), handler] {
                    if (self) (self.get()->*handler)();
                },
                AliveToken());
    };
    wire(diamondButton.get(), &SeasonPayUnlockPanel::BuyPassWithDiamonds);
    wire(closeButton.get(), &SeasonPayUnlockPanel::CloseUnlockPanel);
}

void SeasonPayUnlockPanel::BuyPassWithDiamonds() {
    auto* pd = PlayerDataManager::Instance();
    // One charge per pass: the dialog's own second tap and a pass bought meanwhile take nothing.
    if (paid_ || pd->IsPaySeason()) return;
    // A negative price counts as 0. At 0 the balance check passes for an empty purse, Spend is
    // skipped and the pass is still granted.
    const int price = std::max(0, Tuning::Get().SeasonPassDiamondPrice);
    const int balance = pd->LotteryNums();
    if (balance < price) {
        BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoLottery, true, 2.3f);
        return;
    }
    // Set before the spending, so a tap that arrives while the purchase is being handled already
    // stops at the check above.
    paid_ = true;
    {
        // The inner braces end the batch before the season panel is told, so the refresh comes
        // after the price and the flag are both settled.
        platform::Prefs::Batch batch;
        if (price > 0)
            Wallet::Spend(Currency::Diamonds, price, {.reason = gameObject()->name, .source = "SeasonPayUnlockPanel"});
        pd->SetIsPaySeason(true);
    }
    // The counters count the price off themselves, as they hear it.
    if (SeasonPanel* season = SeasonPanel::Instance()) season->PayUpdateShow(true);
    BaseUI<SeasonPayUnlockPanel>::OnClose();
}

void SeasonPayUnlockPanel::CloseUnlockPanel() {
    PanelWidgets::PlaySound("sound_levelclick");
    BaseUI<SeasonPayUnlockPanel>::OnClose();
}

}  // namespace Pellora
