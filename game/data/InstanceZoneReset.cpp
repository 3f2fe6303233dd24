/*
 * Writes a zone's stored run back to its start through the player data and the wallet, value by
 * value; a time-out clears two further marks.
 */
#include "game/data/InstanceZoneReset.h"

#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"

namespace Pellora {

void ResetInstanceZone(InstanceZoneId zone, bool timeOut) {
    auto* pd = PlayerDataManager::Instance();
    pd->SetInstanceZoneTimeLimit(zone, "0");
    Wallet::Reset(Goods(PropType::HP, static_cast<int>(zone)), Wallet::NoZoneLives);
    pd->SetInstanceZoneSelectedLevel(zone, 1);
    pd->SetInstanceZoneGoldLifeBuys(zone, 0);
    pd->SetInstanceZoneAdLifeBuys(zone, 0);
    // Has to run before the unlock level goes back to 1 below, because that value bounds the loop:
    // with 4 unlocked, levels 1 to 4 are cleared.
    for (int level = 1; level <= pd->GetInstanceZoneUnlockLevel(zone); ++level)
        for (LevelStat stat : {LevelStat::Score, LevelStat::Star, LevelStat::RePlayCount, LevelStat::PlayTimes})
            pd->SetInstanceZoneLevelStat(zone, level, stat, 0);
    pd->SetInstanceZoneUnlockLevel(zone, 1);
    if (timeOut) {
        pd->SetInstanceZonePassed(zone, 0);
        pd->SetInstanceZonePanelShow(zone, 0);
    }
}

}  // namespace Pellora
