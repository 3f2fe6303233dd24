#include "game/settings/DebugPanel.h"

#include "game/data/Common.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PlaceholderPanel.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Pellora {


void DebugPanel::Awake() {
    BaseUI<DebugPanel>::Awake();
    WireCloseButton(this);
    Common::IsAdminMode = true;
    ShowLog();
    platform::Ref<DebugPanel> self(this);
    PanelWidgets::OnTap(transform()->Find("bg/btn_ok"), this, [self] {
        if (self && !self->IsLeaving()) self->ApplyDebugSettings();
    });
}

void DebugPanel::ApplyDebugSettings() {
    platform::Transform* t = transform()->Find("bg/InputField");
    auto* field = t ? t->gameObject()->GetComponent<platform::InputField>() : nullptr;
    const int level = field && !field->text().empty() ? platform::ParseIntOr(field->text(), 0) : 0;
    if (level == -1) {
        OnClose();
        return;
    }
    if (field && !field->text().empty() && SetDebugLevel(level)) platform::SceneManager::LoadScene("LevelScreen");
}

std::vector<std::string>& DebugPanel::MutableLines() {
    static std::vector<std::string> lines;
    return lines;
}

void DebugPanel::DebugTextShow(const std::string& text) {
    std::vector<std::string>& lines = MutableLines();
    lines.push_back(text);
    if (lines.size() >= LogTrimAt) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(LogKeep));
    ShowLog();
}

void DebugPanel::ShowLog() {
    const std::vector<std::string>& lines = MutableLines();
    platform::Transform* t = transform()->Find("bg/Text");
    auto* label = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!label) return;
    std::string shown;
    for (const std::string& line : lines) shown += line + "\n";
    label->SetText(shown);
}

bool DebugPanel::SetDebugLevel(int level) {
    if (level == -1) return false;
    const int last = Common::GameConfiguration().MaxLevel;
    if (level < 1 || level > last) {
        platform::Log::Warning(platform::Format("DebugPanel: level {0} is outside 1..{1}; ignored", level, last));
        return false;
    }
    PlayerDataManager* pd = PlayerDataManager::Instance();
    int opened = 0;
    if (std::shared_ptr<const CsvGrid> rows = PreData::Instance()->OpenLevel())
        for (const auto& row : *rows) {
            if (row.empty() || platform::ParseIntOr(row[0], level + 1) > level) break;
            ++opened;
        }
    platform::Prefs::Batch batch;
    pd->SetCurUnlockLevel(level);
    pd->SetOpenLevelCount(opened);
    pd->SetOpenLevelStarCount(0);
    return true;
}

DebugPanel::ScoreTotals& DebugPanel::MutableTotals() {
    static ScoreTotals totals;
    return totals;
}
const DebugPanel::ScoreTotals& DebugPanel::Totals() { return MutableTotals(); }
void DebugPanel::ResetTotalsForTests() {
    MutableTotals() = ScoreTotals{};
    MutableLines().clear();
}

void DebugPanel::SetScoreShowText(int shots, float passTime, int maxCombo, int misses, int falls) {
    ScoreTotals& t = MutableTotals();
    t.levels = platform::AddSaturating(t.levels, 1);
    t.shots = platform::AddSaturating(t.shots, shots);
    t.passTime += passTime;
    t.maxCombo = platform::AddSaturating(t.maxCombo, maxCombo);
    t.misses = platform::AddSaturating(t.misses, misses);
    t.falls = platform::AddSaturating(t.falls, falls);
    DebugTextShow(platform::Format("levels {0}  shots {1}  time {2}s  combo {3}  misses {4}  falls {5}", t.levels, t.shots,
                                   static_cast<int>(t.passTime), t.maxCombo, t.misses, t.falls));
}

}  // namespace Pellora
