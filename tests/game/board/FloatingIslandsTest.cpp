// Bubbles that no longer hang from row 0 or an anchor, and the edge cells a shot can reach.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "game/board/FloatingIslandSearch.h"
#include "game/board/LevelUtils.h"
#include "tests/game/board/BoardFixture.h"

using namespace Pellora;
using Pellora::Testing::Board;
using Pellora::Testing::Cells;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
std::vector<std::string> Floating(const Board& b, int bottom) {
    return Cells(LevelUtils::FindFloatingIslands(b.grid, bottom));
}

std::vector<std::string> Edges() {
    std::vector<std::string> out;
    for (auto& e : LevelUtils::FindLandOutEdges()) out.push_back("(" + std::to_string(e.Row) + "," + std::to_string(e.Column) + ")");
    return out;
}
}  // namespace

TEST(FindFloatingIslands, CellCodes) {
    auto b = Board::FromRows({"r@Cover_Rope", "r", "r@Cover_Rope", "Blocker_Cloud", "Blocker_Stone"}, 1);
    struct Case { int row; int code; };
    for (auto c : {Case{0, 9}, Case{1, 1}, Case{2, 8}, Case{3, 8}, Case{4, 1}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(LevelUtils::GetBubbleTypeByBubble(b->At(c.row, 0)), c.code);
    }
    EXPECT_EQ(LevelUtils::GetBubbleTypeByBubble(nullptr), 0);
    b->At(1, 0)->IsWaitToDrop = true;
    EXPECT_EQ(LevelUtils::GetBubbleTypeByBubble(b->At(1, 0)), 0);
}

TEST(FindFloatingIslands, RopeBubbleAloneFallsWithAPlainBubbleBothStay) {
    auto alone = Board::FromRows({"r r r", ". . .", ". r@Cover_Rope ."}, 3);
    EXPECT_THAT(Floating(*alone, 2), ElementsAre("(2,1)"));
    auto pair = Board::FromRows({"r r r", ". . .", ". r@Cover_Rope r"}, 3);
    EXPECT_THAT(Floating(*pair, 2), IsEmpty());
    auto clouds = Board::FromRows({"r r r", ". . .", "Blocker_Cloud Blocker_Cloud ."}, 3);
    EXPECT_THAT(Floating(*clouds, 2), ElementsAre("(2,0)", "(2,1)"));  // anchors joined only to each other
}

TEST(FindFloatingIslands, HeldAndLooseGroups) {
    auto b = Board::FromRows({"r r . .", ". r . .", ". . . .", ". . b b"}, 4);
    EXPECT_THAT(Floating(*b, 3), ElementsAre("(3,2)", "(3,3)"));
    // A bubble about to drop holds nothing up.
    b->At(0, 1)->IsWaitToDrop = true;
    b->At(0, 0)->IsWaitToDrop = true;
    EXPECT_THAT(Floating(*b, 3), ElementsAre("(1,1)", "(3,2)", "(3,3)"));
    // Rows below `bottom` are not searched.
    auto c = Board::FromRows({"r . .", ". . .", "b . ."}, 3);
    EXPECT_THAT(Floating(*c, 1), IsEmpty());
}

TEST(FindFloatingIslands, LandOutEdges) {
    auto b = Board::FromRows({"r . . . .", ". . . . .", ". . . b b"}, 5);
    LevelUtils::FindFloatingIslands(b->grid, 2);
    // Every empty cell of row 0, and the empty cells touching the held bubble; not the cells
    // around the falling pair.
    EXPECT_THAT(Edges(), ElementsAre("(0,1)", "(0,2)", "(0,3)", "(0,4)", "(1,0)"));

    auto rope = Board::FromRows({"r . .", ". . .", ". r@Cover_Rope ."}, 3);
    LevelUtils::FindFloatingIslands(rope->grid, 2);
    // The anchor search touched the empty cells around the rope bubble.
    EXPECT_THAT(Edges(), ElementsAre("(0,1)", "(0,2)", "(1,0)", "(1,1)", "(2,0)", "(2,2)"));
}

TEST(FindFloatingIslands, AnchorsAreTriedLowestFirstAndEarlyCellsKeepTheirMark) {
    // Rope bubbles Y (2,0) and X (2,1), a plain bubble P (3,1) under X, nothing joined to the
    // top. X is tried first (lower in row-major order); it explores Y (left) before P (below
    // right), so Y finishes unheld and falls although it touches X, which P holds.
    auto b = Board::FromRows({"r . . .", ". . . .", "r@Cover_Rope r@Cover_Rope . .", ". r . ."}, 4);
    EXPECT_THAT(Floating(*b, 3), ElementsAre("(2,0)"));
}

TEST(FindFloatingIslands, SameResultOnTheWorkerAndInline) {
    std::mt19937 rng(20260115);
    const char* tokens[] = {".", ".", "r", "b", "r@Cover_Rope", "Blocker_Cloud", "g"};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> rows(14);
        for (auto& r : rows)
            for (int c = 0; c < 11; ++c) r += std::string(tokens[rng() % 7]) + " ";
        auto board = Board::FromRows(rows, 11);
        LevelUtils::FloatingSearchOnWorker = true;
        auto onWorker = Floating(*board, 13);
        auto workerEdges = Edges();
        LevelUtils::FloatingSearchOnWorker = false;
        auto inlineRun = Floating(*board, 13);
        EXPECT_EQ(onWorker, inlineRun);
        EXPECT_EQ(workerEdges, Edges());
    }
    LevelUtils::FloatingSearchOnWorker = false;
}

// The array search against the recursive walk exactly as the rule reads, on random fields
// (11 columns as in play, and a field too wide for the row-mask walk).
TEST(FloatingIslandSearch, MatchesTheRecursiveRule) {
    std::mt19937 rng(77);
    for (int round = 0; round < 240; ++round) {
        SCOPED_TRACE(round);
        const int R = 12, C = round % 4 == 3 ? 70 : 11;
        auto inside = [&](int i, int j) { return i >= 0 && i < R && j >= 0 && j < C; };
        std::vector<int> input(R * C), anchors;
        for (int i = 0; i < R * C; ++i) {
            int roll = rng() % 10;
            input[i] = roll < 4 ? 0 : roll < 7 ? 1 : 8;
            if (i < C && input[i]) input[i] = 9;
            if (input[i] == 8) anchors.push_back(i);
        }
        std::reverse(anchors.begin(), anchors.end());

        std::vector<int> want(R * C, 0);
        auto step = [&](int i, int j, int k, int& ni, int& nj) {
            ni = i + LevelUtils::ContentDy[k];
            nj = j + ((ni & 1) ? LevelUtils::ContentDx2[k] : LevelUtils::ContentDx1[k]);
        };
        std::function<void(int, int)> dfs = [&](int i, int j) {
            if (!inside(i, j) || want[i * C + j] != 0) return;
            want[i * C + j] = -1;
            if (input[i * C + j] == 0) return;
            want[i * C + j] = 1;
            for (int k = 0; k < 6; ++k) {
                int ni, nj;
                step(i, j, k, ni, nj);
                if (inside(ni, nj)) dfs(ni, nj);
            }
        };
        std::function<bool(int, int, bool)> cloud = [&](int i, int j, bool mixed) -> bool {
            if (!inside(i, j)) return false;
            if (want[i * C + j] != 0) return want[i * C + j] > 0;
            want[i * C + j] = -1;
            if (input[i * C + j] == 0) return false;
            mixed |= input[i * C + j] != 8;
            for (int k = 0; k < 6; ++k) {
                int ni, nj;
                step(i, j, k, ni, nj);
                if (inside(ni, nj)) mixed |= cloud(ni, nj, mixed);
            }
            if (!mixed) return false;
            want[i * C + j] = 1;
            return true;
        };
        for (int j = 0; j < C; ++j) dfs(0, j);
        for (int idx : anchors) cloud(idx / C, idx % C, false);

        std::vector<int> got(R * C, 0);
        FloatingIslandSearch::Run(R, C, input, anchors, got, std::span<const int, 6>(LevelUtils::ContentDx1),
                                  std::span<const int, 6>(LevelUtils::ContentDx2), std::span<const int, 6>(LevelUtils::ContentDy));
        EXPECT_EQ(got, want);
    }
}
