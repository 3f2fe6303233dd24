/*
 * Numbers the greeting popups and gives each number its text through EnumTable, the table the
 * enum-name helpers look up. The enum and the table are two hand-kept lists in the same order, so
 * a new popup needs a line in both.
 */
#pragma once
// The popups that greet the player on the level map, queued in SelectLevelPanel::PanelShowArr.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class AutoPopupKind : int32_t {
    TaskBox = 0,
    Gift = 1,
    Sign = 2,
    PiggyBank = 3,
    RemoveAds = 4,
    NewUpdate = 5,
    Rocket = 6,
    Rate = 7,
    Turn = 8,
    Season = 9,
    TreasureMap_Open = 10,
    TreasureMap_Guide = 11,
    LevelBox = 12,
    Regression = 13,
    AdGetGold = 14,
    InstanceZonesReward_Bee = 15,
    InstanceZones = 16,
    Vote = 17,
    FreeGold2 = 18,
    InstanceZones_End = 19,
    TreasureMapReel = 20,
    Festival = 21,
};

// Spells the enumerator once and stringizes it, so value and text cannot drift apart; renaming an
// enumerator therefore changes its text too.
#define PELLORA_POPUP_M(name) EnumMember<AutoPopupKind>{AutoPopupKind::name, #name}
template <>
struct EnumTable<AutoPopupKind> {
    // The array takes its size from the initialisers, so an enumerator left out here still
    // compiles and merely has no name.
    static constexpr std::array members{
        PELLORA_POPUP_M(TaskBox),          PELLORA_POPUP_M(Gift),
        PELLORA_POPUP_M(Sign),             PELLORA_POPUP_M(PiggyBank),
        PELLORA_POPUP_M(RemoveAds),        PELLORA_POPUP_M(NewUpdate),
        PELLORA_POPUP_M(Rocket),           PELLORA_POPUP_M(Rate),
        PELLORA_POPUP_M(Turn),             PELLORA_POPUP_M(Season),
        PELLORA_POPUP_M(TreasureMap_Open), PELLORA_POPUP_M(TreasureMap_Guide),
        PELLORA_POPUP_M(LevelBox),         PELLORA_POPUP_M(Regression),
        PELLORA_POPUP_M(AdGetGold),        PELLORA_POPUP_M(InstanceZonesReward_Bee),
        PELLORA_POPUP_M(InstanceZones),    PELLORA_POPUP_M(Vote),
        PELLORA_POPUP_M(FreeGold2),        PELLORA_POPUP_M(InstanceZones_End),
        PELLORA_POPUP_M(TreasureMapReel),  PELLORA_POPUP_M(Festival),
    };
};
#undef PELLORA_POPUP_M

}  // namespace Pellora
