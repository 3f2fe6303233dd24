#pragma once
// The counters of one attempt at a level. A level started from the map or in a zone begins a new
// attempt; the result screen and the map read the last one's until then. Each App begins with a
// fresh one, so what one test counted never reaches the next.
#include <vector>

#include "game/data/CommonEnums.h"
#include "game/data/PlayerDataEnums.h"

namespace Pellora {

struct LevelAttempt {
    // What is being played: the mode and the instance zone. They are chosen before the level
    // starts (a zone is entered from the map, the sign challenge picked on its board), so a new
    // attempt keeps them; leaving the zone or the challenge puts them back.
    GameMode Mode = GameMode::Normal;
    InstanceZoneId Zone = InstanceZoneId::Null;

    bool IsBackFromWin = false;
    int RealLevel = -1;
    int LastLevelSeasonGain = 0;
    int PendingSeasonGain = 0;
    int RocketItemCount = 0;
    int LoseAdContinueCount = 0;
    int LoseGoldContinueCount = 0;
    int LosePanelShowCount = 0;  // continue offers shown in this attempt
    bool ShotWarningShown = false;
    int SwapCount = 0;
    int MapPiecesThisLevel = 0;
    // The level-start rows {kind, amount, weight} the start dialog's video won: kind 10 extra
    // shots, 5 free props on the field, 1 to 4 a booster (index + 1). The start banner's grant
    // plays them.
    std::vector<std::vector<float>> LevelItems;

    // The attempt in progress (or the last one, once its level has ended).
    static LevelAttempt& Current();
    // A level starts: its counters start again; the mode and the zone stay.
    static void Start();
};

}  // namespace Pellora
