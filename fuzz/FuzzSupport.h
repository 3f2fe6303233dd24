#pragma once
// What the fuzz targets share: one quiet headless App for the whole run, whose diagnostics are
// dropped after every input (bad input is expected to log; only faults matter here).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/app/TestApp.h"
#include "platform/core/Log.h"

namespace Pellora::fuzz {

inline platform::TestApp*& AppSlot() {
    static platform::TestApp* app = nullptr;
    return app;
}

inline const std::string& DataDir() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / "pellora-fuzz-XXXXXX").string();
        return mkdtemp(d.data()) ? d : std::string();
    }();
    return dir;
}

// Ends the App while the game's statics still live (the App's shutdown reaches them), and
// removes its data folder.
inline void Shutdown() {
    delete AppSlot();
    AppSlot() = nullptr;
    std::error_code ec;
    if (!DataDir().empty()) std::filesystem::remove_all(DataDir(), ec);
}

inline platform::TestApp& App() {
    if (!AppSlot()) {
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        platform::TestApp::Settings settings;
        settings.dataDir = DataDir();
        AppSlot() = new platform::TestApp(settings);
    }
    return *AppSlot();
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Called at the end of every input. The first call also orders the shutdown before the exit of
// every static made so far (a libFuzzer binary ends through exit()).
inline void Forget() {
    static const bool ordered = (atexit(Shutdown), true);
    (void)ordered;
    App().log().Clear();
}

}  // namespace Pellora::fuzz

// The App is made before the first input, so its set-up is not counted as that input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Pellora::fuzz::App();
    return 0;
}

// The mutation driver calls this after its last input.
extern "C" void PelloraFuzzShutdown() { Pellora::fuzz::Shutdown(); }
