/*
 * Turns grid cells into positions and into lists of surrounding cells, then looks those cells up
 * in the grid and returns the bubbles found there. The neighbour queries build on NeighbourCells
 * and the ring queries on RingCells; both hand out indexes without a bounds check, so their
 * callers drop cells where the grid returns null or test the range themselves. Positions depend on
 * the shared layoutInfo, which has to be set before they mean anything. The radius spread takes
 * its marks from the same counter as the colour-group search.
 */
#include "game/board/LevelUtils.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/board/BlockerBubble.h"
#include "game/board/FieldViewPort.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"

namespace Pellora {
using platform::Vector2;

int LevelUtils::RayFilter2DlayerMask = platform::Layers::GetMask({"Bubble", "Air"});
ScreenLayoutInfo LevelUtils::layoutInfo{};
std::vector<platform::Ref<Bubble>> LevelUtils::curFloatingBubbles;
std::vector<EmptyTileInfo> LevelUtils::curLandOutEdges;
bool LevelUtils::FloatingSearchOnWorker = false;
uint32_t LevelUtils::searchMark_ = 0;

namespace {
bool IsOdd(int row) { return (row & 1) != 0; }

bool Contains(const std::vector<Bubble*>& list, const Bubble* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}
}  // namespace

// Starting a search costs one increment instead of a pass over the board to clear old marks. A
// search has to finish before another marks the same bubbles, since each bubble holds a single
// mark. At 4294967295 the first increment wraps to 0 and the second gives 1.
uint32_t LevelUtils::NextSearchMark() {
    if (++searchMark_ == 0) ++searchMark_;  // 0 is "never collected"
    return searchMark_;
}

// ---------------------------------------------------------------- layout

Vector2 LevelUtils::CalculatePosition(int row, int column) {
    const auto& l = layoutInfo;
    // Centres a full even row on x = 0: with TileWidth 2 and TotalWidth 22, column 0 lies at 0 -
    // 11 + 1 = -10 and column 10 at 20 - 11 + 1 = 10. Column 3 of an odd row gets one more half
    // tile: 6 + 1 - 11 + 1 = -3.
    float x = l.TileWidth * column + (IsOdd(row) ? l.TileWidth / 2 : 0.0f) - l.TotalWidth / 2 + l.TileWidth / 2;
    float y = -l.TileHeight * row;
    return {x, y};
}

EmptyTileInfo LevelUtils::GenerateEmptyTileInfo(const ScreenLayoutInfo& /*layout*/, int row, int column) {
    return {row, column, CalculatePosition(row, column)};
}

float LevelUtils::RelativeDirection(int rowA, int colA, int rowBase, int colBase) {
    return KestUtils::GetDegree2D(CalculatePosition(rowA, colA), CalculatePosition(rowBase, colBase));
}

// ---------------------------------------------------------------- neighbours

void LevelUtils::NeighbourCells(int row, int column, CellIndex out[6]) {
    // From (2,5) the rows above and below give columns 4 and 5; from (3,5) they give 5 and 6. Near
    // an edge the results can be negative or past the row's end.
    int s = IsOdd(row) ? 0 : -1;  // column step to the left-hand cell of the rows above and below
    out[0] = {row - 1, column + s};
    out[1] = {row - 1, column + s + 1};
    out[2] = {row, column - 1};
    out[3] = {row, column + 1};
    out[4] = {row + 1, column + s};
    out[5] = {row + 1, column + s + 1};
}

std::vector<Bubble*> LevelUtils::GetNeighbours(const BubbleGrid& grid, const Bubble* bubble) {
    std::vector<Bubble*> out;
    if (!bubble) return out;
    CellIndex cells[6];
    NeighbourCells(bubble->Row(), bubble->Column(), cells);
    for (const auto& c : cells)
        if (Bubble* b = grid.GetBubble(c.x, c.y, false)) out.push_back(b);
    return out;
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const BubbleGrid& grid, const Bubble* bubble, bool excludeSlef) {
    if (!bubble) return {};
    return GetNeighboursInRadius(grid, bubble->Row(), bubble->Column(), excludeSlef);
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const BubbleGrid& grid, int row, int column, bool excludeSlef) {
    std::vector<Bubble*> out;
    out.reserve(7);
    // An empty centre cell adds nothing, so the first entry is then a neighbour; callers cannot
    // take the front of the list for the centre.
    if (!excludeSlef) AddNeighbour(grid, out, row, column);
    CellIndex cells[6];
    NeighbourCells(row, column, cells);
    for (const auto& c : cells) AddNeighbour(grid, out, c.x, c.y);
    return out;
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const BubbleGrid& grid, const Bubble* bubble, int radius) {
    if (!bubble) return {};
    return GetNeighboursInRadius(grid, bubble->Row(), bubble->Column(), radius);
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const BubbleGrid& grid, int row, int column, int radius) {
    // The literal false picks the bool overload; an int here would call this function again. This
    // first step is always taken, so a radius of 0 or less still returns the cell and its direct
    // neighbours, and radius 3 runs the loop below twice.
    std::vector<Bubble*> result = GetNeighboursInRadius(grid, row, column, false);
    uint32_t mark = NextSearchMark();
    for (Bubble* b : result) b->searchMark_ = mark;
    std::vector<Bubble*> collected;
    for (int step = 1; step < radius; ++step) {
        // Collect from the result as it stood, then append what is new, in collection order.
        collected.clear();
        for (Bubble* b : result) {
            auto around = GetNeighboursInRadius(grid, b, false);
            collected.insert(collected.end(), around.begin(), around.end());
        }
        size_t before = result.size();
        // Adjacent bubbles share neighbours, so collected holds many repeats; setting the mark on
        // first sight keeps each bubble in the result once.
        for (Bubble* b : collected)
            if (b->searchMark_ != mark) {
                b->searchMark_ = mark;
                result.push_back(b);
            }
        if (result.size() == before) break;  // nothing new: later steps cannot add anything
    }
    return result;
}

// Skips empty cells and bubbles already listed, so one list can gather several neighbourhoods
// without repeats. The scan is linear, which is cheap for the seven entries at most that
// GetNeighboursInRadius builds.
void LevelUtils::AddNeighbour(const BubbleGrid& grid, std::vector<Bubble*>& list, int row, int column) {
    Bubble* b = grid.GetBubble(row, column, false);
    if (b && !Contains(list, b)) list.push_back(b);
}

std::vector<Bubble*> LevelUtils::GetSPNeighbours(const BubbleGrid& grid, const Bubble* bubble) {
    if (!bubble) return {};
    return GetSPNeighbours(grid, bubble->Row(), bubble->Column());
}

std::vector<Bubble*> LevelUtils::GetSPNeighbours(const BubbleGrid& grid, int row, int column) {
    std::vector<Bubble*> out;
    for (Bubble* b : GetNeighboursInRadius(grid, row, column, true))
        if (b->bubbleType != BubbleType::ColorBubble) out.push_back(b);
    return out;
}

bool LevelUtils::IsNeighbours(const Bubble* bubbleA, const Bubble* bubbleB) {
    if (!bubbleA || !bubbleB) return false;
    return IsNeighbours(bubbleA->Row(), bubbleA->Column(), bubbleB->Row(), bubbleB->Column());
}

// Compares indexes only and never looks at the grid, so two empty or non-existent cells can be
// neighbours too.
bool LevelUtils::IsNeighbours(int rowA, int colA, int rowB, int colB) {
    CellIndex cells[6];
    NeighbourCells(rowA, colA, cells);
    for (const auto& c : cells)
        if (c.x == rowB && c.y == colB) return true;
    return false;
}

std::vector<EmptyTileInfo> LevelUtils::GetEmptyNeighbours(const BubbleGrid& grid, int row, int column, bool isCheckAir,
                                                          bool isSP) {
    // Room for the cell itself, its six neighbours and the optional cell two rows down. That last
    // one has the same row parity, so the same column lies straight below.
    CellIndex candidates[8];
    int n = 0;
    candidates[n++] = {row, column};
    NeighbourCells(row, column, candidates + 1);
    n += 6;
    if (isSP) candidates[n++] = {row + 2, column};

    std::vector<EmptyTileInfo> out;
    for (int i = 0; i < n; ++i) {
        auto [r, c] = candidates[i];
        Bubble* b = grid.GetBubble(r, c, false);
        // With isCheckAir, an air bubble that can be destroyed counts as free although its cell is
        // occupied.
        bool free = !b || (isCheckAir && b->IsAir && b->canBeDestroyed);
        if (!free) continue;
        // A null lookup also counted as free above, so cells off the board are removed here. Row
        // RowCount itself passes, one below the last stored row: with RowCount 10, row 10 is
        // offered and row 11 is not. The row is tested first so that RowWidth is not asked about a
        // row outside that range.
        if (r < 0 || r > grid.RowCount || c < 0 || c >= grid.RowWidth(r)) continue;
        out.push_back(GenerateEmptyTileInfo(layoutInfo, r, c));
    }
    return out;
}

// ---------------------------------------------------------------- rings

std::vector<CellIndex> LevelUtils::RingCells(int row, int column, int radius) {
    std::vector<CellIndex> cells;
    // Walks outwards row by row, adding both ends of the rows k above and k below, and closes with
    // the two cells in the centre row. That makes 6 * radius cells, none twice. Radius 2 around
    // (4,5) gives columns 3 and 6 in rows 3 and 5, columns 4 to 6 in rows 2 and 6, then (4,3) and
    // (4,7).
    if (radius < 1) return cells;
    cells.reserve(6 * radius);
    const int R = radius;
    for (int k = 1; k <= R; ++k) {
        // The half-tile shifts of the rows crossed add up to one column every second row: three
        // rows away s is 2 from an odd row and 1 from an even one.
        int s = IsOdd(row) ? (k + 1) / 2 : k / 2;
        int left = column - R + s;
        int right = column + R - k + s;
        cells.push_back({row - k, left});
        cells.push_back({row - k, right});
        cells.push_back({row + k, left});
        cells.push_back({row + k, right});
        // Only the outermost rows have ring cells between their two ends; in nearer rows those
        // cells belong to smaller rings.
        if (k == R)
            for (int x = left + 1; x < right; ++x) {
                cells.push_back({row + R, x});
                cells.push_back({row - R, x});
            }
    }
    cells.push_back({row, column - R});
    cells.push_back({row, column + R});
    return cells;
}

std::vector<Bubble*> LevelUtils::GetRing(const BubbleGrid& grid, int row, int column, int radius, bool ignoreCheckHide) {
    std::vector<Bubble*> out;
    if (radius < 0) return out;
    // RingCells has no cells for radius 0, so the centre is handled here, without the
    // canBeSelected test.
    if (radius == 0) {
        if (Bubble* b = grid.GetBubble(row, column, false)) out.push_back(b);
        return out;
    }
    for (const auto& c : RingCells(row, column, radius)) {
        Bubble* b = grid.GetBubble(c.x, c.y, false);
        if (b && (ignoreCheckHide || b->canBeSelected)) out.push_back(b);
    }
    return out;
}

std::vector<Bubble*> LevelUtils::GetRing(const BubbleGrid& grid, const Bubble* bubble, int radius, bool /*ignoreCheckHide*/) {
    std::vector<Bubble*> out;
    if (!bubble || radius < 0) return out;
    if (radius == 0) {
        // Returns the bubble passed in without asking the grid, so it need not be in the grid any
        // more. The cast is there because the result list holds non-const pointers.
        out.push_back(const_cast<Bubble*>(bubble));
        return out;
    }
    for (const auto& c : RingCells(bubble->OrgRow(), bubble->OrgColumn(), radius))
        if (Bubble* b = grid.GetBubble(c.x, c.y, false)) out.push_back(b);
    return out;
}

std::vector<CellIndex> LevelUtils::GetAllRing(const BubbleGrid& grid, int row, int column, int radius,
                                              bool isCheckSelectAble) {
    std::vector<CellIndex> out;
    if (radius < 0) return out;
    // The centre cell is returned untested, whatever isCheckSelectAble says.
    if (radius == 0) {
        out.push_back({row, column});
        return out;
    }
    for (const auto& c : RingCells(row, column, radius))
        if (grid.IsSelectableCell(c.x, c.y, isCheckSelectAble)) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- rows, lines, searches

std::vector<Bubble*> LevelUtils::GetRow(const BubbleGrid& grid, int row, const Bubble* exBubble) {
    std::vector<Bubble*> out;
    // Rows is indexed directly below, so the range has to be checked here.
    if (row < 0 || row >= static_cast<int>(grid.Rows.size())) return out;
    for (const auto& cell : grid.Rows[row])
        if (Bubble* b = cell.get(); b && b != exBubble) out.push_back(b);
    return out;
}

std::vector<Bubble*> LevelUtils::GetLine(Vector2 startPos, Vector2 dir, float thickness, bool isLimit,
                                         std::vector<float>& BubbleDur) {
    using platform::Physics2D;
    using platform::RaycastHit2D;
    const float length = isLimit ? 15.0f : 20.0f;
    std::vector<RaycastHit2D> hits;
    if (thickness <= 0) {
        hits = Physics2D::RaycastAll(startPos, dir, length, RayFilter2DlayerMask);
    } else {
        // Offsets along world x, not across the ray; the two hit lists are interleaved.
        Vector2 half{thickness / 2, 0};
        auto left = Physics2D::RaycastAll(startPos - half, dir, length, RayFilter2DlayerMask);
        auto right = Physics2D::RaycastAll(startPos + half, dir, length, RayFilter2DlayerMask);
        std::vector<const platform::Collider2D*> seen;
        // Keeps the first hit on each collider, so a bubble crossed by both rays is listed once.
        // If the left ray hits A at 2 and B at 5 while the right ray hits B at 3, the result is A
        // at 2, B at 3, and the later B is dropped.
        auto take = [&](const RaycastHit2D& h) {
            const platform::Collider2D* c = h.collider.get();
            if (!c || std::find(seen.begin(), seen.end(), c) != seen.end()) return;
            seen.push_back(c);
            hits.push_back(h);
        };
        for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
            if (i < left.size()) take(left[i]);
            if (i < right.size()) take(right[i]);
        }
    }
    std::vector<Bubble*> out;
    for (const auto& h : hits) {
        platform::GameObject* go = h.gameObject();
        Bubble* b = go ? go->GetComponent<Bubble>() : nullptr;
        if (!b || !b->canBeSelected || !FieldView().IsInVisibleZone(h.point)) continue;
        out.push_back(b);
        // Appended only for bubbles that pass the filter, which keeps the distances in step with
        // the result. The vector is not cleared first, so indexes match only if the caller passes
        // it in empty.
        BubbleDur.push_back(h.distance);
    }
    return out;
}

std::vector<ColorBubble*> LevelUtils::FindBubblesByColor(const BubbleGrid& grid, ColorType colorType, int top) {
    std::vector<ColorBubble*> out;
    for (int r = std::max(top, 0); r < grid.RowCount; ++r)
        for (int c = 0; c < grid.RowWidth(r); ++c) {
            Bubble* b = grid.GetBubble(r, c, false);
            // Only the first colour in the list is compared: a bubble with two colours is found by
            // its first and not by its second.
            if (b && b->colorBubble && !b->colorBubble->ColorTypes.empty() && b->colorBubble->ColorTypes[0] == colorType)
                out.push_back(b->colorBubble);
        }
    return out;
}

std::vector<Bubble*> LevelUtils::FindBubblesByBlockerType(const BubbleGrid& grid, BlockerType blockerType, int top) {
    std::vector<Bubble*> out;
    // Goes from top down to the last stored row, left to right; a negative top starts at row 0.
    for (int r = std::max(top, 0); r < grid.RowCount; ++r)
        for (int c = 0; c < grid.RowWidth(r); ++c) {
            Bubble* b = grid.GetBubble(r, c, false);
            if (b && b->blockerBubble && b->blockerBubble->Type == blockerType) out.push_back(b);
        }
    return out;
}

}  // namespace Pellora
