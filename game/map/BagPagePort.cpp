/*
 * Pairs the port with NullBagPage; BagPage() returns the slot's current target.
 */
#include "game/map/BagPagePort.h"

namespace Pellora {

PELLORA_PORT(BagPagePort, NullBagPage)
BagPagePort& BagPage() { return BagPagePortSlot().Get(); }

}  // namespace Pellora
