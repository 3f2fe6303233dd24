// The grid's rows, the spare row below them, growth and the cell tests.
#include <gtest/gtest.h>

#include "game/board/BubbleGrid.h"
#include "platform/core/Log.h"
#include "tests/game/board/BoardFixture.h"

using namespace Pellora;
using Pellora::Testing::Board;

// RowCount is what counts as the board, while Rows also stores the spare one at first: 11 against
// 12. After the first AddRow both are 13, and from then on each call adds one.
TEST(BubbleGrid, NewGridKeepsOneSpareRowAndGrowsByWholeRows) {
    BubbleGrid g(11, 11);
    EXPECT_EQ(g.RowCount, 11);
    EXPECT_EQ(g.Rows.size(), 12u);
    EXPECT_FALSE(g.IsValidCell(11, 0));
    // The row just below the board, index 11 of 11 rows, passes only this wider test; row 12 fails
    // both.
    EXPECT_TRUE(g.IsValidCellOrNewRow(11, 0));
    EXPECT_FALSE(g.IsValidCellOrNewRow(12, 0));
    g.AddRow();  // the first growth takes in the spare row too
    EXPECT_EQ(g.RowCount, 13);
    EXPECT_EQ(g.Rows.size(), 13u);
    g.AddRow();
    EXPECT_EQ(g.RowCount, 14);
}

TEST(BubbleGrid, CellTests) {
    BubbleGrid g(11, 11);
    struct Case { int row, column; bool valid; };
    for (auto c : {Case{0, 0, true}, Case{10, 10, true}, Case{-1, 0, false}, Case{0, -1, false}, Case{0, 11, false},
                   Case{11, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(g.IsValidCell(c.row, c.column), c.valid);
    }
    EXPECT_FALSE(g.IsSelectableCell(-1, 0, false));
    EXPECT_TRUE(g.IsSelectableCell(50, 0, true));  // rows beyond the stored ones count as empty
    // Unlike a row beyond the stored ones, a column past the width is refused.
    EXPECT_FALSE(g.IsSelectableCell(3, 11, false));
}

TEST(BubbleGrid, SelectableCellSkipsPlaceholders) {
    auto b = Board::FromRows({"r r"}, 2);
    b->At(0, 1)->canBeSelected = false;
    // The last argument decides whether canBeSelected counts: with true the placeholder is
    // refused, with false it is accepted.
    EXPECT_TRUE(b->grid.IsSelectableCell(0, 0, true));
    EXPECT_FALSE(b->grid.IsSelectableCell(0, 1, true));
    EXPECT_TRUE(b->grid.IsSelectableCell(0, 1, false));
}

TEST(BubbleGrid, GetBubbleSkipsOnlyTakeableAir) {
    auto b = Board::FromRows({"Blocker_Air Blocker_Air r"}, 3);
    // The fixture copies only type and covers from a blocker token, so the air flags are set by
    // hand.
    b->At(0, 0)->IsAir = true;
    b->At(0, 1)->IsAir = true;
    b->At(0, 1)->canBeDestroyed = false;
    EXPECT_EQ(b->grid.GetBubble(0, 0, true), nullptr);
    EXPECT_NE(b->grid.GetBubble(0, 0, false), nullptr);
    EXPECT_NE(b->grid.GetBubble(0, 1, true), nullptr);  // air that cannot be destroyed stays
    EXPECT_NE(b->grid.GetBubble(0, 2, true), nullptr);
}

TEST(BubbleGrid, BottomRow) {
    // An empty grid gives 0, the same answer as a grid with bubbles in row 0 only.
    EXPECT_EQ(BubbleGrid(11, 11).GetBottomRow(), 0);
    EXPECT_EQ(Board::FromRows({"r", ".", "."}, 1)->grid.GetBottomRow(), 0);
    // Empty rows above do not stop the search; the lowest row that holds a bubble wins.
    EXPECT_EQ(Board::FromRows({"r", ".", "b", "."}, 1)->grid.GetBottomRow(), 2);
}

TEST(BubbleGrid, ToStringAndDestroyedBubbles) {
    auto b = Board::FromRows({"r .", ". b"}, 2);
    // X is a filled cell and O an empty one. The spare row is printed too, so two rows of picture
    // give three lines.
    EXPECT_EQ(b->grid.ToString(), "XO\nOX\nOO\n");
    // Tokens are placed in reading order, so the first entry is the r at (0,0). Erasing it
    // destroys the bubble without telling the grid.
    b->owned.erase(b->owned.begin());  // a destroyed bubble reads as an empty cell
    EXPECT_EQ(b->grid.GetBubble(0, 0, false), nullptr);
    EXPECT_EQ(b->grid.ToString(), "OO\nOX\nOO\n");
}

TEST(BubbleGrid, OutOfRangeRowIsEmptyWithADiagnostic) {
    platform::LogCapture log;
    BubbleGrid g(2, 3);
    // A row out of range yields an empty row and a log entry, and SetBubble reports failure by
    // returning false.
    EXPECT_TRUE(g.GetRow(7).empty());
    EXPECT_TRUE(log.Contains("row 7"));
    EXPECT_FALSE(g.SetBubble(5, 0, nullptr));
}
