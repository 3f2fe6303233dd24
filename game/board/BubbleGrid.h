#pragma once
// The cells of the level being played: rows of slots that hold a bubble or nothing. Row 0 is
// the top row; odd rows sit half a cell to the right. One spare row below the last is kept so
// that a shot landing just below the field has a row to go to.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace Pellora {

class Bubble;

class BubbleGrid {
public:
    using Row = std::vector<platform::Ref<Bubble>>;

    BubbleGrid(int rows, int columns);

    std::vector<Row> Rows;
    int RowCount = 0;      // rows that count as the grid (the spare row does not)
    int BaseWidth = 0;     // width of rows added later and of the spare row
    int EvenRowWidth = 0;
    int OddRowWidth = 0;

    int RowWidth(int row) const { return (row & 1) ? OddRowWidth : EvenRowWidth; }

    bool IsValidCell(int row, int column) const;
    // As IsValidCell, but the row just below the grid (row == RowCount) counts too.
    bool IsValidCellOrNewRow(int row, int column) const;
    // Not tested against RowCount: rows beyond the stored ones count as empty.
    bool IsSelectableCell(int row, int column, bool checkSelectable) const;
    // With skipAir, an air cell that a shot may take reads as empty.
    Bubble* GetBubble(int row, int column, bool skipAir) const;
    // Puts a bubble (or nothing) into a stored cell; false, with a diagnostic, outside them.
    bool SetBubble(int row, int column, Bubble* bubble);
    // The stored row; outside the stored rows an empty row and a diagnostic.
    const Row& GetRow(int row) const;
    void AddRow();
    // The lowest row above RowCount that holds a bubble; 0 when none does.
    int GetBottomRow() const;
    // "X" for an occupied cell, "O" for an empty one, a line per stored row.
    std::string ToString() const;
};

}  // namespace Pellora
