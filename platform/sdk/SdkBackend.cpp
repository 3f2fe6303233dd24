/*
 * Carries SDK answers from any thread to the main thread and drops those whose backend is gone.
 */
#include "platform/sdk/SdkBackend.h"

#include "platform/sdk/Sdk.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapped out under the lock and run without it, so a callback may Post without deadlock.
        batch.swap(pending_);
    }
    for (auto& fn : batch) fn();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

SdkBackend::SdkBackend() : alive_(std::make_shared<bool>(true)), queue_(Sdk::Get().queue()) {}

SdkBackend::~SdkBackend() = default;

void SdkBackend::Deliver(std::function<void()> fn) { Poster()(std::move(fn)); }

std::function<void(std::function<void()>)> SdkBackend::Poster() const {
    // The weak token expires with the backend; the check waits until the callback runs.
    return [alive = std::weak_ptr<bool>(alive_), queue = queue_](std::function<void()> fn) {
        queue->Post([alive, fn = std::move(fn)] {
            if (alive.lock()) fn();
        });
    };
}

}  // namespace platform
