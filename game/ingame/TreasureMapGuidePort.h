#pragma once
// What the tutorial overlay asks of the treasure map (which sits above it): its skip area,
// tapped over the map during a treasure-map hint, starts the exploration of a map still at its
// first step. The events folder installs it at start-up; without it the skip only closes.
#include "game/base/Port.h"

namespace Pellora {

class TreasureMapGuidePort {
public:
    virtual ~TreasureMapGuidePort() = default;
    virtual void TreasureMapGuide2() = 0;
};

TreasureMapGuidePort& TreasureMapGuides();
Port<TreasureMapGuidePort>& TreasureMapGuidePortSlot();

}  // namespace Pellora
