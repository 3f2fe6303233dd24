#pragma once
// A reward source and kind with an integer and a text value, kept among the player data as JSON.
#include <string>
#include <string_view>

#include "game/data/GameplayEnums.h"

namespace Pellora {

struct RewardCheckData {
    RewardSourceType SourceType = RewardSourceType::RewardAds;
    PropType RewardType = PropType::Booster_Light;
    int IntParam = 0;
    std::string StrParam;

    bool operator==(const RewardCheckData&) const = default;

    // {"SourceType": 0, "RewardType": 7, "IntParam": 100, "StrParam": ""} (values as numbers).
    std::string ToJson() const;
    // Keeps the current value of every field that is absent or unreadable; false (and a
    // diagnostic) for text that is no JSON object.
    static bool FromJson(std::string_view text, RewardCheckData& out);
};

}  // namespace Pellora
