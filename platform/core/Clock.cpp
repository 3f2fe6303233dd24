/*
 * Serves the local time from a replaceable source and falls back to the system clock when none is
 * set. One mutex guards the source together with a pointer to the ManualClock it reads, so the two
 * change as a pair and a ManualClock being destroyed can tell whether it must take itself out.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

struct SourceState {
    std::mutex mutex;
    Clock::Source source;
    const ManualClock* manual = nullptr;  // which manual clock, if any, the source reads
};

SourceState& State() {
    static SourceState s;
    return s;
}

DateTime RealNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // to_time_t may round; take the sub-second part relative to the second it chose.
    auto subTicks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(now - system_clock::from_time_t(seconds)).count();
    if (subTicks < 0 || subTicks >= TimeSpan::TicksPerSecond) subTicks = 0;
    DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   local.tm_sec > 59 ? 59 : local.tm_sec);  // a leap second reads as :59
    return whole.AddTicks(subTicks);
}

constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

}  // namespace

DateTime Clock::Now() {
    Source source;
    {
        std::lock_guard lock(State().mutex);
        // Copied here and called after the lock is released, so a source that itself uses Clock
        // does not lock the same mutex twice.
        source = State().source;
    }
    return source ? source() : RealNow();
}

void Clock::SetSource(Source source) {
    std::lock_guard lock(State().mutex);
    State().source = std::move(source);
    // Forgets any ManualClock, so its destructor later leaves this source alone.
    State().manual = nullptr;
}

void Clock::ResetSource() { SetSource(nullptr); }

bool Clock::HasCustomSource() {
    std::lock_guard lock(State().mutex);
    return static_cast<bool>(State().source);
}

int64_t Clock::ToUnixSeconds(DateTime time) {
    int64_t ticks = time.Ticks() - UnixEpochTicks;
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so times before 1970 step down: half a second before it is
    // -5,000,000 ticks, which divides to 0 and becomes -1.
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

int64_t Clock::UnixSecondsNow() { return ToUnixSeconds(Now()); }

ManualClock::ManualClock(DateTime start) : now_(start) {}

ManualClock::~ManualClock() {
    // Clears the fields directly, as ResetSource() would lock the mutex already held here.
    std::lock_guard lock(State().mutex);
    if (State().manual == this) {
        State().source = nullptr;
        State().manual = nullptr;
    }
}

void ManualClock::Install() {
    std::lock_guard lock(State().mutex);
    State().source = [this] { return now_; };
    State().manual = this;
}

bool ManualClock::IsInstalled() const {
    std::lock_guard lock(State().mutex);
    return State().manual == this;
}

}  // namespace platform
