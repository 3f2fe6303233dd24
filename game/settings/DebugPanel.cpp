#include "game/settings/DebugPanel.h"

#include "game/framework/PlaceholderPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Saturating.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {
constexpr size_t kShownLines = 40;  // older lines scroll out of the label
}

void DebugPanel::Awake() {
    BaseUI<DebugPanel>::Awake();
    WireCloseButton(this);
}

void DebugPanel::DebugTextShow(const std::string& text) {
    lines_.push_back(text);
    platform::Transform* t = transform()->Find("bg/Text");
    auto* label = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!label) return;
    std::string shown;
    size_t first = lines_.size() > kShownLines ? lines_.size() - kShownLines : 0;
    for (size_t i = first; i < lines_.size(); ++i) shown += lines_[i] + "\n";
    label->SetText(shown);
}

DebugPanel::ScoreTotals& DebugPanel::MutableTotals() {
    static ScoreTotals totals;
    return totals;
}
const DebugPanel::ScoreTotals& DebugPanel::Totals() { return MutableTotals(); }
void DebugPanel::ResetTotalsForTests() { MutableTotals() = ScoreTotals{}; }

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
