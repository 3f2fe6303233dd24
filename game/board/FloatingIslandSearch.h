#pragma once
// The array half of the floating-cluster search: which cells still hang from the top row or
// from an anchor. Works on flat codes only (no bubble objects), so it can run on the worker.
#include <span>

namespace Pellora {

class FloatingIslandSearch {
public:
    // Cell codes of the input.
    static constexpr int Empty = 0;   // also a bubble that is no longer alive
    static constexpr int Plain = 1;
    static constexpr int Anchor = 8;  // rope cover or cloud blocker
    static constexpr int TopRow = 9;  // any bubble in row 0

    // input and output are rows x columns, row-major (output is overwritten). anchors holds
    // the indices of the Anchor cells, lowest on the board first. Afterwards a cell is 1 when it
    // is held, -1 when the search touched it without holding it (empty cells at the edge of a
    // held structure, anchors that found nothing to hang on), 0 when never reached.
    // dx1/dx2/dy are the six neighbour steps (dx1 when the neighbour row is even, dx2 when odd).
    static void Run(int rows, int columns, std::span<const int> input, std::span<const int> anchors,
                    std::span<int> output, std::span<const int, 6> dx1, std::span<const int, 6> dx2,
                    std::span<const int, 6> dy);
};

}  // namespace Pellora
