/*
 * Fills the update prompt, wires its two buttons and reports its opening and first close to the
 * analytics service. Both tap handlers go through OnClose, which may run again while the panel is
 * already closing. Start has to find "bg" first, since the texts and buttons hang below it.
 */
#include "game/services/NewUpdatePanel.h"

#include "game/base/KestUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelWidgets.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"

namespace Pellora {

void NewUpdatePanel::Start() {
    background = platform::Ref<platform::Transform>(transform()->Find("bg"));
    // Without "bg" no button is wired and no opening is reported.
    if (!background) {
        platform::Log::Warning("NewUpdatePanel: the template has no \"bg\"");
        return;
    }
    title = platform::Ref<platform::Transform>(background->Find("title"));
    btnClose = platform::Ref<platform::Transform>(background->Find("btn_close"));
    btnUpdate = platform::Ref<platform::Transform>(background->Find("btn_update"));

    PanelWidgets::SetTextId(title.get(), 10187);
    PanelWidgets::SetTextId(background.get(), 10185);
    PanelWidgets::SetTextId(btnUpdate.get(), 10187);

    // The handlers hold a Ref and test it, so a tap that arrives after the panel is gone does
    // nothing.
    platform::Ref<NewUpdatePanel> self(this);
    PanelWidgets::OnTap(btnClose.get(), this, [self] {
        if (self) self->OnCloseTap();
    });
    PanelWidgets::OnTap(btnUpdate.get(), this, [self] {
        if (self) self->OnUpdateTap();
    });
    AnalyticsServerManager::Instance()->TrackNewVersion(PlayerDataManager::Instance()->UpdateVersionClickCount());
}

void NewUpdatePanel::OnCloseTap() {
    PanelWidgets::PlaySound("sound_click");
    OnClose();
}

void NewUpdatePanel::OnUpdateTap() {
    PanelWidgets::PlaySound("sound_levelclick");
    KestUtils::OpenStoreURL(platform::Application::identifier());
    OnClose();
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Adding 1 to a count already at its largest value leaves it there instead of overflowing.
    data->SetUpdateVersionClickCount(platform::AddSaturating(data->UpdateVersionClickCount(), 1));
}

void NewUpdatePanel::OnClose() {
    BaseUI<NewUpdatePanel>::OnClose();
    if (closeReported_) return;  // a second close of a closing panel reports nothing more
    closeReported_ = true;
    AnalyticsServerManager::Instance()->TrackPanelClose("NewUpdatePanel", gameObject()->name);
}

}  // namespace Pellora
