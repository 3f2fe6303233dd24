#pragma once
// The debug panel (panel id 24). This stand-in holds what the services and a finished level use:
// its Instance while open, the log they write their diagnostics to, and the running totals of
// the levels played in this session.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"

namespace Pellora {

class DebugPanel : public BaseUI<DebugPanel> {
public:
    DebugPanel() = default;

    // Appends a line to the panel's log (shown in "bg/Text" when the template has one).
    void DebugTextShow(const std::string& text);

    // Sums over the levels played since the game started (kept while the panel is closed).
    struct ScoreTotals {
        int levels = 0;
        int shots = 0;
        float passTime = 0;
        int maxCombo = 0;
        int misses = 0;
        int falls = 0;
    };
    // Adds one level's values to the totals and shows them as a line of the log.
    void SetScoreShowText(int shots, float passTime, int maxCombo, int misses, int falls);
    static const ScoreTotals& Totals();
    static void ResetTotalsForTests();
    const std::vector<std::string>& Lines() const { return lines_; }

protected:
    void Awake() override;

private:
    static ScoreTotals& MutableTotals();
    std::vector<std::string> lines_;
};

}  // namespace Pellora
