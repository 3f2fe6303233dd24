// Cell centres, neighbour order, rings, radius spreads and free cells on the hex grid.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "game/board/LevelUtils.h"
#include "tests/game/board/BoardFixture.h"

using namespace Pellora;
using Pellora::Testing::Board;
using Pellora::Testing::Cells;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {
// Every cell filled, so neighbour and ring queries see every cell that exists.
std::unique_ptr<Board> Full(int rows, int columns) {
    // Rows of both parities get the same number of cells. For three columns a row reads "r r r ",
    // one token per cell.
    std::vector<std::string> picture(rows);
    for (auto& r : picture)
        for (int c = 0; c < columns; ++c) r += "r ";
    return Board::FromRows(picture, columns);
}

// In a CellIndex x is the row and y the column, so this text can be compared directly with the
// (row,column) text Cells gives for bubbles.
std::vector<std::string> Pairs(const std::vector<CellIndex>& cells) {
    std::vector<std::string> out;
    for (auto c : cells) out.push_back("(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")");
    return out;
}

class LevelUtilsLayout : public testing::Test {
protected:
    // The layout is stored inside LevelUtils and shared by its functions, so it must be set before
    // a position is computed. TearDown puts back an empty layout to keep these sizes out of other
    // tests.
    void SetUp() override { LevelUtils::setLayoutInfo({/*TileWidth*/ 1, /*TileHeight*/ 0.9f, /*TotalWidth*/ 11, /*TotalHeight*/ 12}); }
    void TearDown() override { LevelUtils::setLayoutInfo({}); }
};
}  // namespace

TEST_F(LevelUtilsLayout, CellCentres) {
    struct Case { int row, column; float x, y; };
    // Eleven columns of width 1 are centred on zero, so column 0 lies at -5. Odd rows shift right
    // by half a tile, and y falls by 0.9 a row: (3, 2) gives -5 + 2 + 0.5 = -2.5 and -3 * 0.9 =
    // -2.7.
    for (auto c : {Case{0, 0, -5.0f, 0.0f}, Case{1, 0, -4.5f, -0.9f}, Case{0, 10, 5.0f, 0.0f}, Case{3, 2, -2.5f, -2.7f}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        auto p = LevelUtils::CalculatePosition(c.row, c.column);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
    auto e = LevelUtils::GenerateEmptyTileInfo({}, 1, 0);  // the stored layout is used
    EXPECT_FLOAT_EQ(e.Position.x, -4.5f);
}

// The result is the angle in degrees from the first cell to the second, with 0 pointing right.
// Swapping the cells turns it by 180.
TEST_F(LevelUtilsLayout, RelativeDirection) {
    EXPECT_FLOAT_EQ(LevelUtils::RelativeDirection(0, 0, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(LevelUtils::RelativeDirection(0, 1, 0, 0), 180.0f);
    // From (1, 0) at (-4.5, -0.9) to (0, 0) at (-5, 0) the step is (-0.5, 0.9), about 119 degrees.
    // The factor converts radians to degrees.
    EXPECT_NEAR(LevelUtils::RelativeDirection(1, 0, 0, 0), std::atan2(0.9f, -0.5f) * 57.29578f, 1e-4f);
}

TEST_F(LevelUtilsLayout, NeighbourOrderByRowParity) {
    // Odd rows sit half a tile to the right, so the columns touched above and below depend on
    // parity: c - 1 and c from an even row, c and c + 1 from an odd one.
    auto b = Full(5, 5);
    // upper left, upper right, left, right, lower left, lower right
    EXPECT_THAT(Cells(LevelUtils::GetNeighbours(b->grid, b->At(2, 2))),
                ElementsAre("(1,1)", "(1,2)", "(2,1)", "(2,3)", "(3,1)", "(3,2)"));
    EXPECT_THAT(Cells(LevelUtils::GetNeighbours(b->grid, b->At(1, 2))),
                ElementsAre("(0,2)", "(0,3)", "(1,1)", "(1,3)", "(2,2)", "(2,3)"));
    // Positions outside the grid are left out and the others keep their relative order; the corner
    // retains just its right and lower right neighbours.
    EXPECT_THAT(Cells(LevelUtils::GetNeighbours(b->grid, b->At(0, 0))), ElementsAre("(0,1)", "(1,0)"));
    // odd row (1, 0): the upper neighbours are (0, 0) and (0, 1)
    EXPECT_THAT(Cells(LevelUtils::GetNeighbours(b->grid, b->At(1, 0))), ElementsAre("(0,0)", "(0,1)", "(1,1)", "(2,0)", "(2,1)"));
    EXPECT_TRUE(LevelUtils::GetNeighbours(b->grid, nullptr).empty());
}

TEST_F(LevelUtilsLayout, NeighboursSkipEmptyCells) {
    auto b = Board::FromRows({"r . r", ". . .", "r r r"}, 3);
    EXPECT_TRUE(LevelUtils::GetNeighbours(b->grid, b->At(0, 0)).empty());
    // The type of the last argument matters. A bool asks for the direct neighbours and says
    // whether to leave out the start cell, while an int is a radius, so 1 is no substitute for
    // true.
    EXPECT_THAT(Cells(LevelUtils::GetNeighboursInRadius(b->grid, 2, 1, false)), ElementsAre("(2,1)", "(2,0)", "(2,2)"));
    EXPECT_THAT(Cells(LevelUtils::GetNeighboursInRadius(b->grid, 2, 1, true)), ElementsAre("(2,0)", "(2,2)"));
}

TEST_F(LevelUtilsLayout, IsNeighbours) {
    struct Case { int rA, cA, rB, cB; bool want; };
    // Row 2 is even, so (2, 2) touches columns 1 and 2 of row 1 but not 3. Row 1 is odd, so (1, 2)
    // touches columns 2 and 3 of row 0 but not 1. A cell is not its own neighbour.
    for (auto c : {Case{2, 2, 1, 1, true}, Case{2, 2, 1, 3, false}, Case{1, 2, 0, 3, true}, Case{1, 2, 0, 1, false},
                   Case{2, 2, 2, 2, false}, Case{0, 0, 1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.rA << "," << c.cA << " ~ " << c.rB << "," << c.cB);
        EXPECT_EQ(LevelUtils::IsNeighbours(c.rA, c.cA, c.rB, c.cB), c.want);
    }
    auto b = Full(2, 2);
    EXPECT_FALSE(LevelUtils::IsNeighbours(b->At(0, 0), b->At(0, 0)));
    EXPECT_FALSE(LevelUtils::IsNeighbours(b->At(0, 0), nullptr));
    EXPECT_TRUE(LevelUtils::IsNeighbours(b->At(0, 0), b->At(0, 1)));
}

TEST_F(LevelUtilsLayout, RingOfRadiusOne) {
    auto b = Full(7, 7);
    // The ring lists the row above, the row below and then the centre's own row, unlike
    // GetNeighbours, which puts the own row in the middle.
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 3, 3, 1, false)),
                ElementsAre("(2,3)", "(2,4)", "(4,3)", "(4,4)", "(3,2)", "(3,4)"));  // odd row
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 2, 3, 1, false)),
                ElementsAre("(1,2)", "(1,3)", "(3,2)", "(3,3)", "(2,2)", "(2,4)"));  // even row
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 2, 3, 0, false)), ElementsAre("(2,3)"));
}

TEST_F(LevelUtilsLayout, RingOfRadiusTwoFollowsTheEnumerationOrder) {
    auto b = Full(7, 7);
    // Here k is the distance in rows from the centre. The total is 4 + 4 + 2 + 2 = 12 cells, six
    // times the radius.
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 2, 3, 2, false)),
                ElementsAre("(1,1)", "(1,4)", "(3,1)", "(3,4)",   // k = 1
                            "(0,2)", "(0,4)", "(4,2)", "(4,4)",   // k = 2
                            "(4,3)", "(0,3)",                     // between, lower first
                            "(2,1)", "(2,5)"));
    // With an odd centre row the k = 1 columns move from 1 and 4 to 2 and 5. Rows two away share
    // the centre's parity, so their columns stay 2 and 4.
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 3, 3, 2, false)),
                ElementsAre("(2,2)", "(2,5)", "(4,2)", "(4,5)", "(1,2)", "(1,4)", "(5,2)", "(5,4)", "(5,3)", "(1,3)",
                            "(3,1)", "(3,5)"));
    // Every ring cell lies at hex distance exactly 2 (so the twelve cells are the whole ring).
    for (auto c : LevelUtils::RingCells(3, 3, 2)) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_FALSE(LevelUtils::IsNeighbours(3, 3, c.x, c.y));
        // Not touching the centre rules out distance 1, and touching a radius-one cell limits the
        // distance to 2. One such contact is enough.
        bool touchesRadiusOne = false;
        for (auto n : LevelUtils::RingCells(3, 3, 1)) touchesRadiusOne |= LevelUtils::IsNeighbours(n.x, n.y, c.x, c.y);
        EXPECT_TRUE(touchesRadiusOne);
    }
}

TEST_F(LevelUtilsLayout, RingSelectionAndCellRing) {
    auto b = Full(3, 3);
    b->At(0, 1)->canBeSelected = false;
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 1, 1, 1, false)), testing::Not(testing::Contains("(0,1)")));
    EXPECT_THAT(Cells(LevelUtils::GetRing(b->grid, 1, 1, 1, true)), testing::Contains("(0,1)"));
    // Cell version: cells need not hold a bubble; outside cells drop out.
    EXPECT_THAT(Pairs(LevelUtils::GetAllRing(b->grid, 0, 0, 1, false)), ElementsAre("(1,0)", "(0,1)"));
    // The last flag does not carry over from GetRing: there true brings the unselectable (0, 1)
    // back, here true removes it.
    EXPECT_THAT(Pairs(LevelUtils::GetAllRing(b->grid, 0, 0, 1, true)), ElementsAre("(1,0)"));
    // Radius 0 returns the centre without a bounds check, even though (5, 5) is outside this 3 by
    // 3 grid.
    EXPECT_THAT(Pairs(LevelUtils::GetAllRing(b->grid, 5, 5, 0, true)), ElementsAre("(5,5)"));
    // Bubble version: around the last valid cell, no selectable test.
    Bubble* centre = b->At(1, 1);
    // Setting -1 takes away the bubble's current cell, but it still remembers (1, 1). The six
    // results below include (0, 1), which cannot be selected.
    centre->SetRow(-1);
    centre->SetColumn(-1);
    EXPECT_EQ(LevelUtils::GetRing(b->grid, centre, 1, false).size(), 6u);
    EXPECT_THAT(LevelUtils::GetRing(b->grid, centre, 0, false), ElementsAre(centre));
}

TEST_F(LevelUtilsLayout, RadiusSpreadStopsAtEmptyCells) {
    // The spread walks from bubble to bubble. From (0, 1) it reaches (1, 0) in one step, (2, 1) in
    // two, (2, 2) in three and (2, 3) in four; (1, 3) and (0, 3) would take five and six.
    auto b = Board::FromRows({"r r . r", "r . . r", "r r r r"}, 4);
    // (0,3) is two cells from (0,1) but only through an empty cell.
    auto r2 = LevelUtils::GetNeighboursInRadius(b->grid, 0, 1, 2);
    EXPECT_THAT(Cells(r2), ElementsAre("(0,1)", "(0,0)", "(1,0)", "(2,0)", "(2,1)"));
    auto r4 = LevelUtils::GetNeighboursInRadius(b->grid, 0, 1, 4);
    EXPECT_THAT(Cells(r4), ElementsAre("(0,1)", "(0,0)", "(1,0)", "(2,0)", "(2,1)", "(2,2)", "(2,3)"));
    EXPECT_EQ(LevelUtils::GetNeighboursInRadius(b->grid, 0, 1, 1).size(), 3u);
    // Radius 0 gives the same three cells as radius 1, so the direct neighbours are included even
    // then.
    EXPECT_EQ(LevelUtils::GetNeighboursInRadius(b->grid, 0, 1, 0).size(), 3u);
}

TEST_F(LevelUtilsLayout, SpecialNeighbours) {
    auto b = Board::FromRows({"Blocker_Stone r", "Booster_Fire r"}, 2);
    // The colour bubble at (1, 1) also touches (0, 1) but is left out; the blocker and the booster
    // are what is returned.
    EXPECT_THAT(Cells(LevelUtils::GetSPNeighbours(b->grid, b->At(0, 1))), ElementsAre("(0,0)", "(1,0)"));
}

TEST_F(LevelUtilsLayout, EmptyNeighboursAroundALandingPoint) {
    auto b = Board::FromRows({"r r r", "r . Blocker_Air", "r . ."}, 3);
    // The flag is set by hand because the query depends on it: the cell at (1, 2) is occupied, yet
    // counts as free when the air argument is true.
    b->At(1, 2)->IsAir = true;
    auto cells = [&](int row, int col, bool air, bool sp) {
        std::vector<std::string> out;
        for (auto& e : LevelUtils::GetEmptyNeighbours(b->grid, row, col, air, sp))
            out.push_back("(" + std::to_string(e.Row) + "," + std::to_string(e.Column) + ")");
        return out;
    };
    // The landing cell comes first when it is free, followed by its free neighbours in the usual
    // order.
    EXPECT_THAT(cells(1, 1, false, false), ElementsAre("(1,1)", "(2,1)", "(2,2)"));
    EXPECT_THAT(cells(1, 1, true, false), ElementsAre("(1,1)", "(1,2)", "(2,1)", "(2,2)"));
    // From the last row: row RowCount (the new row) is offered, never the one after it.
    EXPECT_THAT(cells(2, 1, false, true), ElementsAre("(2,1)", "(1,1)", "(2,2)", "(3,0)", "(3,1)"));
    EXPECT_THAT(cells(3, 1, false, true), ElementsAre("(3,1)", "(2,1)", "(2,2)", "(3,0)", "(3,2)"));
}

TEST_F(LevelUtilsLayout, RowsAndSearchesByKind) {
    auto b = Board::FromRows({"r b r", "Blocker_Stone r+b .", "b Blocker_Stone r"}, 3);
    // The bubble passed last is left out of its own row. A row outside the grid gives an empty
    // list.
    EXPECT_THAT(Cells(LevelUtils::GetRow(b->grid, 0, b->At(0, 1))), ElementsAre("(0,0)", "(0,2)"));
    EXPECT_TRUE(LevelUtils::GetRow(b->grid, 9, nullptr).empty());
    // A mixed bubble matches through one of its colours, so "r+b" at (1, 1) counts as red. Results
    // run row by row.
    EXPECT_THAT(Cells(LevelUtils::FindBubblesByColor(b->grid, ColorType::Red, 0)), ElementsAre("(0,0)", "(0,2)", "(1,1)", "(2,2)"));
    EXPECT_THAT(Cells(LevelUtils::FindBubblesByColor(b->grid, ColorType::Blue, 1)), ElementsAre("(2,0)"));
    EXPECT_THAT(Cells(LevelUtils::FindBubblesByBlockerType(b->grid, BlockerType::Blocker_Stone, 0)), ElementsAre("(1,0)", "(2,1)"));
}
