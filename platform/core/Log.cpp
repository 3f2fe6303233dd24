/*
 * Sends each log line through Write, which shortens it, hands it to the innermost capture, and
 * then, if its level is high enough, to the sink or stderr. One mutex guards the print level,
 * sink, capture pointer and set of warnings already given.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace platform {
namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
LogLevel printLevel = LogLevel::Info;
Log::Sink sink;
LogCapture* capture = nullptr;
std::unordered_set<size_t> warnedOnce;  // hashes of topic and value
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view whole) {
    std::string cut;
    std::string_view message = whole;
    if (whole.size() > kMaxLine) {
        // The 32 bytes leave room for Cut's suffix: 5 for "... (", up to 20 digits and 7 for "
        // bytes)".
        cut = Cut(whole, kMaxLine - 32);
        message = cut;
    }
    std::lock_guard lock(LogMutex());
    if (capture) capture->entries_.push_back({level, std::string(message)});
    if (level < printLevel) return;
    if (sink) {
        // The sink runs with the mutex held, so it must not log anything itself.
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::WarningOnce(std::string_view topic, std::string_view value, std::string_view message) {
    // The value is known by its length and first bytes: hashing a value of megabytes at every read
    // would cost what the warning saves.
    std::hash<std::string_view> hash;
    size_t h = (hash(topic) * 31 + hash(value.substr(0, 256))) * 31 + value.size();
    {
        std::lock_guard lock(LogMutex());
        if (!warnedOnce.insert(h).second) return;
    }
    // Called after the lock is released, because Write takes the same non-recursive mutex.
    Warning(message);
}

void Log::ForgetWarnings() {
    std::lock_guard lock(LogMutex());
    warnedOnce.clear();
}

std::string Log::Cut(std::string_view value, size_t max) {
    if (value.size() <= max) return std::string(value);
    // If a two-byte character fills bytes 63 and 64 and max is 64, end steps back to 63 and drops
    // it whole.
    size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;  // a continuation byte
    return std::string(value.substr(0, end)) + "... (" + std::to_string(value.size()) + " bytes)";
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    printLevel = level;
}

void Log::SetSink(Sink s) {
    std::lock_guard lock(LogMutex());
    sink = std::move(s);
}

// Captures nest: the newest receives the lines and restores the one before it when destroyed, so
// they must end in reverse order.
LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    previous_ = capture;
    capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    capture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel atLeast) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level >= atLeast) ++n;
    return n;
}

}  // namespace platform
