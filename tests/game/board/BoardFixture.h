/*
 * Builds a BubbleGrid from text for tests and reads it back. FromRows splits each row at spaces
 * and hands the tokens to PutToken, which parses one into a bubble of the matching class; Put then
 * writes the cell into the bubble, gives the grid a raw pointer and moves ownership into owned. At
 * and ColorAt look cells up without hiding air, and Cells turns a list of bubbles into text.
 */
#pragma once
// A grid filled from rows of level tokens ("r", "r+b", "r@Cover_Rope", "Blocker_Cloud", "."),
// with bubbles that live as long as the board. No scene needed: the model reads only fields.
#include <memory>
#include <string>
#include <vector>

#include "game/board/BlockerBubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelDataLoader.h"

namespace Pellora::Testing {

class Board {
public:
    Board(int rows, int columns) : grid(rows, columns) {}

    // Rows of space-separated tokens; row i of the picture is grid row i.
    static std::unique_ptr<Board> FromRows(const std::vector<std::string>& rows, int columns) {
        auto board = std::make_unique<Board>(static_cast<int>(rows.size()), columns);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            size_t i = 0;
            int c = 0;
            const std::string& s = rows[r];
            while (i < s.size()) {
                while (i < s.size() && s[i] == ' ') ++i;
                if (i >= s.size()) break;
                size_t j = s.find(' ', i);
                if (j == std::string::npos) j = s.size();
                // The column advances even when PutToken places nothing, so in "r . b" the b still
                // lands in column 2.
                board->PutToken(r, c++, s.substr(i, j - i));
                i = j;
            }
        }
        return board;
    }

    // Returns null and leaves the cell alone when the token parses to no tile; the parser's error
    // text is dropped.
    Bubble* PutToken(int row, int column, const std::string& token) {
        std::string error;
        auto tile = LevelDataLoader::ParseTileToken(token, &error);
        if (!tile) return nullptr;
        std::unique_ptr<Bubble> b;
        if (auto* t = dynamic_cast<BubbleTileInfo*>(tile.get())) {
            auto cb = std::make_unique<ColorBubble>();
            cb->ColorTypes = t->ColorTypes;
            cb->CoverTypes = t->CoverTypes;
            b = std::move(cb);
        } else if (auto* k = dynamic_cast<BlockerTileInfo*>(tile.get())) {
            auto bb = std::make_unique<BlockerBubble>();
            bb->Type = k->BubbleType;
            bb->CoverTypes = k->CoverTypes;
            b = std::move(bb);
        } else {
            b = std::make_unique<Bubble>();
            b->bubbleType = BubbleType::BoosterBubble;
        }
        return Put(row, column, std::move(b));
    }

    // b must not be null, as it is dereferenced first. Filling a cell twice keeps the earlier
    // bubble alive in owned.
    Bubble* Put(int row, int column, std::unique_ptr<Bubble> b) {
        b->SetRow(row);
        b->SetColumn(column);
        grid.SetBubble(row, column, b.get());
        // The grid took its pointer before this move, which empties b, so the return value comes
        // from owned. Growth of the vector moves only the unique_ptrs; the bubbles stay where they
        // are.
        owned.push_back(std::move(b));
        return owned.back().get();
    }

    Bubble* At(int row, int column) const { return grid.GetBubble(row, column, false); }
    ColorBubble* ColorAt(int row, int column) const {
        Bubble* b = At(row, column);
        return b ? b->colorBubble : nullptr;
    }

    BubbleGrid grid;
    std::vector<std::unique_ptr<Bubble>> owned;
};

// "(r,c)" of each bubble, for readable comparisons.
template <class List>
std::vector<std::string> Cells(const List& list) {
    std::vector<std::string> out;
    for (const auto& b : list) {
        const Bubble* p = &*b;
        out.push_back("(" + std::to_string(p->Row()) + "," + std::to_string(p->Column()) + ")");
    }
    return out;
}

}  // namespace Pellora::Testing
