#pragma once
// The level screen and its game UI as the port of the folders below and beside them sees them.
#include "game/data/LevelScreenPort.h"

namespace Pellora {

// The implementation start-up installs; each call looks the open screen and game UI up.
LevelScreenPort& OpenLevelScreenPort();

}  // namespace Pellora
