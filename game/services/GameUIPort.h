#pragma once
// What the services ask of the game UI (ingame, above them).

#include "game/base/Port.h"

namespace Pellora {

class GameUIPort {
public:
    virtual ~GameUIPort() = default;
    // The game UI is up and no shop covers it. Default: false.
    virtual bool IsGameUIFree() = 0;
    // The game UI counts a watched ad for the free shop. Default: nothing.
    virtual void ShopFree_adRewardCount() = 0;
};

GameUIPort& GameUI();
Port<GameUIPort>& GameUIPortSlot();

}  // namespace Pellora
