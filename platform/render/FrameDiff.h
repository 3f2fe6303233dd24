#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

// The part of a frame to draw again: tiles of the screen marked under what changed since the
// last frame, handed out as a few rectangles.
class TileMask {
public:
    static constexpr int kTile = 32;
    void Reset(int width, int height);
    void Mark(PixelRect r);
    void MarkAll();
    // Share of the screen's tiles marked.
    double Share() const;
    bool Any() const { return marked_ > 0; }
    // The marked tiles as rectangles (rows of runs, runs alike from one row to the next joined),
    // cut to the screen.
    std::vector<PixelRect> Rects() const;

private:
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0, marked_ = 0;
    std::vector<uint8_t> tiles_;
};

// Two frames as sequences of drawn pieces, each told by a hash of everything that decides its
// pixels (in drawing order): which pieces of each are kept in a common subsequence (a longest
// one when no piece is drawn twice alike in a frame). A pixel that no piece outside it touches,
// in either frame, is made of the same pieces in the same order, so it is as it was.
namespace FrameDiff {

// kept[i] of each side is set for a piece in the common subsequence.
void Common(const std::vector<uint64_t>& before, const std::vector<uint64_t>& after, std::vector<uint8_t>& keptBefore,
            std::vector<uint8_t>& keptAfter);

}  // namespace FrameDiff
}  // namespace platform
