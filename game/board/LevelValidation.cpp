/*
 * Checks a level's data and returns one readable line per problem; an empty list means that no
 * check failed. A failed check does not stop the run, so a single call can report several faults
 * at once. Sizes, colours and scores come first, then a pass over the tiles counts what the goal
 * check needs. Last, CodeOf translates the tiles into the codes of FloatingIslandSearch, the
 * search LevelUtils runs on live bubbles, to find cells that would hang loose.
 */
#include "game/board/LevelValidation.h"

#include <algorithm>
#include <span>

#include "game/board/FloatingIslandSearch.h"
#include "game/board/LevelData.h"
#include "game/board/LevelUtils.h"

namespace Pellora {
namespace {

template <class T>
bool Has(const std::vector<T>& v, T x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Takes its argument by value because it sorts: equal entries end up side by side, and the level's
// own order is untouched. An empty list counts as distinct.
template <class T>
bool Distinct(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end()) == v.end();
}

std::string Cell(int r, int c) { return "cell (" + std::to_string(r) + "," + std::to_string(c) + ")"; }

// Returns null for an empty cell and for tile kinds without covers. Otherwise the pointer leads
// into the tile itself, so it is valid only as long as the tile is.
const std::vector<CoverType>* CoversOf(const TileInfo* t) {
    if (auto* b = dynamic_cast<const BubbleTileInfo*>(t)) return &b->CoverTypes;
    if (auto* b = dynamic_cast<const RandomBubbleTileInfo*>(t)) return &b->CoverTypes;
    if (auto* b = dynamic_cast<const BlockerTileInfo*>(t)) return &b->CoverTypes;
    return nullptr;
}

// The floating-search code of a tile as built; a light blocker that may turn into a bare light
// counts as empty, the worst case.
int CodeOf(const TileInfo* t, int row) {
    if (!t) return FloatingIslandSearch::Empty;
    bool builds = dynamic_cast<const BubbleTileInfo*>(t) || dynamic_cast<const RandomBubbleTileInfo*>(t) ||
                  dynamic_cast<const BoosterTileInfo*>(t) || dynamic_cast<const CollectableTileInfo*>(t);
    auto* blocker = dynamic_cast<const BlockerTileInfo*>(t);
    // A light blocker counts as built only with BubbleParam 2; blockers of other types count
    // whatever their parameter.
    if (blocker) builds = !(blocker->BubbleType == BlockerType::Blocker_Light && blocker->BubbleParam != 2);
    if (!builds) return FloatingIslandSearch::Empty;
    // Same order as GetBubbleTypeByBubble, top row before anchors. The two must stay in step, or
    // the check would judge a different board from the one the game searches.
    if (row == 0) return FloatingIslandSearch::TopRow;
    const auto* covers = CoversOf(t);
    if ((covers && Has(*covers, CoverType::Cover_Rope)) || (blocker && blocker->BubbleType == BlockerType::Blocker_Cloud))
        return FloatingIslandSearch::Anchor;
    return FloatingIslandSearch::Plain;
}

}  // namespace

std::vector<std::string> LevelValidation::Validate(const LevelData& level) {
    std::vector<std::string> out;
    auto problem = [&](std::string s) { out.push_back(std::move(s)); };

    if (level.Columns != FieldColumns) problem("Columns must be " + std::to_string(FieldColumns));
    if (level.Rows < 1) problem("Rows must be at least 1");
    // Compares the declared size with the stored one. The tile pass further down loops over the
    // stored sizes, so it stays within the data even when the two differ.
    if (static_cast<int>(level.Tiles.size()) != level.Rows)
        problem("Tiles holds " + std::to_string(level.Tiles.size()) + " rows, Rows says " + std::to_string(level.Rows));
    for (size_t r = 0; r < level.Tiles.size(); ++r)
        if (static_cast<int>(level.Tiles[r].Tiles.size()) != level.Columns)
            problem("row " + std::to_string(r) + " has " + std::to_string(level.Tiles[r].Tiles.size()) + " cells");

    const auto& colours = level.AvailableColors;
    if (colours.empty()) problem("AvailableColors is empty");
    if (!Distinct(colours)) problem("AvailableColors repeats a colour");
    if (Has(colours, ColorType::Null)) problem("AvailableColors holds Null");
    if (level.NumBubbles < 1) problem("NumBubbles must be at least 1");
    if (static_cast<int>(level.ConstShootColors.size()) > level.NumBubbles) problem("more ConstShootColors than NumBubbles");
    for (ColorType c : level.ConstShootColors)
        if (!Has(colours, c)) problem("ConstShootColors holds " + std::string(EnumName(c)) + ", not a level colour");
    // Strict on purpose of the message: 100, 100, 300 is reported because the first two thresholds
    // are equal.
    if (!(level.Star1Score > 0 && level.Star1Score < level.Star2Score && level.Star2Score < level.Star3Score))
        problem("star thresholds must rise: 0 < Star1Score < Star2Score < Star3Score");
    if (!Distinct(level.ForceBanColors)) problem("ForceBanColors repeats a colour");
    // all_of is true for an empty range, so without the first test a level with no colours would
    // get this message as well.
    if (!colours.empty() && std::all_of(colours.begin(), colours.end(), [&](ColorType c) { return Has(level.ForceBanColors, c); }))
        problem("ForceBanColors bans every level colour: random cells would have none to draw");
    // BanColor is looked at only when ForceBanColors is empty.
    if (level.ForceBanColors.empty() && !Has(colours, level.BanColor))
        problem("BanColor " + std::string(EnumName(level.BanColor)) + " is not a level colour: it would join the colour draws");

    // Gathered in the tile pass and compared with GoalParam afterwards, so the goal check has to
    // come after the loops.
    int colourCells = 0, crystals = 0, coins = 0;
    for (int r = 0; r < static_cast<int>(level.Tiles.size()); ++r)
        for (int c = 0; c < static_cast<int>(level.Tiles[r].Tiles.size()); ++c) {
            const TileInfo* t = level.Tiles[r].GetTile(c);
            if (auto* b = dynamic_cast<const BubbleTileInfo*>(t)) {
                ++colourCells;
                if (b->ColorTypes.empty()) problem(Cell(r, c) + " has no colour");
                if (!Distinct(b->ColorTypes)) problem(Cell(r, c) + " repeats a colour");
                for (ColorType x : b->ColorTypes)
                    if (!Has(colours, x)) problem(Cell(r, c) + " uses " + std::string(EnumName(x)) + ", not a level colour");
            } else if (dynamic_cast<const RandomBubbleTileInfo*>(t)) {
                ++colourCells;
            } else if (auto* k = dynamic_cast<const BlockerTileInfo*>(t)) {
                if (k->BubbleType == BlockerType::Blocker_Coin) ++coins;
            }
            if (const auto* covers = CoversOf(t)) {
                if (!Distinct(*covers)) problem(Cell(r, c) + " repeats a cover");
                bool colourTile = dynamic_cast<const BubbleTileInfo*>(t) || dynamic_cast<const RandomBubbleTileInfo*>(t);
                // Adds one per cell at most, and only on colour tiles: a crystal cover on a
                // blocker does not count towards the goal.
                if (colourTile && Has(*covers, CoverType::Cover_Crystal)) ++crystals;
            }
        }

    // Each goal needs enough on the board to be met: GoalParam 5 with four crystals is reported,
    // as is a GoalParam of 0. There is no default case, so a goal not named here passes unchecked.
    switch (level.Goals) {
        case GoalType::Bubbles:
        case GoalType::Ticket:
            if (colourCells == 0) problem("a colour-clearing goal on a board without colour bubbles");
            break;
        case GoalType::Crystals:
            if (level.GoalParam < 1 || level.GoalParam > crystals)
                problem("GoalParam " + std::to_string(level.GoalParam) + " crystals, the board has " + std::to_string(crystals));
            break;
        case GoalType::Gold:
            if (level.GoalParam < 1 || level.GoalParam > coins)
                problem("GoalParam " + std::to_string(level.GoalParam) + " gold, the board has " + std::to_string(coins));
            break;
    }

    // Nothing may hang loose when the board is built.
    const int R = static_cast<int>(level.Tiles.size()), C = level.Columns;
    // Without rows or columns there is nothing to search, and the message about row 0 is left out
    // too.
    if (R > 0 && C > 0) {
        // The order of the declarations matters: output takes its size from input.
        std::vector<int> input(static_cast<size_t>(R) * C), anchors, output(input.size(), 0);
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c) {
                input[r * C + c] = CodeOf(level.GetTile(r, c), r);
                if (input[r * C + c] == FloatingIslandSearch::Anchor) anchors.push_back(r * C + c);
            }
        // Puts the anchors lowest on the board first, as FindFloatingIslands does, so the search
        // is fed the same way in both places.
        std::reverse(anchors.begin(), anchors.end());
        FloatingIslandSearch::Run(R, C, input, anchors, output, std::span<const int, 6>(LevelUtils::ContentDx1),
                                  std::span<const int, 6>(LevelUtils::ContentDx2), std::span<const int, 6>(LevelUtils::ContentDy));
        int loose = 0;
        // Counts built cells the search did not mark as held. Top-row cells are left out because
        // they need no support from others.
        for (size_t i = 0; i < input.size(); ++i)
            if (input[i] != FloatingIslandSearch::Empty && input[i] != FloatingIslandSearch::TopRow && output[i] < 1) ++loose;
        if (loose > 0) problem(std::to_string(loose) + " cells hang from nothing when the board is built");
        bool topRow = false;
        // The first C entries of input are row 0, so the column alone is the index. A light
        // blocker coded as empty does not fill the row.
        for (int c = 0; c < C; ++c) topRow = topRow || input[c] != FloatingIslandSearch::Empty;
        if (!topRow) problem("row 0 is empty");
    }
    return out;
}

}  // namespace Pellora
