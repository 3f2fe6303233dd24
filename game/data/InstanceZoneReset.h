#pragma once
// A zone's stored run back to its first level: its countdown, lives, purchases and level records.
#include "game/data/PlayerDataEnums.h"

namespace Pellora {

// A time-out also forgets that the zone was passed or announced.
void ResetInstanceZone(InstanceZoneId zone, bool timeOut);

}  // namespace Pellora
