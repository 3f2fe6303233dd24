/*
 * Looks up cells with the row checked before the column, each against the real list size, so rows
 * may differ in length.
 */
#include "game/board/LevelData.h"

namespace Pellora {

const TileInfo* LevelRow::GetTile(int column) const {
    if (column < 0 || column >= static_cast<int>(Tiles.size())) return nullptr;
    return Tiles[column].get();
}

const TileInfo* LevelData::GetTile(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(Tiles.size())) return nullptr;
    return Tiles[row].GetTile(column);
}

}  // namespace Pellora
