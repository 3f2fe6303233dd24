#pragma once
// The cells of a level file. The builder decides a cell's kind by its class (in the order
// below); `bubbleType` is only what the author wrote down.
#include <vector>

#include "game/data/GameplayEnums.h"

namespace Pellora {

// A plain TileInfo is an empty cell, as is a null entry.
class TileInfo {
public:
    virtual ~TileInfo() = default;

    BubbleType bubbleType = BubbleType::ColorBubble;
    int BubbleParam = 0;  // blocker state, gift kind, light rule, ...
    int CoverParam = 0;   // countdown start, colour-switch colour, ...
};

// A colour bubble; two or more colours make a mixed bubble.
class BubbleTileInfo : public TileInfo {
public:
    std::vector<ColorType> ColorTypes;
    std::vector<CoverType> CoverTypes;
};

// A colour bubble whose colour is drawn when the board is built.
class RandomBubbleTileInfo : public TileInfo {
public:
    RandomColorType ColorType = RandomColorType::RandomSingle;
    std::vector<CoverType> CoverTypes;
};

class BlockerTileInfo : public TileInfo {
public:
    BlockerType BubbleType = BlockerType::Blocker_FireBomb;
    std::vector<CoverType> CoverTypes;
};

class BoosterTileInfo : public TileInfo {
public:
    PropType BubbleType = PropType::Booster_Light;
};

class CollectableTileInfo : public TileInfo {
public:
    CollectableType Type = CollectableType::Crystal;
};

}  // namespace Pellora
