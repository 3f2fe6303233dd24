/*
 * Computes the prize wheel without stored state: the functions are static and LayOut takes its
 * random source as an argument. A pool goes through LayOut into segments, Pick turns a draw up to
 * TotalWeight into an index, and EndAngleFor and SegmentAt translate between index and stop angle.
 * Those two must keep the same mirrored segment order, or the wheel would stop on one prize and
 * report another.
 */
#include "game/data/PrizeWheel.h"

#include <cmath>

namespace Pellora {

int PrizeWheel::TotalWeight(const std::vector<PrizeEntry>& entries) {
    int total = 0;
    // Negative weights count as 0 here and in Pick; the two sums must agree for the draw range to
    // fit.
    for (const PrizeEntry& e : entries) total += e.weight > 0 ? e.weight : 0;
    return total;
}

// With weights 20 and 10, draws 1 to 19 give index 0, 20 to 29 give 1, and 30 falls through to 0,
// so index 0 still has 20 chances in 30. An empty list also gives 0, so check before indexing.
int PrizeWheel::Pick(const std::vector<PrizeEntry>& entries, int draw) {
    int sum = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        sum += entries[i].weight > 0 ? entries[i].weight : 0;
        if (draw < sum) return static_cast<int>(i);
    }
    return 0;
}

float PrizeWheel::StoredEndAngle(float value) { return -720.0f - std::fmod(std::fabs(value), 360.0f); }

float PrizeWheel::EndAngleFor(int k, float offset, int segments) {
    float span = 360.0f / static_cast<float>(segments);
    return StoredEndAngle(offset + static_cast<float>(segments - 1 - k) * span);
}

// Undoes EndAngleFor: k = 2 with offset 10 gives 10 + 5 * 45 = 235, stored as -955; here -235 +
// 360 = 125, and 125 / 45 cuts to 2.
int PrizeWheel::SegmentAt(float endAngle, int segments) {
    float span = 360.0f / static_cast<float>(segments);
    int s = static_cast<int>(std::fabs(std::fmod(endAngle, 360.0f) + 360.0f) / span);
    // A stop angle of exactly -720 gives 360 / 45 = 8, which has to wrap to segment 0.
    return s % segments;
}

int PrizeWheel::GoldTier(int amount) {
    if (amount < 26) return 0;
    if (amount < 51) return 1;
    if (amount < 101) return 2;
    if (amount <= 200) return 3;
    return 0;
}

void PrizeWheel::LayOut(const std::vector<PrizeEntry>& pool, Layout& layout,
                        const std::function<int(int)>& randomBelow) {
    std::vector<int> free;
    for (int i = 0; i < kSegments; ++i) free.push_back(i);
    std::vector<PrizeEntry> gold, other;
    for (const PrizeEntry& e : pool) {
        if (e.kind == 0) gold.push_back(e);
        else if (e.kind != 6) other.push_back(e);
    }
    auto take = [&](std::vector<int>& v) {
        int i = randomBelow(static_cast<int>(v.size()));
        // An answer outside the range takes the first element, which keeps the erase below valid.
        if (i < 0 || i >= static_cast<int>(v.size())) i = 0;
        int value = v[i];
        v.erase(v.begin() + i);
        return value;
    };
    auto takeEntry = [&](std::vector<PrizeEntry>& v) {
        int i = randomBelow(static_cast<int>(v.size()));
        if (i < 0 || i >= static_cast<int>(v.size())) i = 0;
        PrizeEntry e = v[i];
        v.erase(v.begin() + i);
        return e;
    };
    // A pool larger than the wheel places one entry per segment and drops the rest.
    while (!gold.empty() && !free.empty()) {
        PrizeEntry e = takeEntry(gold);
        layout[take(free)] = e;
    }
    while (!other.empty() && !free.empty()) {
        int slot = take(free);
        layout[slot] = takeEntry(other);
    }
}

PrizeWheel::Layout PrizeWheel::InitialLayout() {
    return {PrizeEntry{0, 100, 20}, {1, 2, 10}, {2, 2, 3}, {1, 3, 5}, {3, 2, 5}, {0, 50, 47}, {4, 3, 5}, {3, 2, 5}};
}

std::vector<PrizeEntry> PrizeWheel::InitialPool() {
    return {{0, 50, 25}, {0, 100, 15}, {0, 150, 10}, {1, 1, 15}, {1, 1, 15}, {1, 1, 15}, {1, 2, 5}, {1, 2, 5}};
}

// Totals differ (105 for case 0, 100 for the others), so draw against TotalWeight, not a fixed
// 100.
std::vector<PrizeEntry> PrizeWheel::BuiltInPool(int boosterKind) {
    switch (boosterKind) {
        case 0: return {{0, 50, 25}, {0, 100, 15}, {0, 150, 10}, {0, 200, 5}, {1, 1, 15}, {1, 1, 15}, {1, 1, 15}, {1, 2, 5}};
        case 1: return {{0, 50, 18}, {0, 50, 18}, {0, 100, 20}, {0, 100, 20}, {0, 150, 10}, {0, 200, 4}, {2, 1, 5}, {2, 1, 5}};
        case 2: return {{0, 50, 20}, {0, 50, 20}, {0, 100, 16}, {0, 100, 16}, {0, 150, 9}, {0, 150, 9}, {0, 200, 6}, {3, 1, 4}};
        case 3: return {{0, 50, 22}, {0, 100, 20}, {0, 150, 12}, {0, 200, 6}, {4, 1, 10}, {4, 1, 10}, {4, 1, 10}, {4, 1, 10}};
        default: return {};
    }
}

}  // namespace Pellora
