#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Work handed to the main thread: posted from any thread, run by the SDK frame hook at the start
// of the next frame. Work posted while the queue runs waits for the following frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// Base of every SDK backend. Outside SDKs answer later and possibly from their own threads; the
// game expects every answer on the main thread, so backends deliver through Deliver(). A backend
// replaced or destroyed before its delivery runs is simply not called.
class SdkBackend {
public:
    SdkBackend();
    virtual ~SdkBackend();
    SdkBackend(const SdkBackend&) = delete;
    SdkBackend& operator=(const SdkBackend&) = delete;

    // Called once a frame, before the deliveries run, with the unscaled frame time: SDK timers run
    // on while the game is paused (time scale 0).
    virtual void Tick(double /*unscaledDt*/) {}

protected:
    // Safe from any thread.
    void Deliver(std::function<void()> fn);
    // Deliver without touching this object: for answers that may come after it is gone (a worker
    // thread finishing late). The returned function is safe from any thread.
    std::function<void(std::function<void()>)> Poster() const;

private:
    std::shared_ptr<bool> alive_;
    std::shared_ptr<MainThreadQueue> queue_;
};

}  // namespace platform
