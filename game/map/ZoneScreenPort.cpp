/*
 * Supplies a do-nothing ZoneScreenPort, so ZoneScreen() callers need no check when no map is
 * installed.
 */
#include "game/map/ZoneScreenPort.h"

namespace Pellora {

namespace {
class NullZoneScreen final : public ZoneScreenPort {
public:
    void StartGame(int) override {}
};
}  // namespace

PELLORA_PORT(ZoneScreenPort, NullZoneScreen)
ZoneScreenPort& ZoneScreen() { return ZoneScreenPortSlot().Get(); }

}  // namespace Pellora
