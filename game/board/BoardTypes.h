#pragma once
// Small value records of the field's geometry.
#include "platform/core/Math.h"

namespace Pellora {

// An integer cell pair: x is the row, y the column (the order the board code has always used).
struct CellIndex {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CellIndex&) const = default;
};

// Layout of the current level in world units.
struct ScreenLayoutInfo {
    float TileWidth = 0;
    float TileHeight = 0;
    float TotalWidth = 0;
    float TotalHeight = 0;
};

// A free cell a shot can land in, with its centre.
struct EmptyTileInfo {
    int Row = 0;
    int Column = 0;
    platform::Vector2 Position{};
    bool operator==(const EmptyTileInfo&) const = default;
};

// Declared for cell listings; nothing produces it yet.
struct BubbleTypeByTiles {
    int type = 0;
    int row = 0;
    int colume = 0;
};

}  // namespace Pellora
