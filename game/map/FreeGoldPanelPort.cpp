/*
 * Pairs the port with a panel that ignores the redraw, so the map's countdown can call it
 * unconditionally.
 */
#include "game/map/FreeGoldPanelPort.h"

namespace Pellora {

namespace {
class NoFreeGoldPanel final : public FreeGoldPanelPort {
    void UpdateBtnAd() override {}
};
}  // namespace

PELLORA_PORT(FreeGoldPanelPort, NoFreeGoldPanel)

FreeGoldPanelPort& FreeGoldPanelView() { return FreeGoldPanelPortSlot().Get(); }

}  // namespace Pellora
