// The shared target search of the things thrown at other bubbles (sparks, snowflakes, the blue
// fire): it prefers bubbles a little below the top visible row and widens upward only when
// nothing there fits.
#include <algorithm>
#include <string>

#include "game/board/BlockerBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"

namespace Pellora {

namespace {

// Compares by identity, so another bubble of the same colour does not count as listed.
template <class T>
bool Listed(const std::vector<T>& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(), [b](const T& r) { return r.get() == b; });
}

bool IsColour(const Bubble* b) { return b->bubbleType == BubbleType::ColorBubble; }

// Applies to mode "Up" alone. A blocker bubble whose blockerBubble is not set is not treated as
// proof.
bool IsThrowProof(const Bubble* b) {
    if (b->bubbleType != BubbleType::BlockerBubble || !b->blockerBubble) return false;
    BlockerType t = b->blockerBubble->Type;
    return t == BlockerType::Blocker_Arrow || t == BlockerType::Blocker_Cannon || t == BlockerType::Blocker_LuckyBag;
}

}  // namespace

// Returns every fitting bubble of the first range that has any, in row order, and leaves the
// choice among them to the caller. The list is empty for an unknown mode, a missing grid, or "Up"
// without a reference.
GameLogic::BubbleList GameLogic::FindTargetBubbles(const std::string& mode, Bubble* reference) {
    BubbleList found;
    BubbleGrid* grid = Level();
    if (!grid) return found;

    enum class Mode { Spark, Samadhi, Normal, Up, None };
    Mode m = mode == "Spark"         ? Mode::Spark
             : mode == "SamadhiFire" ? Mode::Samadhi
             : mode == "Normal"      ? Mode::Normal
             : mode == "Up"          ? Mode::Up
                                     : Mode::None;
    if (m == Mode::None || (m == Mode::Up && !reference)) return found;

    auto fits = [&](Bubble* b) {
        // Rows above top are refused here, so widening can only add bubbles down from row top,
        // even though its loop may run on to row 0.
        if (!b || b->Row() < top || !b->IsAlive() || b->IsWaitToDrop || b->IsAir || b->IsNull || !b->canBeDestroyed)
            return false;
        switch (m) {
            case Mode::Spark: return IsColour(b) && !Listed(sparkTargetBubbles, b);
            case Mode::Samadhi: return !Listed(samadhiFireTargets, b);
            case Mode::Normal: return IsColour(b) && b->CoverTypes.empty();
            case Mode::Up: {
                if (b == reference || !b->CoverTypes.empty() || IsThrowProof(b)) return false;
                // Only bubbles strictly higher than the reference qualify, measured by world
                // position and not by row index.
                if (!b->main || !reference->main || b->main->position().y <= reference->main->position().y) return false;
                // Two colour bubbles must differ: a red reference refuses red and accepts blue. If
                // either one is not a colour bubble, this test lets the pair through.
                return !(IsColour(b) && IsColour(reference) && b->FirstColorOrNull() == reference->FirstColorOrNull());
            }
            default: return false;
        }
    };

    auto scan = [&](int from, int to) {
        for (int r = std::max(from, 0); r <= to && r < static_cast<int>(grid->Rows.size()); ++r)
            for (const auto& cell : grid->GetRow(r))
                if (fits(cell.get())) found.push_back(cell);
    };
    // With top 5 and bottom 12 the search covers rows 7 to 12, then tries 6, then 5. With bottom 6
    // it starts at 6, so the first range is not empty.
    const int start = std::min(top >= 2 ? top + 2 : top, bottom);
    const GameScreenSeam* screen = GameScreen();
    const int maxPasses = 2 * (screen ? screen->maxVisibleTileRow : 12);
    scan(start, bottom);
    // Each widening pass adds one row above: the rows below it held nothing that fits.
    for (int i = 1; found.empty() && i <= start && i < maxPasses; ++i) scan(start - i, start - i);
    return found;
}

}  // namespace Pellora
