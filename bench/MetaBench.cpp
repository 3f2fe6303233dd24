// One frame of each meta screen at 1080x1920, drawn offscreen as a window without a GPU draws:
// the screen is reached from start-up as a player reaches it, then every round opens it (or
// starts its motion) again and times each frame of the same stretch, with its median and 99th
// percentile and the median's ratio to a plain frame-buffer copy (as the map bench reports).
// One untimed round first warms the caches. Besides the frame times: the SVG rasterisations the
// timed rounds needed, and the mean share of the screen drawn again each frame (the rest stays as
// it was). PELLORA_SCREENSHOT_DIR=dir writes each screen's last timed frame there, to see that a
// row shows what it names.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameCopy.h"
#include "MetaGame.h"

using namespace Pellora;
using namespace Pellora::Meta;

namespace {

void RunScreen(benchmark::State& state, const Screen& screen) {
    Game game(screen.clock);
    screen.profile();
    if (!game.ToMap()) {
        state.SkipWithError("the map never opened");
        return;
    }
    if (!screen.reach(game)) {
        state.SkipWithError("the screen could not be reached");
        return;
    }
    game.Draw();
    const double copyUs = FrameCopyMicros(kWidth, kHeight);
    double redrawn = 0;
    auto round = [&](std::vector<double>* frames) {
        if (!screen.start(game)) return false;
        for (int f = 0; f < screen.frames; ++f) {
            screen.during(game, f);
            const double us = game.TimedStep();
            if (frames) frames->push_back(us);
            if (frames) redrawn += game.render().stats().redrawn;
        }
        return true;
    };
    if (!round(nullptr)) {
        state.SkipWithError("the screen did not start");
        return;
    }
    screen.end(game);
    std::vector<double> frames;
    int rounds = 0;
    const int rastersBefore = game.render().stats().svgRasters;
    for (auto _ : state) {
        if (!round(&frames)) {
            state.SkipWithError("the screen did not start again");
            return;
        }
        state.PauseTiming();
        if (const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR"); dir && *dir && ++rounds == state.max_iterations)
            game.Screenshot((std::filesystem::path(dir) / (std::string("meta_") + screen.name + ".png")).string());
        screen.end(game);
        state.ResumeTiming();
    }
    state.counters["svg_rasters"] = game.render().stats().svgRasters - rastersBefore;
    state.counters["redrawn"] = frames.empty() ? 0 : redrawn / static_cast<double>(frames.size());
    ReportFrames(state, frames, copyUs);
}

const bool registered = [] {
    for (const Screen& screen : Screens())
        benchmark::RegisterBenchmark((std::string("BM_MetaScreen/") + screen.name + "/1080/1920").c_str(),
                                     [screen](benchmark::State& state) { RunScreen(state, screen); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
