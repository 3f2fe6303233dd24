// Colour groups and the floating-cluster search of LevelUtils.
#include <algorithm>
#include <span>
#include <vector>

#include "game/board/BlockerBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/FloatingIslandSearch.h"
#include "game/board/LevelUtils.h"
#include "platform/jobs/Jobs.h"

namespace Pellora {

// ---------------------------------------------------------------- colour groups

namespace {
// Whether a neighbour lets a bubble join a group of this colour and can be walked to next.
bool Counts(const ColorBubble* n, ColorType colour, bool coverRule) {
    return n->CanBeDestroyed() && n->HasColor(colour) && !(coverRule && n->HasCover(CoverType::Cover_Invalid));
}
}  // namespace

// Depth-first flood fill in which a mark means "already in result". A bubble is added only when
// one of its own neighbours counts, and its own colour is not tested here. The recursion goes one
// level deeper for each bubble it steps to, so the depth can approach the group's size.
void LevelUtils::MatchStep(const BubbleGrid& grid, ColorBubble* b, ColorType colour, std::vector<ColorBubble*>& result,
                           int layer, bool ignoreCover, uint32_t mark) {
    ColorBubble* around[6];
    int n = 0;
    CellIndex cells[6];
    NeighbourCells(b->Row(), b->Column(), cells);
    for (const auto& c : cells) {
        Bubble* x = grid.GetBubble(c.x, c.y, false);
        if (x && x->colorBubble) around[n++] = x->colorBubble;
    }
    if (n == 0) return;

    // A neighbour under an invalid cover does not let the landed bubble join (only at the top).
    const bool coverRule = layer == 0 && !ignoreCover;
    bool joins = false;
    for (int i = 0; i < n && !joins; ++i) joins = Counts(around[i], colour, coverRule);
    if (!joins) return;
    // The start bubble can arrive already marked, because GetMatches runs one pass per colour
    // under a single mark. Marking before the recursion stops neighbours from walking back into
    // this bubble.
    if (b->searchMark_ != mark) {
        b->searchMark_ = mark;
        result.push_back(b);
    }
    for (int i = 0; i < n; ++i) {
        ColorBubble* x = around[i];
        // The mark is read afresh for each neighbour, since the recursion into an earlier one may
        // have collected this one already.
        if (x->searchMark_ == mark || !Counts(x, colour, coverRule)) continue;
        MatchStep(grid, x, colour, result, layer + 1, ignoreCover, mark);
    }
}

void LevelUtils::GetMatchesRecursive(const BubbleGrid& grid, ColorBubble* colorBubble, ColorType colour,
                                     std::vector<ColorBubble*>& matchedBubbles, int layer, bool ignoreCover) {
    if (!colorBubble) return;
    uint32_t mark = NextSearchMark();
    // Bubbles the caller already holds are marked first, so they are neither appended again nor
    // walked into. A layer other than 0 switches the cover rule off from the start.
    for (ColorBubble* m : matchedBubbles)
        if (m) m->searchMark_ = mark;
    MatchStep(grid, colorBubble, colour, matchedBubbles, layer, ignoreCover, mark);
}

std::vector<ColorBubble*> LevelUtils::GetMatches(const BubbleGrid& grid, ColorBubble* colorBubble, bool ignoreCover) {
    std::vector<ColorBubble*> result;
    if (!colorBubble || colorBubble->IsWaitToDrop) return result;
    // One mark serves all colours, so a bubble reachable through two of them is listed once.
    uint32_t mark = NextSearchMark();
    // A copy: the list is not changed by the search, but a caller's bubble might be.
    const std::vector<ColorType> colours = colorBubble->ColorTypes;
    for (ColorType c : colours) MatchStep(grid, colorBubble, c, result, 0, ignoreCover, mark);
    // When a pass added the bubble it is already in the list; otherwise it goes in here, so the
    // result is never empty once past the early return.
    if (colorBubble->searchMark_ != mark) result.push_back(colorBubble);
    return result;
}

std::vector<ColorBubble*> LevelUtils::GetMatches(const BubbleGrid& grid, ColorBubble* colorBubble, ColorType colour,
                                                 bool ignoreCover) {
    std::vector<ColorBubble*> result;
    // This overload turns away bubbles that are not alive, where the one above tests IsWaitToDrop.
    if (!colorBubble || !colorBubble->IsAlive()) return result;
    uint32_t mark = NextSearchMark();
    MatchStep(grid, colorBubble, colour, result, 0, ignoreCover, mark);
    if (colorBubble->searchMark_ != mark) result.push_back(colorBubble);
    return result;
}

// ---------------------------------------------------------------- floating clusters

int LevelUtils::GetBubbleTypeByBubble(const Bubble* bubble) {
    if (!bubble || !bubble->IsAlive()) return FloatingIslandSearch::Empty;
    // Tested before the anchors, so a cloud or roped bubble in row 0 is coded as top row.
    if (bubble->Row() == 0) return FloatingIslandSearch::TopRow;
    if (bubble->HasCover(CoverType::Cover_Rope) ||
        (bubble->blockerBubble && bubble->blockerBubble->Type == BlockerType::Blocker_Cloud))
        return FloatingIslandSearch::Anchor;
    return FloatingIslandSearch::Plain;
}

const std::vector<platform::Ref<Bubble>>& LevelUtils::FindFloatingIslands(const BubbleGrid& grid, int bottom) {
    // Both lists are static and refilled by every call, so a returned reference shows the new
    // contents after the next search.
    curFloatingBubbles.clear();
    curLandOutEdges.clear();
    // bottom is inclusive: 9 means ten rows. A negative bottom returns with both lists cleared.
    const int R = bottom + 1;
    const int C = grid.BaseWidth;
    if (R <= 0 || C <= 0) return curFloatingBubbles;

    // One flat array, row after row: with 11 columns, cell (2,3) is entry 2 * 11 + 3 = 25.
    // inputCloud holds such indexes too.
    std::vector<int> input(static_cast<size_t>(R) * C);
    std::vector<int> inputCloud;
    // Reads the cells as GetBubble(r, c, false) would: rows past RowCount and cells past a
    // row's width are empty.
    const int stored = std::min(R, grid.RowCount);
    for (int r = 0; r < stored; ++r) {
        const auto& row = grid.Rows[r];
        // Limiting the width to C keeps a longer row from spilling into the next row's entries;
        // the row's own size keeps the read inside its storage.
        const int width = std::min({C, grid.RowWidth(r), static_cast<int>(row.size())});
        for (int c = 0; c < width; ++c) {
            int code = GetBubbleTypeByBubble(row[c].get());
            input[r * C + c] = code;
            if (code == FloatingIslandSearch::Anchor) inputCloud.push_back(r * C + c);
        }
    }
    // Anchors lower on the board are tried first.
    std::reverse(inputCloud.begin(), inputCloud.end());
    std::vector<int> output(input.size(), 0);

    auto job = [&] {
        FloatingIslandSearch::Run(R, C, input, inputCloud, output, std::span<const int, 6>(ContentDx1),
                                  std::span<const int, 6>(ContentDx2), std::span<const int, 6>(ContentDy));
    };
    // The main thread waits at once, so the job shares nothing with anything that runs meanwhile.
    if (FloatingSearchOnWorker)
        platform::Jobs::Schedule(job).Complete();
    else
        job();

    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            int code = input[r * C + c];
            int mark = output[r * C + c];
            // Codes 1 to 8 are bubbles that need support, and a mark below 1 means the search
            // found none. A bubble coded 9 takes the other branch, so it is never listed as
            // floating.
            if (code >= FloatingIslandSearch::Plain && code <= FloatingIslandSearch::Anchor) {
                if (mark < 1) curFloatingBubbles.emplace_back(grid.GetBubble(r, c, false));
            } else if (mark == -1 || (r == 0 && mark < 1)) {
                curLandOutEdges.push_back(GenerateEmptyTileInfo(layoutInfo, r, c));
            }
        }
    return curFloatingBubbles;
}

}  // namespace Pellora
