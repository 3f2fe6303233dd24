#pragma once
// Geometry of the field: where a cell lies, which cells and bubbles surround it, rings and
// radius spreads, lines of bubbles, searches by kind, colour groups and the floating-cluster
// search. All static; main thread only.
//
// Query results are plain pointer lists meant to be used at once (the bubbles live in the
// grid); anything kept across frames should hold Refs, as curFloatingBubbles does.
#include <cstdint>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Pellora {

class Bubble;
class BubbleGrid;
class ColorBubble;

class LevelUtils {
public:
    // Physics layers "Bubble" and "Air", the layers GetLine casts against.
    static int RayFilter2DlayerMask;
    static ScreenLayoutInfo layoutInfo;  // all 0 until a level sets it
    // The six neighbour steps (right, left, two below, two above); the column step depends on
    // whether the neighbour's row is even (Dx1) or odd (Dx2).
    static constexpr int ContentDx1[6] = {1, -1, 0, 1, 0, 1};
    static constexpr int ContentDx2[6] = {1, -1, -1, 0, -1, 0};
    static constexpr int ContentDy[6] = {0, 0, 1, 1, -1, -1};
    static std::vector<platform::Ref<Bubble>> curFloatingBubbles;  // last FindFloatingIslands
    static std::vector<EmptyTileInfo> curLandOutEdges;             // last FindFloatingIslands
    // Run the floating search as a worker job (true) or inline (the default). The caller waits
    // at once either way and the result is the same; handing the job to the worker and waking
    // back up costs more than the search itself on an 11-column board.
    static bool FloatingSearchOnWorker;

    // ---- layout ----
    static void setLayoutInfo(const ScreenLayoutInfo& info) { layoutInfo = info; }
    // Cell centre local to the field's origin: odd rows half a tile right, rows going down.
    static platform::Vector2 CalculatePosition(int row, int column);
    // The layout argument is not read: the stored layout is.
    static EmptyTileInfo GenerateEmptyTileInfo(const ScreenLayoutInfo& layout, int row, int column);
    // Degrees in (-180, 180] of the vector from the centre of A to the centre of Base.
    static float RelativeDirection(int rowA, int colA, int rowBase, int colBase);

    // ---- neighbours (order: upper left, upper right, left, right, lower left, lower right) ----
    static std::vector<Bubble*> GetNeighbours(const BubbleGrid& grid, const Bubble* bubble);
    // The cell's own bubble first (unless excludeSlef), then the six neighbours.
    static std::vector<Bubble*> GetNeighboursInRadius(const BubbleGrid& grid, const Bubble* bubble, bool excludeSlef);
    static std::vector<Bubble*> GetNeighboursInRadius(const BubbleGrid& grid, int row, int column, bool excludeSlef);
    // Bubbles reachable in at most `radius` steps through occupied cells.
    static std::vector<Bubble*> GetNeighboursInRadius(const BubbleGrid& grid, const Bubble* bubble, int radius);
    static std::vector<Bubble*> GetNeighboursInRadius(const BubbleGrid& grid, int row, int column, int radius);
    static void AddNeighbour(const BubbleGrid& grid, std::vector<Bubble*>& list, int row, int column);
    // Direct neighbours that are not colour bubbles.
    static std::vector<Bubble*> GetSPNeighbours(const BubbleGrid& grid, const Bubble* bubble);
    static std::vector<Bubble*> GetSPNeighbours(const BubbleGrid& grid, int row, int column);
    static bool IsNeighbours(const Bubble* bubbleA, const Bubble* bubbleB);
    static bool IsNeighbours(int rowA, int colA, int rowB, int colB);  // a cell is not its own neighbour
    // The six neighbour cells of (row, column) in the order above, whether or not they exist.
    static void NeighbourCells(int row, int column, CellIndex out[6]);
    // Free cells around a landing point: itself, its neighbours and, with isSP, two rows below.
    static std::vector<EmptyTileInfo> GetEmptyNeighbours(const BubbleGrid& grid, int row, int column, bool isCheckAir,
                                                         bool isSP);

    // ---- rings (the order is behaviour: callers stagger effects by list position) ----
    static std::vector<Bubble*> GetRing(const BubbleGrid& grid, int row, int column, int radius, bool ignoreCheckHide);
    // Around the bubble's last valid cell; no selectable test.
    static std::vector<Bubble*> GetRing(const BubbleGrid& grid, const Bubble* bubble, int radius, bool ignoreCheckHide);
    static std::vector<CellIndex> GetAllRing(const BubbleGrid& grid, int row, int column, int radius,
                                             bool isCheckSelectAble);
    // The ring's cells in enumeration order, inside the grid or not (radius >= 1).
    static std::vector<CellIndex> RingCells(int row, int column, int radius);

    // ---- rows, lines, searches ----
    static std::vector<Bubble*> GetRow(const BubbleGrid& grid, int row, const Bubble* exBubble);
    // Bubbles on a ray (two parallel rays `thickness` apart along x when thickness > 0);
    // appends each one's hit distance to BubbleDur.
    static std::vector<Bubble*> GetLine(platform::Vector2 startPos, platform::Vector2 dir, float thickness, bool isLimit,
                                        std::vector<float>& BubbleDur);
    static std::vector<ColorBubble*> FindBubblesByColor(const BubbleGrid& grid, ColorType colorType, int top);
    static std::vector<Bubble*> FindBubblesByBlockerType(const BubbleGrid& grid, BlockerType blockerType, int top);

    // ---- colour groups ----
    // Every colour of the bubble's list into one result, then the bubble itself.
    static std::vector<ColorBubble*> GetMatches(const BubbleGrid& grid, ColorBubble* colorBubble, bool ignoreCover);
    static std::vector<ColorBubble*> GetMatches(const BubbleGrid& grid, ColorBubble* colorBubble, ColorType colour,
                                                bool ignoreCover);
    static void GetMatchesRecursive(const BubbleGrid& grid, ColorBubble* colorBubble, ColorType colour,
                                    std::vector<ColorBubble*>& matchedBubbles, int layer, bool ignoreCover);

    // ---- floating clusters ----
    // The bubbles of rows 0..bottom that hang neither from row 0 nor from an anchor; refills
    // curFloatingBubbles and curLandOutEdges.
    static const std::vector<platform::Ref<Bubble>>& FindFloatingIslands(const BubbleGrid& grid, int bottom);
    static const std::vector<EmptyTileInfo>& FindLandOutEdges() { return curLandOutEdges; }
    // 0 empty or not alive, 9 in row 0, 8 anchor (rope cover or cloud blocker), 1 otherwise.
    static int GetBubbleTypeByBubble(const Bubble* bubble);

private:
    static uint32_t NextSearchMark();
    static void MatchStep(const BubbleGrid& grid, ColorBubble* b, ColorType colour, std::vector<ColorBubble*>& result,
                          int layer, bool ignoreCover, uint32_t mark);
    static uint32_t searchMark_;
};

}  // namespace Pellora
