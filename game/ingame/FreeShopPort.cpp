/*
 * Gives the port its default answers: both queries say false and the update does nothing.
 */
#include "game/ingame/FreeShopPort.h"

namespace Pellora {
namespace {
class NoFreeShop final : public FreeShopPort {
    bool IsCanAdRewardGet() override { return false; }
    bool IsCanFreeGet() override { return false; }
    void AdRewardUpdate() override {}
};
}  // namespace

PELLORA_PORT(FreeShopPort, NoFreeShop)
FreeShopPort& FreeShop() { return FreeShopPortSlot().Get(); }

}  // namespace Pellora
