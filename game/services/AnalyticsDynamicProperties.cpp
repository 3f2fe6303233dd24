/*
 * Builds the shared event properties directly from the PlayerDataManager singleton, which must
 * therefore exist whenever the SDK asks for them; the class holds no state.
 */
#include "game/services/AnalyticsDynamicProperties.h"

#include "game/data/PlayerDataManager.h"

namespace Pellora {

platform::SdkProperties AnalyticsDynamicProperties::GetDynamicSuperProperties() const {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    return {
        {"coin", pd->CurGold()},
        {"unlock_level", pd->CurUnlockLevel()},
        {"stars", pd->TotalStarNums()},
        {"start_times", pd->GameStartTimes()},
        {"cur_app_version", pd->CurVersion()},
    };
}

}  // namespace Pellora
