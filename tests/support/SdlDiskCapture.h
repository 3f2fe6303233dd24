#pragma once
// SDL's "disk" audio driver writes the mixer's final output (after the post-mix) to a raw file
// of 16-bit interleaved frames. With a 1 ms wait per device buffer it runs about twenty times
// faster than real time, so a test waits for the mixer by polling, never by sleeping.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class SdlDiskCapture {
public:
    SdlDiskCapture()
        : path_(std::filesystem::temp_directory_path() /
                ("pellora-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++) + ".raw")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~SdlDiskCapture() {
        unsetenv("SDL_DISKAUDIODELAY");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    SdlDiskCapture(const SdlDiskCapture&) = delete;
    SdlDiskCapture& operator=(const SdlDiskCapture&) = delete;

    // Everything written so far; complete once the device is closed.
    std::vector<int16_t> Samples() const {
        std::ifstream in(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<int16_t> s(bytes.size() / 2);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        return s;
    }

    // Polls until `done` holds; false after `seconds` of wall time (a stuck device).
    static bool PollUntil(const std::function<bool()>& done, double seconds = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::yield();
        }
        return true;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

}  // namespace testsupport
