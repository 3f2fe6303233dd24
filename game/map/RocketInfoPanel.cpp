/*
 * Shows the streak or the offline notice, chosen once in Start from the network state at that
 * moment. The two buttons and the back key all reach ClosePanel, where leaving_ lets a single
 * close through. After the shrink the map's popup queue is told to go on.
 */
#include "game/map/RocketInfoPanel.h"

#include <algorithm>
#include <string>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelWidgets.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

// Returns null when the root, the node or its Text is missing, so SetLabel skips labels a template
// does not have.
platform::Text* TextAt(platform::Transform* root, const std::string& path) {
    platform::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
}

void SetLabel(platform::Transform* root, const std::string& path, const std::string& value) {
    if (platform::Text* text = TextAt(root, path)) text->SetText(value);
}

}  // namespace

void RocketInfoPanel::Start() {
    // Without the nodes it looks for, the dialog stays as the template has it and no button is
    // wired.
    if (!nodes_.Find(transform(), "btn_ok")) return;
    progressTra = nodes_.bg->Find("jindus");
    offlineTra = nodes_.bg->Find("offlines");
    PreData* pre = PreData::Instance();
    SetLabel(nodes_.title.get(), "Text", pre->GetText(10002));
    if (offlineTra) offlineTra->gameObject()->SetActive(false);
    const bool online = Common::IsNetworkOn;
    // Offline counts as 0, and a negative stored streak is raised to 0, so neither the bar nor the
    // label goes below empty.
    const int streak = online ? std::max(0, PlayerDataManager::Instance()->ContinuityPass()) : 0;
    platform::Transform* bar = progressTra ? progressTra->Find("jindu") : nullptr;
    if (auto* image = bar ? bar->gameObject()->GetComponent<platform::Image>() : nullptr)
        image->SetFillAmount(std::min(streak * (1.0f / StreakMax), 1.0f));
    // Bar and label share the same limit: a streak of 3 gives a fill of 0.6 and "x3", a streak of
    // 7 gives 1.0 and "x5".
    SetLabel(nodes_.bg.get(), "show/Text", platform::Format("x{0}", std::min(streak, StreakMax)));
    if (online) {
        SetLabel(nodes_.bg.get(), "Text", pre->GetText(10102));
    } else {
        if (platform::Text* line = TextAt(nodes_.bg.get(), "Text")) line->gameObject()->SetActive(false);
        if (offlineTra) {
            offlineTra->gameObject()->SetActive(true);
            SetLabel(offlineTra.get(), "Text", pre->GetText(10140));
            SetLabel(offlineTra.get(), "offline/Text", pre->GetText(10139));
        }
    }
    SetLabel(nodes_.actionButton.get(), "Text", pre->GetText(10088));
    platform::Ref<RocketInfoPanel> self(this);
    nodes_.OnTaps(*this, [self] { if (self) self->BtnClose(); }, [self] { if (self) self->BtnOk(); });
}

void RocketInfoPanel::BtnClose() {
    // Checked here as well as in ClosePanel, so a tap during the shrink makes no sound.
    if (leaving_) return;
    PanelWidgets::PlaySound("sound_click");
    ClosePanel();
}

void RocketInfoPanel::BtnOk() {
    if (leaving_) return;
    PanelWidgets::PlaySound("sound_levelclick");
    ClosePanel();
}

void RocketInfoPanel::ClosePanel() {
    if (leaving_) return;
    // Set before the close is tracked and started, so a second tap or the back key neither reports
    // nor closes again.
    leaving_ = true;
    AnalyticsServerManager::Instance()->TrackPanelClose("rocket", gameObject()->name);
    // Whoever opened it, the map's popup queue goes on once it is gone: from the button too, so
    // a popup queued meanwhile is not held back until the next arrival.
    BaseUIBase::OnClose([](bool gone) {
        if (!gone) return;
        if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->PanelsShow();
    });
}

}  // namespace Pellora
