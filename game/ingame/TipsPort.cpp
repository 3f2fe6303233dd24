/*
 * Pairs the port with NullTips; Tips() returns the slot's current target.
 */
#include "game/ingame/TipsPort.h"

namespace Pellora {

PELLORA_PORT(TipsPort, NullTips)
TipsPort& Tips() { return TipsPortSlot().Get(); }

}  // namespace Pellora
