#pragma once
// What building a level's field asks of the level screen above it: the items the player carries
// into the level, and word that a gift bubble was placed. The level screen installs it at
// start-up; without one a level carries nothing in and a placed gift goes unreported.
#include "game/base/Port.h"
#include "game/board/LevelItemData.h"

namespace Pellora {

class LevelData;

class LevelItemsPort {
public:
    virtual ~LevelItemsPort() = default;
    virtual LevelItemData CurLevelItemData(const LevelData& level) = 0;
    virtual void GiftPlaced() = 0;
};

// No rockets, no map pieces; map pieces and gifts allowed.
class NullLevelItems : public LevelItemsPort {
public:
    LevelItemData CurLevelItemData(const LevelData&) override { return {}; }
    void GiftPlaced() override {}
};

LevelItemsPort& LevelItems();
Port<LevelItemsPort>& LevelItemsPortSlot();

}  // namespace Pellora
