#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
LogLevel printLevel = LogLevel::Info;
Log::Sink sink;
LogCapture* capture = nullptr;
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

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    if (capture) capture->entries_.push_back({level, std::string(message)});
    if (level < printLevel) return;
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    printLevel = level;
}

void Log::SetSink(Sink s) {
    std::lock_guard lock(LogMutex());
    sink = std::move(s);
}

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
