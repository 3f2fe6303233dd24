/*
 * Seeds MetaRandom from the platform generator before any manager is touched, so a draw made
 * during their set-up already comes from the new seed.
 */
#include "game/data/CoreStartup.h"

#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/LocalSettings.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"

namespace Pellora {

void CoreStartup::Run() {
    MetaRandom::Seed(static_cast<int>(platform::Random::NextUInt()));
    LocalSettings::Instance().LoadLocalSettings();
    PlayerDataManager::Instance()->Init(true);
    PreData::Instance();
    Common::StaticConstruct();
}

}  // namespace Pellora
