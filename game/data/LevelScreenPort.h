#pragma once
// What the shared rules ask of the level screen and its game UI (which sit above them).
#include <string_view>
#include <vector>

#include "game/base/Port.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class LevelScreenPort {
public:
    virtual ~LevelScreenPort() = default;
    // A level screen is open. Default: false.
    virtual bool IsGameScreenOpen() = 0;
    // "LifePngs", "FragmentPngs", "rewardIconPngs", "rewardIconPngs2" of the game UI; null when it is
    // not open or has no such list (the default).
    virtual const std::vector<platform::Sprite*>* GameUISprites(std::string_view list) = 0;
};

LevelScreenPort& LevelScreenView();
Port<LevelScreenPort>& LevelScreenPortSlot();

}  // namespace Pellora
