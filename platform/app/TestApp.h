#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"

namespace platform {

// The headless application tests run: a temporary data folder (removed afterwards), a fixed
// seed, a device clock that starts at a fixed date and moves only with the frames, and a
// capture of every diagnostic. A clip, sprite or template that the code asks for and that does
// not exist fails the test (through the check the test program installs), unless the test
// said it expects that name to be missing.
class TestApp : public App {
public:
    struct Settings {
        uint32_t seed = 12345;
        DateTime start = DateTime(2026, 1, 15, 10, 0, 0);
        std::string dataDir;  // empty: a fresh temporary folder
        int width = 1080;
        int height = 1920;
    };
    TestApp();
    explicit TestApp(Settings settings);
    ~TestApp() override;

    const std::string& dataDir() const { return options().dataDir; }

    // A test that probes a missing resource on purpose names it here first.
    void ExpectMissing(std::string name) { expectedMissing_.push_back(std::move(name)); }
    const std::vector<std::string>& missingResources() const { return missing_; }
    // How a missing resource fails the running test ("<kind> '<name>'"); set once by the test
    // program's main.
    static void SetMissingResourceCheck(std::function<void(const std::string& what)> check);
    LogCapture& log() { return *log_; }

    // The device clock, which advances with every Step by its unscaled delta.
    DateTime Now() const { return now_; }
    void SetNow(DateTime t) { now_ = t; }
    void AdvanceClock(double seconds) { now_ = now_.AddSeconds(seconds); }

protected:
    void BeforeFrame(double dt) override { now_ = now_.AddSeconds(dt); }

private:
    static AppOptions MakeOptions(const Settings& s);
    std::unique_ptr<LogCapture> log_;
    std::vector<std::string> expectedMissing_, missing_;
    DateTime now_;
    bool ownsDir_ = false;
};

}  // namespace platform
