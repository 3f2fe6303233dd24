#include "game/board/FloatingIslandSearch.h"

#include <cstdint>
#include <vector>

namespace Pellora {
namespace {

// The walk runs on a copy of the field with a one-cell border, so that stepping to a neighbour
// needs neither bounds tests nor divisions. A border cell reads as visited and not held (-2),
// which is what skipping an outside neighbour amounts to in both passes.
constexpr int kBorder = -2;

struct Search {
    int width;                 // columns + 2
    std::vector<int> code;     // padded input
    std::vector<int> mark;     // padded output
    int offset[2][6];          // by row parity: index step to each neighbour
    int flip[6];               // 1 when the neighbour's row has the other parity
    std::vector<int> stack;    // top pass: index * 2 + row parity

    Search(int rows, int columns, std::span<const int> input, std::span<const int, 6> dx1, std::span<const int, 6> dx2,
           std::span<const int, 6> dy)
        : width(columns + 2),
          code(static_cast<size_t>(rows + 2) * (columns + 2), FloatingIslandSearch::Empty),
          mark(code.size(), kBorder) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                code[(r + 1) * width + c + 1] = input[r * columns + c];
                mark[(r + 1) * width + c + 1] = 0;
            }
        for (int parity = 0; parity < 2; ++parity)
            for (int k = 0; k < 6; ++k) {
                bool neighbourOdd = ((parity + dy[k]) & 1) != 0;
                offset[parity][k] = dy[k] * width + (neighbourOdd ? dx2[k] : dx1[k]);
            }
        for (int k = 0; k < 6; ++k) flip[k] = dy[k] & 1;
        stack.reserve(static_cast<size_t>(rows) * columns / 4 + 16);
    }

    int Index(int row, int column) const { return (row + 1) * width + column + 1; }

    // Marks a cell the way the walk leaves it: -1 for an empty cell, 1 for a held one.
    bool Hold(int idx) {
        mark[idx] = code[idx] == FloatingIslandSearch::Empty ? -1 : 1;
        return mark[idx] == 1;
    }

    // Everything joined to row 0 through occupied cells. The marks do not depend on the order
    // of the walk, so cells are marked as they are found and a stack replaces the recursion.
    void TopPass(int columns) {
        for (int j = 0; j < columns; ++j) {
            int idx = Index(0, j);
            if (mark[idx] == 0 && Hold(idx)) stack.push_back(idx * 2);
        }
        while (!stack.empty()) {
            int entry = stack.back();
            stack.pop_back();
            int idx = entry >> 1, parity = entry & 1;
            for (int k = 0; k < 6; ++k) {
                int n = idx + offset[parity][k];
                if (mark[n] == 0 && Hold(n)) stack.push_back(n * 2 + (parity ^ flip[k]));
            }
        }
    }

    // The same marks for a field of up to 63 columns, a row at a time as bit masks: held cells
    // spread along their row and into the rows above and below until nothing changes, then
    // the empty cells touching them (and every empty cell of row 0) are the touched ones.
    bool TopPassByRows(int rows, int columns) {
        if (columns > 63) return false;
        const uint64_t all = (uint64_t{1} << columns) - 1;
        std::vector<uint64_t> occupied(rows, 0), held(rows, 0);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (code[Index(r, c)] != FloatingIslandSearch::Empty) occupied[r] |= uint64_t{1} << c;
        // Cells of the next row up or down that touch the cells of `mask` in row `from`: below
        // and above an even row lie columns c - 1 and c, around an odd row c and c + 1.
        auto across = [&](uint64_t mask, int from) { return ((from & 1) ? (mask | (mask << 1)) : (mask | (mask >> 1))) & all; };
        auto spread = [](uint64_t seeds, uint64_t within) {
            uint64_t x = seeds & within;
            for (;;) {
                uint64_t next = (x | (x << 1) | (x >> 1)) & within;
                if (next == x) return x;
                x = next;
            }
        };
        held[0] = occupied[0];
        for (bool changed = true; changed;) {
            changed = false;
            for (int r = 1; r < rows; ++r) {
                uint64_t h = spread(held[r] | across(held[r - 1], r - 1), occupied[r]);
                changed |= h != held[r];
                held[r] = h;
            }
            for (int r = rows - 2; r >= 0; --r) {
                uint64_t h = spread(held[r] | across(held[r + 1], r + 1), occupied[r]);
                changed |= h != held[r];
                held[r] = h;
            }
        }
        for (int r = 0; r < rows; ++r) {
            uint64_t near = (held[r] << 1) | (held[r] >> 1);
            if (r > 0) near |= across(held[r - 1], r - 1);
            if (r + 1 < rows) near |= across(held[r + 1], r + 1);
            uint64_t touched = near & all & ~occupied[r];
            if (r == 0) touched |= all & ~occupied[0];
            for (int c = 0; c < columns; ++c) {
                uint64_t bit = uint64_t{1} << c;
                mark[Index(r, c)] = (held[r] & bit) ? 1 : (touched & bit) ? -1 : 0;
            }
        }
        return true;
    }

    struct Frame {
        int idx;
        int parity;
        int k;
        bool mixed;
    };
    std::vector<Frame> frames;

    // The anchor pass depends on its order: cells explored before the group met a non-anchor
    // keep -1. It is the recursive walk
    //   cloud(cell, mixed): outside -> false; visited -> its mark > 0; mark -1; empty -> false;
    //     mixed |= not an anchor; for each neighbour: mixed |= cloud(neighbour, mixed);
    //     mixed ? (mark 1, true) : false
    // on an explicit stack, so a tall board cannot overflow the worker's stack. Once a group is
    // mixed, everything the walk still reaches is held whatever the order, so the rest of the
    // walk is a plain flood from the open cells (every cell on the stack and its unexplored
    // directions).
    void AnchorPass(int start, int startParity) {
        bool answer = false;
        // Enters a cell: pushes a frame, or leaves the cell's answer at once in `answer`.
        auto enter = [&](int idx, int parity, bool mixedIn) {
            if (mark[idx] != 0) {
                answer = mark[idx] > 0;
                return false;
            }
            mark[idx] = -1;
            if (code[idx] == FloatingIslandSearch::Empty) {
                answer = false;
                return false;
            }
            frames.push_back({idx, parity, 0, mixedIn || code[idx] != FloatingIslandSearch::Anchor});
            return true;
        };
        if (!enter(start, startParity, false)) return;
        if (frames.back().mixed) return FloodFromFrames();
        while (!frames.empty()) {
            Frame& f = frames.back();
            if (f.k == 6) {
                frames.pop_back();  // nothing held it: it keeps -1 and tells its parent false
                continue;
            }
            int k = f.k++;
            if (enter(f.idx + offset[f.parity][k], f.parity ^ flip[k], false)) {
                if (frames.back().mixed) return FloodFromFrames();
            } else if (answer) {
                return FloodFromFrames();
            }
        }
    }

    void FloodFromFrames() {
        for (const Frame& f : frames) {
            mark[f.idx] = 1;
            for (int k = f.k; k < 6; ++k) stack.push_back((f.idx + offset[f.parity][k]) * 2 + (f.parity ^ flip[k]));
        }
        frames.clear();
        while (!stack.empty()) {
            int entry = stack.back();
            stack.pop_back();
            int idx = entry >> 1, parity = entry & 1;
            if (mark[idx] != 0 || !Hold(idx)) continue;
            for (int k = 0; k < 6; ++k)
                if (mark[idx + offset[parity][k]] == 0) stack.push_back((idx + offset[parity][k]) * 2 + (parity ^ flip[k]));
        }
    }
};

}  // namespace

void FloatingIslandSearch::Run(int rows, int columns, std::span<const int> input, std::span<const int> anchors,
                               std::span<int> output, std::span<const int, 6> dx1, std::span<const int, 6> dx2,
                               std::span<const int, 6> dy) {
    if (rows <= 0 || columns <= 0) return;
    Search s(rows, columns, input, dx1, dx2, dy);
    if (!s.TopPassByRows(rows, columns)) s.TopPass(columns);
    s.frames.reserve(64);
    for (int idx : anchors)
        if (idx >= 0 && idx < rows * columns) s.AnchorPass(s.Index(idx / columns, idx % columns), (idx / columns) & 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) output[r * columns + c] = s.mark[s.Index(r, c)];
}

}  // namespace Pellora
