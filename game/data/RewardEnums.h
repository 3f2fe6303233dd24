#pragma once
// Enumerations of the reward rolls of the shared rules.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

// The reward source a roll is for; the tier chooses the variant inside a source.
enum class RewardRollKind : int32_t {
    Turn = 0, Box = 1, InstanceZonesBox = 2, Vote = 3, LevelPassBox = 4, TreasureMap = 5, MonthSign = 6
};

// The skins of the treasure-map box; the member name is the box shown on the opening display.
enum class TreasureBoxSkin : int32_t { Null = 0, a_1 = 1, b_2 = 2, c_3 = 3, d_4 = 4 };

#define PELLORA_RE_M(E, name) EnumMember<E>{E::name, #name}
template <>
struct EnumTable<RewardRollKind> {
    static constexpr std::array members{
        PELLORA_RE_M(RewardRollKind, Turn),         PELLORA_RE_M(RewardRollKind, Box),
        PELLORA_RE_M(RewardRollKind, InstanceZonesBox), PELLORA_RE_M(RewardRollKind, Vote),
        PELLORA_RE_M(RewardRollKind, LevelPassBox), PELLORA_RE_M(RewardRollKind, TreasureMap),
        PELLORA_RE_M(RewardRollKind, MonthSign)};
};
template <>
struct EnumTable<TreasureBoxSkin> {
    static constexpr std::array members{PELLORA_RE_M(TreasureBoxSkin, Null), PELLORA_RE_M(TreasureBoxSkin, a_1),
                                        PELLORA_RE_M(TreasureBoxSkin, b_2), PELLORA_RE_M(TreasureBoxSkin, c_3),
                                        PELLORA_RE_M(TreasureBoxSkin, d_4)};
};
#undef PELLORA_RE_M

}  // namespace Pellora
