/*
 * Shows the languages as rows of toggles and stores the chosen one on Save. Start labels the rows,
 * marks the stored language and lets taps change selectedRow; the first LateUpdate then scrolls to
 * that row. SaveLanguage turns selectedRow back into a code, so the order of Languages() has to
 * match the order of the rows in the scroll content.
 */
#include "game/settings/SetPanel_Language.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace Pellora {

using PanelNodes::Child;

const std::vector<std::pair<std::string, int>>& SetPanel_Language::Languages() {
    static const std::vector<std::pair<std::string, int>> list{
        {"EN", 20244}, {"RU", 20273}, {"ES", 20239}, {"FR", 20240}, {"DE", 20242},
        {"PT", 20241}, {"JP", 20243}, {"ID", 20252}, {"CN", 20237}, {"HK", 20238}};
    return list;
}

// Aims to leave the row a tenth of the view height below the top edge. With a view of 800 over
// content of 1410 the overflow is 610: row 3 gives 80/610 - 423/610 + 1, about 0.44. Row 0 comes
// to about 1.13 and row 5 to about -0.02, which the clamp turns into 1 and 0.
float SetPanel_Language::ScrollViewPos(float viewHeight, float contentHeight, int row) {
    float overflow = contentHeight - viewHeight;
    if (overflow <= 0) return 1;  // the whole list fits
    float pos = 0.1f * viewHeight / overflow - RowPitch * static_cast<float>(row) / overflow + 1;
    return std::clamp(pos, 0.0f, 1.0f);
}

void SetPanel_Language::Awake() {
    BaseUI<SetPanel_Language>::Awake();
    bgRoot = Child(transform(), "bg");
    platform::Transform* b = bgRoot.get();
    PanelWidgets::SetTextId(Child(b, "title"), 20236);
    PanelWidgets::SetTextId(Child(b, "btn_save"), 20167);
    PanelWidgets::OnTap(Child(b, "btn_close"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    PanelWidgets::OnTap(Child(b, "btn_save"), this, [this] {
        if (!IsLeaving()) SaveLanguage();
    });
}

void SetPanel_Language::Start() {
    platform::Transform* b = bgRoot.get();
    if (platform::Transform* t = Child(b, "Scroll View")) scrollView = t->gameObject()->GetComponent<platform::ScrollRect>();
    const auto& languages = Languages();
    const std::string& stored = PlayerDataManager::Instance()->SelectLanguage();
    platform::RectTransform* content = scrollView ? scrollView->content() : nullptr;
    if (!content) platform::Log::Warning("SetPanel_Language: no list under \"bg/Scroll View\"");
    int rows = content ? content->transform()->childCount() : 0;
    // The loop follows the rows that exist, not the list. A row past the last language keeps its
    // own text, and a row without a toggle gets its label but cannot be chosen.
    for (int i = 0; i < rows; ++i) {
        platform::Transform* row = content->transform()->GetChild(i);
        if (i < static_cast<int>(languages.size()))
            PanelNodes::SetText(row, "Text", PreData::Instance()->GetText(languages[static_cast<size_t>(i)].second));
        auto* toggle = PanelNodes::ComponentAt<platform::Toggle>(row, "Toggle");
        if (!toggle) continue;
        if (i < static_cast<int>(languages.size()) && stored == languages[static_cast<size_t>(i)].first) {
            toggle->SetIsOnWithoutNotify(true);
            selectedRow = i;
        }
        platform::Ref<platform::Toggle> ref(toggle);
        toggle->onValueChanged.AddListener(
            [this, ref](bool on) {
                // Only switching on counts, so the toggle that goes off when another is picked
                // cannot disturb the choice. The toggle's parent is the row, and its sibling index
                // is the index into Languages().
                if (ref && on) selectedRow = ref->transform()->parent()->GetSiblingIndex();
            },
            AliveToken());
    }
}

// Scrolls once only; repeating it each frame would pull the list back whenever the player
// scrolled.
void SetPanel_Language::LateUpdate() {
    if (!scrollPending_) return;
    scrollPending_ = false;
    ScrollViewPos();
}

void SetPanel_Language::ScrollViewPos() {
    if (!scrollView || !scrollView->content()) return;
    auto* view = scrollView->GetComponent<platform::RectTransform>();
    if (!view) return;
    // With no row selected, -1 is raised to 0 and the list stands at its top.
    scrollView->SetVerticalNormalizedPosition(
        ScrollViewPos(view->rect().height, scrollView->content()->rect().height, std::max(selectedRow, 0)));
}

void SetPanel_Language::SaveLanguage() {
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Copied before the new value is set, so the comparison below still sees the earlier language.
    std::string old = data->SelectLanguage();
    // With no row chosen the language in use stays: the one stored, else the system's.
    std::string chosen = selectedRow >= 0 && selectedRow < static_cast<int>(Languages().size())
                             ? Languages()[static_cast<size_t>(selectedRow)].first
                             : (old.empty() ? KestUtils::getSysLanguage() : old);
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) analytics->TrackLanguageClickSave(old, chosen);
    data->SetSelectLanguage(chosen);
    // Going from "EN" to "FR" reloads the map, and saving "EN" again just closes the panel. An
    // empty stored value also differs: if the system language gives "EN", that is stored and the
    // map reloads.
    if (chosen != old) {
        platform::Tweens::KillAll(false);
        platform::SceneManager::LoadSceneAsync("LevelScreen");
    } else {
        OnClose();
    }
}

}  // namespace Pellora
