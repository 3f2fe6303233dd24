/*
 * Stores the board as rows of bubble references and answers questions about its cells. Two limits
 * are at work: RowCount with RowWidth describes the playing field, while the size of Rows and of
 * each row describes what is stored. Field queries use the first, direct access through SetBubble
 * and GetRow the second, and GetBubble checks both.
 */
#include "game/board/BubbleGrid.h"

#include <algorithm>

#include "game/board/Bubble.h"
#include "platform/core/Log.h"

namespace Pellora {

BubbleGrid::BubbleGrid(int rows, int columns) {
    // Negative sizes must be raised to 0 before reserve and the row constructors, where they would
    // turn into huge unsigned values.
    if (rows < 0 || columns < 0) {
        platform::Log::Warning("BubbleGrid: negative size " + std::to_string(rows) + "x" + std::to_string(columns) +
                               "; using 0");
        rows = std::max(rows, 0);
        columns = std::max(columns, 0);
    }
    RowCount = rows;
    // The widths have to be set before the loop, because RowWidth reads them.
    BaseWidth = EvenRowWidth = OddRowWidth = columns;
    Rows.reserve(rows + 1);
    for (int r = 0; r < rows; ++r) Rows.emplace_back(RowWidth(r));
    Rows.emplace_back(BaseWidth);
}

bool BubbleGrid::IsValidCell(int row, int column) const {
    return row >= 0 && row < RowCount && column >= 0 && column < RowWidth(row);
}

// With RowCount 10, row 10 passes here but fails IsValidCell; row 11 fails both.
bool BubbleGrid::IsValidCellOrNewRow(int row, int column) const {
    return row >= 0 && row <= RowCount && column >= 0 && column < RowWidth(row);
}

bool BubbleGrid::IsSelectableCell(int row, int column, bool checkSelectable) const {
    if (row < 0 || column < 0) return false;
    if (column >= RowWidth(row)) return false;
    if (!checkSelectable) return true;
    // Cells that are not stored hold nothing to refuse the selection, so they pass just as empty
    // ones do.
    if (row >= static_cast<int>(Rows.size())) return true;
    const Row& r = Rows[row];
    if (column >= static_cast<int>(r.size())) return true;
    Bubble* b = r[column].get();
    return !b || b->canBeSelected;
}

Bubble* BubbleGrid::GetBubble(int row, int column, bool skipAir) const {
    if (!IsValidCell(row, column)) return nullptr;
    const Row& r = Rows[row];
    if (column >= static_cast<int>(r.size())) return nullptr;
    Bubble* b = r[column].get();
    // Both flags are needed: air that cannot be destroyed is still returned and keeps its cell
    // occupied.
    if (skipAir && b && b->IsAir && b->canBeDestroyed) return nullptr;
    return b;
}

// Bounds come from the stored rows, so a new grid of 10 rows also accepts row 10, the spare one.
bool BubbleGrid::SetBubble(int row, int column, Bubble* bubble) {
    if (row < 0 || row >= static_cast<int>(Rows.size()) || column < 0 ||
        column >= static_cast<int>(Rows[row].size())) {
        platform::Log::Warning("BubbleGrid: cell (" + std::to_string(row) + "," + std::to_string(column) +
                               ") is outside the stored rows");
        return false;
    }
    Rows[row][column] = platform::Ref<Bubble>(bubble);
    return true;
}

const BubbleGrid::Row& BubbleGrid::GetRow(int row) const {
    if (row < 0 || row >= static_cast<int>(Rows.size())) {
        // Static because the function returns a reference, which must outlive the call. A
        // reference to a stored row, in turn, becomes invalid if AddRow makes Rows reallocate.
        static const Row empty;
        platform::Log::Warning("BubbleGrid: row " + std::to_string(row) + " is outside the stored rows");
        return empty;
    }
    return Rows[row];
}

void BubbleGrid::AddRow() {
    Rows.emplace_back(BaseWidth);
    RowCount = static_cast<int>(Rows.size());
}

// The min guards against a RowCount larger than the stored rows. A result of 0 can mean an empty
// grid or one with bubbles in row 0 only.
int BubbleGrid::GetBottomRow() const {
    for (int r = std::min(RowCount, static_cast<int>(Rows.size())) - 1; r >= 0; --r)
        for (const auto& cell : Rows[r])
            if (cell) return r;
    return 0;
}

// The spare row is printed too: a new 2 by 3 grid gives three lines of OOO.
std::string BubbleGrid::ToString() const {
    std::string out;
    for (const Row& r : Rows) {
        for (const auto& cell : r) out += cell ? 'X' : 'O';
        out += '\n';
    }
    return out;
}

}  // namespace Pellora
