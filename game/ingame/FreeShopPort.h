#pragma once
// What the level screens and the home shell ask of the free shop page (shop, above them).
#include "game/base/Port.h"

namespace Pellora {

class FreeShopPort {
public:
    virtual ~FreeShopPort() = default;
    // A reached step of the ad track is unclaimed. Default: false (no page, no badge).
    virtual bool IsCanAdRewardGet() = 0;
    // A free slot's first claim of the day is open. Default: false.
    virtual bool IsCanFreeGet() = 0;
    // The ad count changed: the page refreshes its track. Default: nothing.
    virtual void AdRewardUpdate() = 0;
};

FreeShopPort& FreeShop();
Port<FreeShopPort>& FreeShopPortSlot();

}  // namespace Pellora
