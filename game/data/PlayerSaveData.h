#pragma once
// The record behind the player data: one field per cached preference key (switches as their
// stored integers), the booster, star and score lists and the pending reward checks. Its JSON
// form is the cloud save.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/RewardCheckData.h"

namespace Pellora {

struct PlayerSaveData {
    std::string CurVersion;  // the running build's version; not stored under any key

#define PD_INT(p, k, d, r) int p = r;
#define PD_FLOAT(p, k, d, r) float p = r;
#define PD_TEXT(p, k, d, r) std::string p = r;
#define PD_SWITCH(p, k, d, r, off) int p = r;
#define PD_HIDDEN_INT(p, k, d, r) int p = r;
#define PD_UNLOADED_INT(p, k, d, r) int p = r;
#include "game/data/PlayerDataKeys.def"

    std::vector<int> BoosterCounts;  // index = booster PropType value 0..5
    std::vector<int> LevelStars;     // entry i-1 belongs to level i
    std::vector<int> LevelScores;
    std::vector<RewardCheckData> RewardCheckDatas;

    // Every field as a member named like it, lists as arrays.
    std::string ToJsonText() const;
    // Reads what it can into `out`; absent or unreadable members keep their value. False (and a
    // diagnostic) for text that is no JSON object.
    static bool FromJsonText(std::string_view text, PlayerSaveData& out);

    // The stored form of the pending reward checks (a JSON array of records; "" reads as none).
    static std::string RewardChecksToJson(const std::vector<RewardCheckData>& list);
    static std::vector<RewardCheckData> RewardChecksFromJson(std::string_view text);
};

}  // namespace Pellora
