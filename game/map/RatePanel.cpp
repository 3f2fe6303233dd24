/*
 * Fills the rating request as it starts and routes its buttons. The close button and "not now"
 * share one handler, and they and the rate button end in OnClose. IsJumpClose, set before that
 * call by the rate button alone, tells the close callback whether the map's popup queue may go on.
 */
#include "game/map/RatePanel.h"

#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/GameUIManager.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"

namespace Pellora {

void RatePanel::Start() {
    background = platform::Ref<platform::Transform>(transform()->Find("bg"));
    if (!background) {
        platform::Log::Warning("RatePanel: the template has no \"bg\"");
        return;
    }
    Title = platform::Ref<platform::Transform>(background->Find("Title"));
    btns = platform::Ref<platform::Transform>(background->Find("btns"));
    btnClose = platform::Ref<platform::Transform>(background->Find("btn_close"));

    PanelWidgets::SetTextId(Title.get(), 10079);
    PanelWidgets::SetTextId(background.get(), 10080);
    // The buttons are told apart by position, so their order under "btns" matters; the child count
    // is checked before each GetChild.
    platform::Transform* notNow = btns && btns->childCount() > 0 ? btns->GetChild(0) : nullptr;
    platform::Transform* rate = btns && btns->childCount() > 1 ? btns->GetChild(1) : nullptr;
    if (!notNow || !rate) platform::Log::Warning("RatePanel: \"bg/btns\" needs two buttons");
    if (rate) {
        rate->gameObject()->SetActive(true);
        PanelWidgets::SetTextId(rate, 20039);
    }
    PanelWidgets::SetTextId(notNow, 10126);

    platform::Ref<RatePanel> self(this);
    auto notNowTap = [self] {
        if (self) self->OnNotNowTap();
    };
    PanelWidgets::OnTap(btnClose.get(), this, notNowTap);
    PanelWidgets::OnTap(notNow, this, notNowTap);
    PanelWidgets::OnTap(rate, this, [self] {
        if (self) self->OnRateTap();
    });

    PlayerDataManager* data = PlayerDataManager::Instance();
    // Counted once the buttons are wired, so a template without "bg" adds nothing. The saturating
    // add keeps the count from wrapping at the top of its range.
    data->SetRateShowCount(platform::AddSaturating(data->RateShowCount(), 1));
}

void RatePanel::OnNotNowTap() {
    PanelWidgets::PlaySound("sound_levelclick");
    platform::Log::Debug("no==========");
    OnClose();
}

void RatePanel::OnRateTap() {
    PanelWidgets::PlaySound("sound_levelclick");
    // Has to be set before OnClose, whose callback reads it.
    IsJumpClose = true;
    OnClose();
    GameUIManager::Button_RateUs();
}

void RatePanel::OnClose() {
    // The close calls back only while the panel is there: at once, then as the shrink ends.
    BaseUI<RatePanel>::OnClose([this](bool gone) {
        // The first call comes with gone false and must not start the next popup while this one is
        // still shrinking.
        if (!gone || IsJumpClose) return;
        if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->PanelsShow();
    });
}

}  // namespace Pellora
