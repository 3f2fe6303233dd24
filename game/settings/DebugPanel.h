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
    // The log outlives the panel; from 100 lines on only the last 20 are kept.
    static const std::vector<std::string>& Lines() { return MutableLines(); }
    static constexpr size_t LogTrimAt = 100;
    static constexpr size_t LogKeep = 20;

    // The level jump: a level from 1 to the map's last becomes the unlocked one (with the
    // opened-chapter count that goes with it); 0, other negatives and larger levels are refused.
    // -1 means "close" to the caller and changes nothing here.
    static bool SetDebugLevel(int level);
    // "btn_ok": -1 in the level field closes; an accepted level reloads the level map.
    void ApplyDebugSettings();

protected:
    void Awake() override;

private:
    void ShowLog();
    static ScoreTotals& MutableTotals();
    static std::vector<std::string>& MutableLines();
};

}  // namespace Pellora
