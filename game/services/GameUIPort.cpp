/*
 * Supplies the game UI port's default, never free and counting nothing; GameUI returns the slot's
 * current implementation.
 */
#include "game/services/GameUIPort.h"

namespace Pellora {
namespace {
class NoGameUI final : public GameUIPort {
    bool IsGameUIFree() override { return false; }
    void ShopFree_adRewardCount() override {}
};
}  // namespace

PELLORA_PORT(GameUIPort, NoGameUI)
GameUIPort& GameUI() { return GameUIPortSlot().Get(); }

}  // namespace Pellora
