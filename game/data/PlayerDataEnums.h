#pragma once
// Enumerations whose values index the player data's slot lists and whose member names appear
// inside preference keys and stored values.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

// The value is the slot in the instance-zone lists; the name is used in the zone's keys.
enum class InstanceZoneId : int32_t {
    Null = -1, Bee = 0, Weekend0 = 1, Weekend1 = 2, Weekend2 = 3, Weekend3 = 4,
    TreasureMap0 = 5, TreasureMap1 = 6, TreasureMap2 = 7, TreasureMap3 = 8, TreasureMap4 = 9, TreasureMap5 = 10,
    TreasureMap6 = 11, ActFootball = 12
};

// Stored by name in "IZones_Process".
enum class InstanceZoneState : int32_t { Null = 0, Playing = 1, Pass = 2, GiveUp = 3 };

// Entries of the ten-entry per-level integer lists.
enum class LevelStat : int32_t { Star = 0, Score = 1, RePlayCount = 2, PlayTimes = 3, MarkScore = 4, WinTimes = 5 };

// Entries of the ten-entry per-level number list.
enum class LevelPlayStat : int32_t {
    Miss = 0, PassTime = 1, Shoot = 2, Shoot_left = 3, Rebound = 4, Fall = 5, ComboMax = 6
};

// Entries of "Level{0}_Data".
enum class LevelDataFlag : int32_t { MapPieceA_Able = 0, Gift_Able = 1 };

#define PELLORA_PD_M(E, name) EnumMember<E>{E::name, #name}
template <>
struct EnumTable<InstanceZoneId> {
    static constexpr std::array members{
        PELLORA_PD_M(InstanceZoneId, Null),         PELLORA_PD_M(InstanceZoneId, Bee),
        PELLORA_PD_M(InstanceZoneId, Weekend0),     PELLORA_PD_M(InstanceZoneId, Weekend1),
        PELLORA_PD_M(InstanceZoneId, Weekend2),     PELLORA_PD_M(InstanceZoneId, Weekend3),
        PELLORA_PD_M(InstanceZoneId, TreasureMap0), PELLORA_PD_M(InstanceZoneId, TreasureMap1),
        PELLORA_PD_M(InstanceZoneId, TreasureMap2), PELLORA_PD_M(InstanceZoneId, TreasureMap3),
        PELLORA_PD_M(InstanceZoneId, TreasureMap4), PELLORA_PD_M(InstanceZoneId, TreasureMap5),
        PELLORA_PD_M(InstanceZoneId, TreasureMap6), PELLORA_PD_M(InstanceZoneId, ActFootball)};
};
template <>
struct EnumTable<InstanceZoneState> {
    static constexpr std::array members{PELLORA_PD_M(InstanceZoneState, Null), PELLORA_PD_M(InstanceZoneState, Playing),
                                        PELLORA_PD_M(InstanceZoneState, Pass), PELLORA_PD_M(InstanceZoneState, GiveUp)};
};
template <>
struct EnumTable<LevelStat> {
    static constexpr std::array members{PELLORA_PD_M(LevelStat, Star),      PELLORA_PD_M(LevelStat, Score),
                                        PELLORA_PD_M(LevelStat, RePlayCount), PELLORA_PD_M(LevelStat, PlayTimes),
                                        PELLORA_PD_M(LevelStat, MarkScore), PELLORA_PD_M(LevelStat, WinTimes)};
};
template <>
struct EnumTable<LevelPlayStat> {
    static constexpr std::array members{
        PELLORA_PD_M(LevelPlayStat, Miss),    PELLORA_PD_M(LevelPlayStat, PassTime),   PELLORA_PD_M(LevelPlayStat, Shoot),
        PELLORA_PD_M(LevelPlayStat, Shoot_left), PELLORA_PD_M(LevelPlayStat, Rebound), PELLORA_PD_M(LevelPlayStat, Fall),
        PELLORA_PD_M(LevelPlayStat, ComboMax)};
};
template <>
struct EnumTable<LevelDataFlag> {
    static constexpr std::array members{PELLORA_PD_M(LevelDataFlag, MapPieceA_Able), PELLORA_PD_M(LevelDataFlag, Gift_Able)};
};
#undef PELLORA_PD_M

}  // namespace Pellora
