// Diagnostics that quote stored or outside values stay short, and a bad value read again and
// again is reported once per run.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

namespace {

TEST(LogCut, ShortValuesStayWholeLongOnesAreCutOnACharacter) {
    struct Case {
        std::string value;
        size_t max;
        std::string expected;
    };
    const std::string million(1'000'000, 'x');
    const Case cases[] = {
        {"", 8, ""},
        {"exactly8", 8, "exactly8"},
        {"nine char", 8, "nine cha... (9 bytes)"},
        {"ab\xd0\xaf\xd0\xaf", 3, "ab... (6 bytes)"},  // Cyrillic Я is two bytes: never half of one
        {"ab\xe4\xb8\xad", 4, "ab... (5 bytes)"},        // a three-byte CJK character
        {million, 64, std::string(64, 'x') + "... (1000000 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Log::Cut(c.value, c.max), c.expected);
    }
}

// A line longer than the limit is cut whatever the caller passed: what reaches the log (printed
// or captured) stays bounded.
TEST(LogCut, OverlongLinesAreCut) {
    LogCapture log;
    Log::Warning("value: " + std::string(1'000'000, 'v'));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_LE(log.Entries()[0].message.size(), Log::kMaxLine);
    EXPECT_NE(log.Entries()[0].message.find("(1000007 bytes)"), std::string::npos);
}

TEST(LogWarningOnce, OncePerTopicAndValueUntilTheRunEnds) {
    Log::ForgetWarnings();
    LogCapture log;
    const std::string big(1'000'000, 'z');
    for (int i = 0; i < 3; ++i) {
        Log::WarningOnce("language", "xx", "bad language xx");
        Log::WarningOnce("language", big, "bad language z...");
        Log::WarningOnce("level group", "xx", "bad group xx");
    }
    Log::WarningOnce("language", "yy", "bad language yy");
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    Log::ForgetWarnings();  // a new run
    Log::WarningOnce("language", "xx", "bad language xx");
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

}  // namespace
