#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/DateTime.h"

namespace platform {

// The device's local date and time. Everything that asks "what time is it" goes through here so
// tests can replace the source.
class Clock {
public:
    using Source = std::function<DateTime()>;

    static DateTime Now();
    // An empty source means the real clock.
    static void SetSource(Source source);
    static void ResetSource();  // back to the real local clock
    static bool HasCustomSource();

    // Seconds from 1970-01-01 00:00 to Now(), reading the local time as if it were UTC. Good for
    // intervals and day counting on one device; not a true Unix time when the zone is not UTC.
    static int64_t UnixSecondsNow();
    static int64_t ToUnixSeconds(DateTime time);  // same reading, rounded toward the past
};

// A clock a test moves by hand. Install() makes Clock::Now() read it until ResetSource(), until
// another source is set, or until this clock is destroyed (which restores the real clock).
class ManualClock {
public:
    explicit ManualClock(DateTime start = DateTime(2026, 1, 1, 12, 0, 0));
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    DateTime Now() const { return now_; }
    void Set(DateTime time) { now_ = time; }
    void Advance(TimeSpan span) { now_ = now_ + span; }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }
    void Install();
    bool IsInstalled() const;

private:
    DateTime now_;
};

// Restores the real clock when it goes out of scope, whatever a test installed meanwhile.
class ClockGuard {
public:
    ClockGuard() = default;
    explicit ClockGuard(ManualClock& clock) { clock.Install(); }
    ~ClockGuard() { Clock::ResetSource(); }
    ClockGuard(const ClockGuard&) = delete;
    ClockGuard& operator=(const ClockGuard&) = delete;
};

}  // namespace platform
