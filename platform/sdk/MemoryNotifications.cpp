/*
 * Simulates a device's notification tray with a pending and a delivered list. Schedule fills the
 * first, and Tick moves due entries to the second, so nothing is delivered unless Tick is called.
 * Calls that change state, and each delivery, are also reported to the sink.
 */
#include "platform/sdk/MemoryNotifications.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {

MemoryNotifications::MemoryNotifications(SdkCallSink sink) : sink_(std::move(sink)) {}

void MemoryNotifications::Emit(std::string method, std::string name, SdkProperties props) {
    if (sink_) sink_(SdkCall{"Notifications", std::move(method), std::move(name), std::move(props), {}});
}

void MemoryNotifications::Init() {
    initialized_ = true;
    Emit("Init");
}

std::string MemoryNotifications::Schedule(const NotificationContent& content, DateTime fireTime, double repeatSeconds,
                                          std::string_view id) {
    // Without an id the counter gives n1, n2 and so on, starting again with each new object.
    std::string nid = id.empty() ? "n" + std::to_string(++nextId_) : std::string(id);
    // Removing the old entry first keeps at most one pending notification per id.
    std::erase_if(pending_, [&](const ScheduledNotification& n) { return n.id == nid; });
    if (repeatSeconds > 0 && repeatSeconds < 1) {
        Log::Warning("notifications: a repeat under one second is raised to one second");
        repeatSeconds = 1;
    }
    // A negative repeat is stored as 0, which means once.
    pending_.push_back({nid, content, fireTime, std::max(0.0, repeatSeconds)});
    Emit("Schedule", nid,
         {{"title", content.title}, {"body", content.body}, {"fireTime", fireTime}, {"repeatSeconds", repeatSeconds}});
    return nid;
}

void MemoryNotifications::Cancel(std::string_view id) {
    std::erase_if(pending_, [&](const ScheduledNotification& n) { return n.id == id; });
    Emit("Cancel", std::string(id));
}

void MemoryNotifications::CancelAll() {
    pending_.clear();
    Emit("CancelAll");
}

void MemoryNotifications::ClearDelivered() {
    delivered_.clear();
    Emit("ClearDelivered");
}

std::vector<ScheduledNotification> MemoryNotifications::Pending() const {
    auto out = pending_;
    // The list itself stays in scheduling order; the stable sort keeps that order between equal
    // fire times.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return out;
}

void MemoryNotifications::Tick(double) {
    if (pending_.empty()) return;
    DateTime now = Clock::Now();
    // The index moves on only past entries that stay; after an erase the next entry has slid into
    // slot i.
    for (size_t i = 0; i < pending_.size();) {
        ScheduledNotification& n = pending_[i];
        if (n.fireTime > now) {
            ++i;
            continue;
        }
        delivered_.push_back(n);
        Emit("Delivered", n.id, {{"title", n.content.title}, {"body", n.content.body}});
        if (n.repeatSeconds > 0) {
            // A device that slept through several repeats shows one, then waits for the next.
            double late = (now - n.fireTime).TotalSeconds();
            // Jumps to the first repeat strictly after now. Due at 100 s, repeating every 60 and
            // seen at 250, it is 150 late: floor(2.5) + 1 = 3 repeats, so it next fires at 280.
            n.fireTime = n.fireTime.AddSeconds((std::floor(late / n.repeatSeconds) + 1) * n.repeatSeconds);
            ++i;
        } else {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace platform
