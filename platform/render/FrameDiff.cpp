#include "platform/render/FrameDiff.h"

#include <algorithm>

namespace platform {

void TileMask::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    cols_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(cols_) * rows_, 0);
    marked_ = 0;
}

void TileMask::Mark(PixelRect r) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
    if (x1 <= x0 || y1 <= y0) return;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
        for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) {
            uint8_t& t = tiles_[static_cast<size_t>(ty) * cols_ + tx];
            marked_ += t == 0;
            t = 1;
        }
}

void TileMask::MarkAll() {
    std::fill(tiles_.begin(), tiles_.end(), 1);
    marked_ = static_cast<int>(tiles_.size());
}

double TileMask::Share() const { return tiles_.empty() ? 0 : static_cast<double>(marked_) / static_cast<double>(tiles_.size()); }

std::vector<PixelRect> TileMask::Rects() const {
    struct Open {
        int c0, c1, row0;
    };
    std::vector<PixelRect> out;
    std::vector<Open> open, next;
    auto close = [&](const Open& o, int row1) {
        const int x0 = o.c0 * kTile, y0 = o.row0 * kTile;
        out.push_back({x0, y0, std::min(o.c1 * kTile, width_) - x0, std::min(row1 * kTile, height_) - y0});
    };
    for (int ty = 0; ty <= rows_; ++ty) {
        next.clear();
        for (int tx = 0; ty < rows_ && tx < cols_;) {
            if (!tiles_[static_cast<size_t>(ty) * cols_ + tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < cols_ && tiles_[static_cast<size_t>(ty) * cols_ + end]) ++end;
            Open run{tx, end, ty};
            // The same run in the row above grows down.
            for (auto it = open.begin(); it != open.end(); ++it)
                if (it->c0 == tx && it->c1 == end) {
                    run.row0 = it->row0;
                    open.erase(it);
                    break;
                }
            next.push_back(run);
            tx = end;
        }
        for (const Open& o : open) close(o, ty);
        open.swap(next);
    }
    return out;
}

namespace FrameDiff {

// Pieces are matched by hash, an occurrence in one frame to the same occurrence in the other
// (the second copy of a piece to its second copy); of the matched ones the longest run in the
// same order in both is kept (patience: the longest increasing run of their places in the last
// frame). With every hash once in each frame that is a longest common subsequence.
void Common(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, std::vector<uint8_t>& keptA, std::vector<uint8_t>& keptB) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    keptA.assign(a.size(), 0);
    keptB.assign(b.size(), 0);
    // What stays at both ends needs no search.
    int head = 0;
    while (head < n && head < m && a[head] == b[head]) keptA[head] = keptB[head] = 1, ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) keptA[n - 1 - tail] = keptB[m - 1 - tail] = 1, ++tail;
    const int n0 = head, n1 = n - tail, m0 = head, m1 = m - tail;
    if (n1 <= n0 || m1 <= m0) return;
    std::vector<std::pair<uint64_t, int>> before;
    before.reserve(static_cast<size_t>(n1 - n0));
    for (int i = n0; i < n1; ++i) before.push_back({a[i], i});
    std::sort(before.begin(), before.end());
    // For each piece of the new frame, the place in the last one of the same occurrence.
    std::vector<int> next(before.size(), 0);  // per first entry of a hash: occurrences used
    std::vector<int> place(static_cast<size_t>(m1 - m0), -1);
    for (int j = m0; j < m1; ++j) {
        auto it = std::lower_bound(before.begin(), before.end(), std::pair<uint64_t, int>{b[j], -1});
        if (it == before.end() || it->first != b[j]) continue;
        const size_t first = static_cast<size_t>(it - before.begin());
        const size_t k = first + static_cast<size_t>(next[first]);
        if (k >= before.size() || before[k].first != b[j]) continue;
        ++next[first];
        place[static_cast<size_t>(j - m0)] = before[k].second;
    }
    // Longest increasing run of places: tails[l] ends the best run of length l + 1.
    std::vector<int> tails, tailAt, prev(place.size(), -1);
    for (int j = 0; j < static_cast<int>(place.size()); ++j) {
        const int p = place[static_cast<size_t>(j)];
        if (p < 0) continue;
        const auto it = std::lower_bound(tails.begin(), tails.end(), p);
        const size_t l = static_cast<size_t>(it - tails.begin());
        if (l > 0) prev[static_cast<size_t>(j)] = tailAt[l - 1];
        if (l == tails.size()) {
            tails.push_back(p);
            tailAt.push_back(j);
        } else {
            tails[l] = p;
            tailAt[l] = j;
        }
    }
    for (int j = tailAt.empty() ? -1 : tailAt.back(); j >= 0; j = prev[static_cast<size_t>(j)]) {
        keptB[static_cast<size_t>(m0 + j)] = 1;
        keptA[static_cast<size_t>(place[static_cast<size_t>(j)])] = 1;
    }
}

}  // namespace FrameDiff
}  // namespace platform
