#pragma once
// What the game knows of the zone the player is inside: its table row read once and the run's
// lives. Only Life changes while the player is in the zone.
#include <string>
#include <vector>

#include "game/data/PlayerDataEnums.h"

namespace Pellora {

struct InstanceZoneInfo {
    std::vector<std::string> Bg;                    // the Bg cell split at '-'
    int Life = 3;                                   // lives left in the run
    float Time = -1;                                // length of the countdown, seconds
    std::vector<int> Level;                         // map level played by zone level k at k - 1
    std::vector<std::vector<int>> LevelDataChange;  // [kind, value] per zone level
    int Difficulty = 0;
    std::string Name;
    std::string StartTime;

    // The row of `zone`, Life being the table's lives of a fresh run; false (and a logged
    // reason) when the table lacks it.
    static bool FromRow(InstanceZoneId zone, InstanceZoneInfo& out);
    // Map level of zone level `level` (from 1); the last entry past the end, 1 for none.
    int MapLevel(int level) const;
};

}  // namespace Pellora
