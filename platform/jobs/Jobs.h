#pragma once
#include <functional>
#include <future>
#include <memory>

namespace platform {

// A job scheduled on the worker thread. Complete() waits for it (the game schedules and waits
// at once, so the worker never races the main thread on shared data).
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_future<void> f) : future_(std::move(f)) {}
    void Complete() const {
        if (future_.valid()) future_.wait();
    }
    bool IsCompleted() const {
        return !future_.valid() || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    std::shared_future<void> future_;
};

class Jobs {
public:
    // Runs fn on the worker thread; with no worker available it runs inline.
    static JobHandle Schedule(std::function<void()> fn);
    // Runs fn on a second worker, for long work nobody waits for within a frame (a large parse), so
    // it never holds up a job the frame waits for. Jobs run one at a time, in the order scheduled.
    static JobHandle ScheduleBackground(std::function<void()> fn);
    // Joins the workers (called at quit; scheduling afterwards runs inline).
    static void Shutdown();
};

}  // namespace platform
