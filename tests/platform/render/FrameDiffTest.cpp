// What a frame drawn in part keeps of the last one: the pieces common to two frames in order
// (a longest common subsequence when no piece repeats), and the changed tiles handed out as
// rectangles that cover them exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/FrameDiff.h"

using namespace platform;

namespace {

// A slow but plain reference to compare against. t[i][j] is the longest common length of the first
// i and first j pieces; row and column 0 stay 0 for an empty side. A match extends the diagonal,
// otherwise the better neighbour carries over: 1 2 3 4 against 1 2 7 4 gives 3.
int LongestCommon(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    std::vector<std::vector<int>> t(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    return t[a.size()][b.size()];
}

// Picks out the pieces whose flag is set, in their order. The flags are indexed by position in v,
// so there must be at least as many; the test asserts the sizes before calling this.
std::vector<uint64_t> Kept(const std::vector<uint64_t>& v, const std::vector<uint8_t>& kept) {
    std::vector<uint64_t> out;
    for (size_t i = 0; i < v.size(); ++i)
        if (kept[i]) out.push_back(v[i]);
    return out;
}

struct Frames {
    const char* what;
    std::vector<uint64_t> before, after;
    bool repeats = false;  // some piece drawn twice alike: a common run, not always a longest one
};

TEST(FrameDiff, KeepsACommonRunOfPiecesInOrder) {
    std::vector<Frames> cases = {
        {"the same", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"one added in the middle", {1, 2, 3, 4}, {1, 2, 9, 3, 4}},
        {"one gone", {1, 2, 3, 4}, {1, 3, 4}},
        {"one changed", {1, 2, 3, 4}, {1, 2, 7, 4}},
        {"one moved later (drawn over others now)", {1, 2, 3, 4, 5}, {1, 3, 4, 2, 5}},
        {"two swapped", {1, 2, 3, 4}, {2, 1, 3, 4}},
        {"all new", {1, 2, 3}, {4, 5, 6}},
        {"from nothing", {}, {1, 2}},
        {"to nothing", {1, 2}, {}},
        {"repeats", {1, 1, 2, 1, 2}, {1, 2, 1, 1, 2, 2}, true},
    };
    // With a fixed seed the same edits come up in each run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (int n = 0; n < 30; ++n) {
        Frames f{"seeded edits", {}, {}};
        // Piece i lies between i * 1000 and i * 1000 + 999, so the starting pieces are all
        // different, as the comparison with the longest length requires.
        for (int i = 0; i < 60; ++i) f.before.push_back(static_cast<uint64_t>(i) * 1000 + rng() % 1000);
        f.after = f.before;
        for (int e = 0; e < 8; ++e) {
            // The position may be one past the end. Nothing can be removed or moved there, so that
            // draw falls through to the insertion, which accepts it.
            const size_t at = rng() % (f.after.size() + 1);
            const int kind = static_cast<int>(rng() % 3);
            if (kind == 0 && at < f.after.size()) {
                f.after.erase(f.after.begin() + static_cast<long>(at));
            } else if (kind == 1 && at < f.after.size()) {
                // Drawn elsewhere in the order.
                const uint64_t moved = f.after[at];
                f.after.erase(f.after.begin() + static_cast<long>(at));
                // The new place is drawn after the erase, from the shortened list, so it is valid
                // and may be the end.
                f.after.insert(f.after.begin() + static_cast<long>(rng() % (f.after.size() + 1)), moved);
            } else {
                // Starting pieces go up to 59999, so a value from 100000 upwards cannot be
                // mistaken for one of them.
                f.after.insert(f.after.begin() + static_cast<long>(at), 100000 + rng());
            }
        }
        cases.push_back(f);
    }
    for (const Frames& f : cases) {
        std::vector<uint8_t> keptBefore, keptAfter;
        FrameDiff::Common(f.before, f.after, keptBefore, keptAfter);
        ASSERT_EQ(keptBefore.size(), f.before.size());
        ASSERT_EQ(keptAfter.size(), f.after.size());
        const std::vector<uint64_t> a = Kept(f.before, keptBefore), b = Kept(f.after, keptAfter);
        // Equal lists show that the flags on both sides select one common subsequence; the length
        // checks that follow show that it is long enough, since keeping nothing would pass this
        // one.
        EXPECT_EQ(a, b) << f.what << ": the kept pieces are the same pieces in the same order";
        // For the row with repeats the longest length is 4, for example 1 2 1 2.
        if (f.repeats) EXPECT_GE(a.size(), 4u) << f.what;
        else EXPECT_EQ(static_cast<int>(a.size()), LongestCommon(f.before, f.after)) << f.what;
    }
}

TEST(TileMask, RectanglesCoverTheMarkedTilesOnceAndNothingElse) {
    constexpr int W = 333, H = 250;  // not whole tiles at the right and bottom
    std::mt19937 rng(9);
    for (int round = 0; round < 20; ++round) {
        TileMask mask;
        mask.Reset(W, H);
        // A reference picture with one byte per pixel, filled by separate arithmetic and later
        // compared with what the mask hands out.
        std::vector<uint8_t> want(static_cast<size_t>(W) * H, 0);
        const int marks = 1 + static_cast<int>(rng() % 6);
        for (int m = 0; m < marks; ++m) {
            // The ranges reach past all four sides and include widths and heights of 0, so some
            // rectangles are cut off and some mark nothing.
            const PixelRect r{static_cast<int>(rng() % 400) - 40, static_cast<int>(rng() % 300) - 30, static_cast<int>(rng() % 120),
                              static_cast<int>(rng() % 120)};
            // The mask receives the rectangle before it is clipped, so it has to cope with
            // negative, outlying and empty ones itself.
            mask.Mark(r);
            // Every pixel of a tile the rectangle touches.
            const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0), x1 = std::min(r.x + r.w, W), y1 = std::min(r.y + r.h, H);
            if (x1 <= x0 || y1 <= y0) continue;
            // Start is rounded down to a tile border and end up to one, then cut at the frame.
            // With tiles of 32, x from 40 to 70 would become 32 to 96. The end is exclusive, hence
            // the - 1: an end of 64 stays 64 and does not take in the next tile.
            for (int y = y0 / TileMask::kTile * TileMask::kTile; y < std::min(H, ((y1 - 1) / TileMask::kTile + 1) * TileMask::kTile); ++y)
                for (int x = x0 / TileMask::kTile * TileMask::kTile; x < std::min(W, ((x1 - 1) / TileMask::kTile + 1) * TileMask::kTile); ++x)
                    want[static_cast<size_t>(y) * W + x] = 1;
        }
        std::vector<uint8_t> got(want.size(), 0);
        for (const PixelRect& r : mask.Rects()) {
            // These have to stop the test on failure, because the loops below index got with the
            // rectangle's coordinates.
            ASSERT_GE(r.x, 0);
            ASSERT_GE(r.y, 0);
            ASSERT_LE(r.x + r.w, W);
            ASSERT_LE(r.y + r.h, H);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    // A pixel already set means that two rectangles overlap, which the final
                    // comparison could not show.
                    EXPECT_EQ(got[static_cast<size_t>(y) * W + x], 0) << "covered twice at " << x << "," << y;
                    got[static_cast<size_t>(y) * W + x] = 1;
                }
        }
        // Equality works both ways: it fails for a marked pixel left out and for an unmarked one
        // covered.
        EXPECT_EQ(got, want) << "round " << round;
        // When all rectangles of a round are empty or outside, Any() has to be false.
        EXPECT_EQ(mask.Any(), std::count(want.begin(), want.end(), 1) > 0);
    }
}

}  // namespace
