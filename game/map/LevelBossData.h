#pragma once
// Which map levels are boss levels: the per-level text tables "Data/LevelData{0}" (200 levels a
// part, {0} = part x 200; line 0 the header, column 1 the boss kind, -1 or "" for a normal level),
// read once per part and cached. The level map's pages and start dialog read them; a missing
// part counts as normal levels.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Pellora {

class LevelBossData {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // The rows of the part holding the level-data index (1-based); null when it cannot be read.
    static std::shared_ptr<const Rows> CurLevelsData(int levelIndex);
    // The boss kind of a level-data index: -1 for a normal level, else 0 (hard) or 1 (super hard).
    static int GetCurLevelBoss(int levelIndex);
    // Forgets the cached parts (tests swap the resource folder).
    static void Clear();

private:
    static inline std::map<int, std::shared_ptr<const Rows>> parts_;
};

}  // namespace Pellora
