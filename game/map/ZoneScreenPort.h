#pragma once
// What the zone's level path asks of the zone's map (which sits above it): a tapped level is
// started there, with its lives and start dialog. The events folder installs it at start-up;
// without it a tap only selects the level.
#include "game/base/Port.h"

namespace Pellora {

class ZoneScreenPort {
public:
    virtual ~ZoneScreenPort() = default;
    virtual void StartGame(int level) = 0;
};

ZoneScreenPort& ZoneScreen();
Port<ZoneScreenPort>& ZoneScreenPortSlot();

}  // namespace Pellora
