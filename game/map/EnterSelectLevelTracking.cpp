/*
 * Passes the component's start on to the analytics manager as one call.
 */
#include "game/map/EnterSelectLevelTracking.h"

#include "game/services/AnalyticsServerManager.h"

namespace Pellora {

void EnterSelectLevelTracking::Start() { AnalyticsServerManager::Instance()->TrackEnterSelectLevel(); }

}  // namespace Pellora
