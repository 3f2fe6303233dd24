/*
 * Pairs the port with an implementation that does nothing, so a skip needs no test for an
 * installed map.
 */
#include "game/ingame/TreasureMapGuidePort.h"

namespace Pellora {

namespace {
class NullTreasureMapGuide final : public TreasureMapGuidePort {
public:
    void TreasureMapGuide2() override {}
};
}  // namespace

PELLORA_PORT(TreasureMapGuidePort, NullTreasureMapGuide)
TreasureMapGuidePort& TreasureMapGuides() { return TreasureMapGuidePortSlot().Get(); }

}  // namespace Pellora
