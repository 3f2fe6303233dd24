#pragma once
// The level map and its home shell as the port of the folders below and beside them sees them.
#include "game/data/LevelMapPort.h"

namespace Pellora {

// The implementation start-up installs; each call looks the open map and shell up.
LevelMapPort& OpenLevelMapPort();

}  // namespace Pellora
