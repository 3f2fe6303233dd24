// The field searches on a tall full board: 11 columns, 100 rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelUtils.h"

using namespace Pellora;

namespace {
constexpr int kRows = 100;
constexpr int kColumns = 11;

struct FullBoard {
    BubbleGrid grid{kRows, kColumns};
    std::vector<std::unique_ptr<ColorBubble>> bubbles;

    // colours == 1: one colour everywhere (the largest possible group); otherwise random colours.
    explicit FullBoard(int colours, int ropes = 0) {
        std::mt19937 rng(4711);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                auto b = std::make_unique<ColorBubble>();
                b->ColorTypes = {static_cast<ColorType>(colours == 1 ? 0 : rng() % colours)};
                b->SetRow(r);
                b->SetColumn(c);
                grid.SetBubble(r, c, b.get());
                bubbles.push_back(std::move(b));
            }
        // A few anchors low on the board, so the anchor pass has work too.
        for (int i = 0; i < ropes; ++i) bubbles[(kRows - 1 - i * 7) * kColumns + 3]->CoverTypes = {CoverType::Cover_Rope};
    }
    ColorBubble* Bottom() { return bubbles[(kRows - 1) * kColumns + 5].get(); }
};

void BM_FindFloatingIslands(benchmark::State& state) {
    FullBoard board(5, 8);
    LevelUtils::FloatingSearchOnWorker = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(LevelUtils::FindFloatingIslands(board.grid, kRows - 1).size());
    LevelUtils::FloatingSearchOnWorker = false;
    state.SetLabel(state.range(0) ? "on the worker" : "inline");
}
BENCHMARK(BM_FindFloatingIslands)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The top row cut away: the anchor pass walks the whole board from the lowest rope.
void BM_FindFloatingIslandsCutFromTop(benchmark::State& state) {
    FullBoard board(5, 8);
    for (int c = 0; c < kColumns; ++c) board.grid.SetBubble(0, c, nullptr);
    LevelUtils::FloatingSearchOnWorker = false;
    for (auto _ : state) benchmark::DoNotOptimize(LevelUtils::FindFloatingIslands(board.grid, kRows - 1).size());
    LevelUtils::FloatingSearchOnWorker = false;
}
BENCHMARK(BM_FindFloatingIslandsCutFromTop)->Unit(benchmark::kMicrosecond);

void BM_GetMatches(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    size_t group = 0;
    for (auto _ : state) {
        auto m = LevelUtils::GetMatches(board.grid, board.Bottom(), false);
        group = m.size();
        benchmark::DoNotOptimize(m.data());
    }
    state.SetLabel(std::to_string(state.range(0)) + " colours, group of " + std::to_string(group));
}
BENCHMARK(BM_GetMatches)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
}  // namespace
