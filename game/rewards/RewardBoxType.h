#pragma once
// How the reward panel presents a reward; the member names are the template's effect and
// result children.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class RewardBoxType : int32_t {
    box = 0, piggyBank = 1, gift = 2, taskBox = 3, altarBox = 4, resultBox = 5, freeGoldBox = 6, treasureMap = 7,
    levelPassBox = 8
};

#define PELLORA_RBT_M(name) EnumMember<RewardBoxType>{RewardBoxType::name, #name}
template <>
struct EnumTable<RewardBoxType> {
    static constexpr std::array members{PELLORA_RBT_M(box),       PELLORA_RBT_M(piggyBank),   PELLORA_RBT_M(gift),
                                        PELLORA_RBT_M(taskBox),   PELLORA_RBT_M(altarBox),    PELLORA_RBT_M(resultBox),
                                        PELLORA_RBT_M(freeGoldBox), PELLORA_RBT_M(treasureMap), PELLORA_RBT_M(levelPassBox)};
};
#undef PELLORA_RBT_M

}  // namespace Pellora
