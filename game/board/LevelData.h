#pragma once
// A level as authored: grid size, cells row by row, colours and bans, launcher settings, star
// thresholds, goal, lighting and the launcher boosters offered. Read-only once loaded.
#include <memory>
#include <vector>

#include "game/board/TileInfo.h"
#include "game/data/GameplayEnums.h"

namespace Pellora {

// One row of cells from column 0; a null entry is an empty cell.
class LevelRow {
public:
    std::vector<std::shared_ptr<TileInfo>> Tiles;

    // The tile at a column, or null for an empty or missing cell.
    const TileInfo* GetTile(int column) const;
};

class LevelData {
public:
    int Number = 0;  // as authored; the game logic does not read it
    int Rows = 11;
    int Columns = 11;
    int NumBubbles = 10;  // launcher bubbles for the level
    int Star1Score = 0;
    int Star2Score = 0;
    int Star3Score = 0;
    ColorType BanColor = ColorType::Red;
    int BanColorProbability = -1;  // 10 or less: no ban
    int BanBubbleTotal = 0;        // as authored; not read
    std::vector<ColorType> ForceBanColors;
    int ColorBubbleTotal = 0;  // as authored; not read
    std::vector<LevelRow> Tiles;
    std::vector<ColorType> AvailableColors;
    std::vector<ColorType> ConstShootColors;
    GoalType Goals = GoalType::Bubbles;
    int GoalParam = 0;
    LevelLightType LightType = LevelLightType::Light;
    bool IsVerticalBombAvailable = false;
    bool IsNuclearBombAvailable = false;
    bool IsHorizontalBombAvailable = false;
    bool IsCircleBombAvailable = false;
    bool IsVerticalBombAvailable_Anim = false;
    bool IsNuclearBombAvailable_Anim = false;
    bool IsHorizontalBombAvailable_Anim = false;
    bool IsCircleBombAvailable_Anim = false;

    // The tile at a cell, or null when the row or cell is missing or empty (short rows are
    // the author's business; the builder reads whatever is there).
    const TileInfo* GetTile(int row, int column) const;
};

}  // namespace Pellora
