/*
 * Runs jobs on two lazily started threads, one for work the frame waits for and one for long work.
 * Run wraps the function in a packaged_task, takes its future for the JobHandle and pushes the
 * task to a Worker, whose loop runs tasks in order. After Shutdown, Push refuses and the job runs
 * on the caller's thread.
 */
#include "platform/jobs/Jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {
namespace {
class Worker {
public:
    Worker() : thread_([this] { Loop(); }) {}
    ~Worker() { Stop(); }
    void Stop() {
        {
            std::lock_guard lock(m_);
            if (stop_) return;
            stop_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    bool Push(std::packaged_task<void()>& task) {
        {
            std::lock_guard lock(m_);
            if (stop_) return false;
            queue_.push_back(std::move(task));
        }
        cv_.notify_one();
        return true;
    }

private:
    void Loop() {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                // Tested instead of stop_, so jobs queued before Stop are still run before the
                // thread ends.
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs without the lock, so a job can itself schedule more work.
            task();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::packaged_task<void()>> queue_;
    bool stop_ = false;
    // Declared last: the thread starts in the constructor and uses the members above at once.
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker w;
    return w;
}

Worker& TheBackgroundWorker() {
    static Worker w;
    return w;
}

JobHandle Run(Worker& worker, std::function<void()> fn) {
    std::packaged_task<void()> task(std::move(fn));
    std::shared_future<void> f = task.get_future().share();
    // A refused Push has not moved the task, so it can still run here.
    if (!worker.Push(task)) task();  // the worker has stopped: run here
    return JobHandle(f);
}
}  // namespace

JobHandle Jobs::Schedule(std::function<void()> fn) { return Run(TheWorker(), std::move(fn)); }

JobHandle Jobs::ScheduleBackground(std::function<void()> fn) { return Run(TheBackgroundWorker(), std::move(fn)); }

void Jobs::Shutdown() {
    // Stopped first, so background jobs finishing now can still use the other worker.
    TheBackgroundWorker().Stop();
    TheWorker().Stop();
}

}  // namespace platform
