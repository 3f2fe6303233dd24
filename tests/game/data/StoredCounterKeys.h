#pragma once
// Every integer key of the player data the game reads from the store, with a few of each keyed
// family, for tests that fill the store with extreme values.
#include <string>
#include <vector>

namespace Pellora::test {

inline const std::vector<std::string>& StoredIntKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {
#define PD_INT(p, key, d, r) key,
#define PD_HIDDEN_INT(p, key, d, r) key,
#define PD_UNLOADED_INT(p, key, d, r) key,
#define PD_SWITCH(p, key, d, r, off) key,
#include "game/data/PlayerDataKeys.def"
        };
        for (int i = 0; i <= 5; ++i) k.push_back("num_boosters_" + std::to_string(i));
        for (int i = 0; i <= 6; ++i) k.push_back("IZonesTreasureMap" + std::to_string(i) + "_AppearNum");
        for (int level = 1; level <= 3; ++level)
            for (const char* f : {"Level{0}_Star", "Level{0}_Score", "Level{0}_PlayTimes"}) {
                std::string key = f;
                key.replace(key.find("{0}"), 3, std::to_string(level));
                k.push_back(key);
            }
        return k;
    }();
    return keys;
}

}  // namespace Pellora::test
