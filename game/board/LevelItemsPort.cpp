/*
 * Resolves the port through its slot afresh on every LevelItems() call.
 */
#include "game/board/LevelItemsPort.h"

namespace Pellora {

PELLORA_PORT(LevelItemsPort, NullLevelItems)
LevelItemsPort& LevelItems() { return LevelItemsPortSlot().Get(); }

}  // namespace Pellora
