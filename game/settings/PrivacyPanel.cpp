/*
 * Wires the buttons of the privacy panel and sets its labels, all in Awake. The two page buttons
 * open their page through SettingsPages and leave the panel open; the clear-data button only
 * brings up the confirm dialog.
 */
#include "game/settings/PrivacyPanel.h"

#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/settings/SettingsPages.h"
#include "game/settings/SurePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Pellora {

using PanelNodes::Child;

void PrivacyPanel::Awake() {
    BaseUI<PrivacyPanel>::Awake();
    platform::Transform* b = Child(transform(), "bg");
    PanelWidgets::OnTap(Child(b, "btn_service"), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        SettingsPages::Open(SettingsPages::TermsOfService);
    });
    PanelWidgets::OnTap(Child(b, "btn_privacy"), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        SettingsPages::Open(SettingsPages::PrivacyPolicy);
    });
    // Nothing is deleted here: the tap loads SurePanel and Init puts it in delData mode, leaving
    // the decision to the dialog. If there is no live BaseUIPanel, or the dialog fails to load,
    // the tap has no effect beyond its sound.
    PanelWidgets::OnTap(Child(b, "btn_clearData"), this, [] {
        PanelWidgets::PlaySound("sound_levelclick");
        BaseUIPanel* panels = BaseUIPanel::Alive();
        if (!panels) return;
        if (platform::Transform* t = panels->LoadPref(PanelId::SurePanel, true, false, 0))
            if (auto* sure = t->gameObject()->GetComponent<SurePanel>()) sure->Init(SureMode::delData);
    });
    PanelWidgets::OnTap(Child(b, "BasePanel2/Content/Close"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    PanelWidgets::SetTextId(Child(b, "title"), 20156);
    PanelWidgets::SetTextId(Child(b, "btn_service"), 20157);
    PanelWidgets::SetTextId(Child(b, "btn_privacy"), 20158);
    PanelWidgets::SetTextId(Child(b, "btn_clearData"), 20159);
}

}  // namespace Pellora
