#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Developer diagnostics. Nothing in the game depends on what is logged; tests capture the lines
// to check that a bad input was reported.
class Log {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // A warning about a bad value that is read again and again (at every table load, every
    // frame): written the first time this run meets that value under that topic, dropped after.
    // Values of one length that agree in their first 256 bytes count as one.
    static void WarningOnce(std::string_view topic, std::string_view value, std::string_view message);
    static void ForgetWarnings();  // a new run (the App's start) warns afresh

    // `value` as a diagnostic quotes it: whole when short, else its first `max` bytes (never half
    // a UTF-8 character) and its length. Stored and outside values can be megabytes long.
    static std::string Cut(std::string_view value, size_t max = 64);
    // Longer lines are cut to this (what a caller forgot to Cut).
    static constexpr size_t kMaxLine = 4096;

    // Lines below this level are not printed (they still reach a capture).
    static void SetPrintLevel(LogLevel level);
    static void SetSink(Sink sink);  // replaces printing to stderr; empty restores it
};

// Collects every line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Log::Entry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel atLeast) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<Log::Entry> entries_;
    LogCapture* previous_ = nullptr;
};

}  // namespace platform
