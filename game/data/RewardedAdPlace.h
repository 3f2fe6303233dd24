/*
 * Numbers the places that can ask for a rewarded advertisement and pairs each number with its
 * member name. The enumeration gives the values, and the EnumTable specialisation lists the same
 * members as text for the helpers of EnumNames.h.
 */
#pragma once
// The places a rewarded advertisement is asked for from; each maps to a placement name
// (Common::GetRewardedAdPlacement).
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class RewardedAdPlace : int32_t {
    Sign_double = 0, TreasureMap_extra = 1, InstanceZonesWin_extra = 2, StartPanel_extra = 3, Surprise = 4,
    LoseGetShoot = 5, SelectLevel_FreeGold = 6, Turn_spin = 7, InstanceZonesLife = 8, ReplayGetGoods = 9,
    LevelPassBox = 10, VideoLift = 11, Turn_cooling = 12, Win_double = 13, Shop_freeBox = 14, Shop_freeDiamonds = 15,
    Booster_Light = 16, Booster_Thunder = 17, Booster_Wind = 18, Booster_Fire = 19, Game_Goal = 20, GiveGold = 21,
    Extra = 22
};

// Builds value and text from one word, so the name cannot differ from the member's spelling;
// renaming a member changes its text too.
#define PELLORA_RAP_M(name) EnumMember<RewardedAdPlace>{RewardedAdPlace::name, #name}
template <>
struct EnumTable<RewardedAdPlace> {
    // The array takes its length from this list, so a place added to the enumeration but not here
    // still compiles and simply has no entry.
    static constexpr std::array members{
        PELLORA_RAP_M(Sign_double),      PELLORA_RAP_M(TreasureMap_extra), PELLORA_RAP_M(InstanceZonesWin_extra),
        PELLORA_RAP_M(StartPanel_extra), PELLORA_RAP_M(Surprise),          PELLORA_RAP_M(LoseGetShoot),
        PELLORA_RAP_M(SelectLevel_FreeGold), PELLORA_RAP_M(Turn_spin),     PELLORA_RAP_M(InstanceZonesLife),
        PELLORA_RAP_M(ReplayGetGoods),   PELLORA_RAP_M(LevelPassBox),      PELLORA_RAP_M(VideoLift),
        PELLORA_RAP_M(Turn_cooling),     PELLORA_RAP_M(Win_double),        PELLORA_RAP_M(Shop_freeBox),
        PELLORA_RAP_M(Shop_freeDiamonds), PELLORA_RAP_M(Booster_Light),    PELLORA_RAP_M(Booster_Thunder),
        PELLORA_RAP_M(Booster_Wind),     PELLORA_RAP_M(Booster_Fire),      PELLORA_RAP_M(Game_Goal),
        PELLORA_RAP_M(GiveGold),         PELLORA_RAP_M(Extra)};
};
#undef PELLORA_RAP_M

}  // namespace Pellora
