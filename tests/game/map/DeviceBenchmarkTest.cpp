// The one-time drawing benchmark: eleven measured renders give a score of draws / (ms x 1.1)
// and a level 0..3, stored once per installation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MapTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/map/InitManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Stopwatch.h"

namespace Pellora {
namespace {

// Every stopwatch reading moves the time on by `step` ms, so each batch of draws takes exactly
// `step` between its start and its stop.
class FakeStopwatch {
public:
    explicit FakeStopwatch(double step) {
        platform::Stopwatch::SetSourceForTests([this, step] {
            double v = now_;
            now_ += step;
            return v;
        });
    }
    ~FakeStopwatch() { platform::Stopwatch::SetSourceForTests({}); }

private:
    double now_ = 0;
};

platform::TestApp::Settings InDir(const std::string& dir) {
    platform::TestApp::Settings s;
    s.dataDir = dir;
    return s;
}

struct Installation : test::MapWorld {
    explicit Installation(const std::string& dir = {}) : MapWorld(InDir(dir)) {}
    // The logo scene as the game starts it (analytics report only from there).
    InitManager* Launch() {
        platform::SceneManager::LoadScene("Logo");
        app.Step(1.0 / 60.0);
        auto found = platform::FindObjectsOfType<InitManager>(false);
        return found.empty() ? nullptr : found.front();
    }
    std::string Reported() {
        const platform::SdkCall* c = sdk.calls.Last("AppAnalytics", "LogEvent", "device_performance_level");
        return c ? c->Describe() : "<none>";
    }
};

// The stopwatch runs on through a frame's batches and each batch adds its running total, so
// with s ms a batch the frame's time is the sum of floor(k s) over the batches k = 1, 2, ...,
// which stops as soon as it passes 16 ms:
//   s = 1/2:  9 batches, 20 ms ->  900 / 22   = 40.9  -> 0
//   s = 1/4: 13 batches, 18 ms -> 1300 / 19.8 = 65.7  -> 1
//   s = 1/8: 20 batches, 18 ms -> 2000 / 19.8 = 101.0 -> 2
//   s = 1/16: 32 batches, 18 ms -> 3200 / 19.8 = 161.6 -> 3
//   s = 0: 950 batches in 0 ms: an infinite score -> 3
TEST(DeviceBenchmarkScore, LevelsFromTheMeasuredRenders) {
    struct Case { double step; float score; int level; const char* label; };
    for (Case c : {Case{0.5, 900 / 22.0f, 0, "low"}, Case{0.25, 1300 / 19.8f, 1, "middle"},
                   Case{0.125, 2000 / 19.8f, 2, "high"}, Case{0.0625, 3200 / 19.8f, 3, "high"},
                   Case{0, std::numeric_limits<float>::infinity(), 3, "high"}}) {
        SCOPED_TRACE(c.step);
        Installation run;
        FakeStopwatch clock(c.step);
        InitManager* init = run.Launch();
        ASSERT_NE(init, nullptr);
        EXPECT_EQ(init->benchmarkState(), -1);
        run.app.RunFor(0.07, 1.0 / 60.0);
        EXPECT_EQ(init->benchmarkState(), -1) << "armed 0.1 s after the service chain";
        run.app.RunFor(1, 1.0 / 60.0);
        EXPECT_EQ(init->benchmarkState(), 2);
        if (std::isinf(c.score)) {
            EXPECT_TRUE(std::isinf(init->TestScore));
        } else {
            EXPECT_NEAR(init->TestScore, c.score, 0.01f);
        }
        EXPECT_EQ(init->PerformanceLevel, c.level);
        EXPECT_EQ(PlayerDataManager::Instance()->DevicePerformanceLevel(), c.level);
        EXPECT_NE(run.Reported().find(c.label), std::string::npos) << run.Reported();
    }
}

// The thresholds themselves: below 50, 100 and 160.
TEST(DeviceBenchmarkScore, Thresholds) {
    struct Case { float score; int level; };
    for (Case c : {Case{0, 0}, Case{49.99f, 0}, Case{50, 1}, Case{99.99f, 1}, Case{100, 2}, Case{159.99f, 2}, Case{160, 3}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(InitManager::LevelForScore(c.score), c.level);
    }
}

// A measured device is never measured again: the second start keeps the stored level and
// reports nothing.
TEST(DeviceBenchmarkOnce, RunsOncePerInstallation) {
    test::ScopedDataDir dir;
    {
        Installation first(dir.path());
        FakeStopwatch clock(0.125);
        first.Launch();
        first.app.RunFor(1.2, 1.0 / 60.0);
        ASSERT_EQ(PlayerDataManager::Instance()->DevicePerformanceLevel(), 2);
    }
    Installation second(dir.path());
    FakeStopwatch clock(0.5);  // would measure level 0
    InitManager* init = second.Launch();
    ASSERT_NE(init, nullptr);
    second.app.RunFor(1.2, 1.0 / 60.0);
    EXPECT_EQ(init->benchmarkState(), -1);
    EXPECT_EQ(PlayerDataManager::Instance()->DevicePerformanceLevel(), 2);
    EXPECT_EQ(second.Reported(), "<none>");
}

}  // namespace
}  // namespace Pellora
