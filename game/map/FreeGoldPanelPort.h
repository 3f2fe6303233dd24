#pragma once
// What the level map asks of the free-gold panel (shop, above the map): when the map's own
// countdown of the free gold ends, the open panel shows its ad button again.
#include "game/base/Port.h"

namespace Pellora {

class FreeGoldPanelPort {
public:
    virtual ~FreeGoldPanelPort() = default;
    // The open free-gold panel redraws its ad button from the stored values. Default: nothing.
    virtual void UpdateBtnAd() = 0;
};

FreeGoldPanelPort& FreeGoldPanelView();
Port<FreeGoldPanelPort>& FreeGoldPanelPortSlot();

}  // namespace Pellora
