/*
 * Checks calendar arithmetic, time spans, text formats, parsing and the replaceable clock behind
 * Now(). Most tests walk a table of cases, build a value from fields or text and compare it with
 * one built another way. Values out of range clamp and log a warning, which a LogCapture in scope
 * counts, while text that does not parse returns false and sets the result to MinValue. The clock
 * source is shared by the whole process, so a test that replaces it has to put it back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {
// Seven fraction digits show single ticks of 100 ns, so two values one tick apart print
// differently in a failure.
std::string Describe(const DateTime& d) { return d.ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }
}  // namespace

// Known anchors of the .NET tick calendar, weekdays and day numbers across leap rules.
TEST(DateTimeCalendar, FieldsOfKnownDates) {
    // 719162 days lie between 0001-01-01 and 1970-01-01; at 864000000000 ticks a day that gives
    // this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    // A millisecond holds 10000 ticks and the constructor lands on its first one, so the last tick
    // of the calendar is 9999 further on.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
    struct Case { int y, m, d; DayOfWeek dow; int dayOfYear; };
    // Day 60 tells the century rules apart: it is March 1 in 1900 (31 + 28 + 1) but February 29 in
    // 2000 (31 + 29).
    for (auto c : {Case{1, 1, 1, DayOfWeek::Monday, 1}, Case{1900, 3, 1, DayOfWeek::Thursday, 60},
                   Case{2000, 2, 29, DayOfWeek::Tuesday, 60}, Case{2024, 12, 31, DayOfWeek::Tuesday, 366},
                   Case{2026, 1, 5, DayOfWeek::Monday, 5}, Case{9999, 12, 31, DayOfWeek::Friday, 365}}) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        DateTime t(c.y, c.m, c.d, 13, 45, 30, 250);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 45);
        EXPECT_EQ(t.Second(), 30);
        EXPECT_EQ(t.Millisecond(), 250);
        EXPECT_EQ(t.DayOfWeek(), c.dow);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.Date(), DateTime(c.y, c.m, c.d));
        EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    }
}

// Every day around the 4-, 100- and 400-year cycle edges reads back as the date that made it.
TEST(DateTimeCalendar, DaysRoundTripAcrossCycleEdges) {
    // Each start runs three years, so 1899 crosses 1900 and 2099 crosses 2100, neither a leap
    // year, while 1999 and 2399 cross 2000 and 2400, which are. 1 and 9997 cover both ends of the
    // calendar.
    for (int startYear : {1, 1899, 1999, 2099, 2399, 9997}) {
        DateTime day(startYear, 1, 1);
        int previousDow = static_cast<int>(day.DayOfWeek());
        // The date bound matters only for 9997: without it AddDays would step past the last day
        // and clamp, and the weekday check would fail.
        for (int i = 0; i < 3 * 366 && day < DateTime(9999, 12, 31); ++i) {
            DateTime next = day.AddDays(1);
            // Rebuilding from the date fields alone also proves that the time of day stayed at
            // midnight.
            ASSERT_EQ(next, DateTime(next.Year(), next.Month(), next.Day())) << Describe(next);
            ASSERT_EQ(static_cast<int>(next.DayOfWeek()), (previousDow + 1) % 7) << Describe(next);
            bool sameMonth = next.Month() == day.Month() && next.Day() == day.Day() + 1;
            // Together with sameMonth this leaves no way to skip or repeat a day: either the day
            // number rises by one, or a finished month gives way to the 1st.
            bool newMonth = next.Day() == 1 && day.Day() == DateTime::DaysInMonth(day.Year(), day.Month());
            ASSERT_TRUE(sameMonth || newMonth) << Describe(next);
            previousDow = static_cast<int>(next.DayOfWeek());
            day = next;
        }
    }
}

TEST(DateTimeCalendar, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
    LogCapture log;
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 31);  // clamped to December
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(DateTimeCalendar, OutOfRangeFieldsClampAndWarn) {
    struct Case { DateTime made; DateTime expected; };
    // Must exist before the loop, because the clamping happens while the case list is being built.
    LogCapture log;
    // The month is clamped before the day, and the day against the resulting month: 2026-13-40
    // becomes December 31, 2026-02-30 becomes February 28.
    for (auto c : {Case{DateTime(2026, 13, 40), DateTime(2026, 12, 31)}, Case{DateTime(2026, 2, 30), DateTime(2026, 2, 28)},
                   Case{DateTime(0, 0, 0), DateTime(1, 1, 1)}, Case{DateTime(2026, 1, 5, 24, 60, 60, 1000), DateTime(2026, 1, 5, 23, 59, 59, 999)},
                   Case{DateTime(int64_t(-5)), DateTime::MinValue}, Case{DateTime(INT64_MAX), DateTime::MaxValue}}) {
        EXPECT_EQ(c.made, c.expected) << Describe(c.made);
    }
    // One warning per value, not per field: the date 0/0/0 has three bad fields and still counts
    // once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

TEST(DateTimeArithmetic, AddUnits) {
    DateTime t(2026, 1, 5, 15, 7, 9);
    // A fraction of a day carries into the time: 1.5 days are 36 hours, so 15:07:09 on the 5th
    // becomes 03:07:09 on the 7th.
    EXPECT_EQ(t.AddDays(1.5), DateTime(2026, 1, 7, 3, 7, 9));
    EXPECT_EQ(t.AddDays(-5), DateTime(2025, 12, 31, 15, 7, 9));
    EXPECT_EQ(t.AddHours(-25), DateTime(2026, 1, 4, 14, 7, 9));
    EXPECT_EQ(t.AddMinutes(53), DateTime(2026, 1, 5, 16, 0, 9));
    EXPECT_EQ(t.AddSeconds(0.25), DateTime(2026, 1, 5, 15, 7, 9, 250));
    EXPECT_EQ(t.AddMilliseconds(1500), DateTime(2026, 1, 5, 15, 7, 10, 500));
    EXPECT_EQ(t.AddTicks(1).Ticks() - t.Ticks(), 1);
    EXPECT_EQ(t + TimeSpan::FromHours(9), DateTime(2026, 1, 6, 0, 7, 9));
    EXPECT_EQ(t - TimeSpan::FromDays(365), DateTime(2025, 1, 5, 15, 7, 9));
    EXPECT_EQ(DateTime(2026, 3, 1) - DateTime(2026, 2, 1), TimeSpan::FromDays(28));
    EXPECT_EQ((DateTime(2026, 1, 1) - DateTime(2026, 1, 2)).TotalHours(), -24.0);
    EXPECT_LT(t, t.AddTicks(1));
    EXPECT_GE(t, t);
    EXPECT_NE(t, t.Date());
}

TEST(DateTimeArithmetic, AddMonthsClampsTheDay) {
    struct Case { DateTime from; int months; DateTime expected; };
    // The month moves first and the day is cut to the new month's length, with the time of day
    // kept. Going back 25 months from January 2026 crosses three year edges and ends in December
    // 2023.
    for (auto c : {Case{DateTime(2026, 1, 31, 8, 30, 0), 1, DateTime(2026, 2, 28, 8, 30, 0)},
                   Case{DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
                   Case{DateTime(2026, 3, 31), -1, DateTime(2026, 2, 28)},
                   Case{DateTime(2026, 12, 15), 1, DateTime(2027, 1, 15)},
                   Case{DateTime(2026, 1, 15), -1, DateTime(2025, 12, 15)},
                   Case{DateTime(2026, 1, 15), -25, DateTime(2023, 12, 15)},
                   Case{DateTime(2026, 5, 31), 13, DateTime(2027, 6, 30)}}) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << Describe(c.from) << " + " << c.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

TEST(DateTimeArithmetic, LeavingTheCalendarClampsAndWarns) {
    LogCapture log;
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    // Running off the end gives the very last tick, not the last day at the original time.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime(2026, 1, 1).AddYears(-20000), DateTime::MinValue);
    // Far more than a 64-bit tick count can hold, so the range has to be checked before converting
    // to an integer.
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300), DateTime::MaxValue);
    EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan::MaxValue, DateTime::MaxValue);
    // Subtracting the most negative span moves forward. Negating it first would overflow, so the
    // direction must survive that case.
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::MinValue, DateTime::MaxValue);
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    // NaN has no direction to clamp in, so the date stays as it was, yet the call still warns.
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(std::nan("")), DateTime(2026, 1, 1));
    EXPECT_EQ(log.Count(LogLevel::Warning), 8);
    // The widest possible difference between two dates still fits a TimeSpan, so nothing saturates
    // here.
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
}

TEST(DateTimeTimeSpan, ComponentsAndTotals) {
    // Five arguments start at days and end at milliseconds; the three-argument form used further
    // down starts at hours.
    TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 26 + 3 / 60.0 + 4.005 / 3600.0);
    EXPECT_DOUBLE_EQ(s.TotalMilliseconds(), 93784005.0);
    // Each component of a negative span carries the sign: -90.5 s reads as -1 min, -30 s, -500 ms,
    // not as -2 min plus a positive rest.
    TimeSpan n = -TimeSpan::FromSeconds(90.5);
    EXPECT_EQ(n.Minutes(), -1);
    EXPECT_EQ(n.Seconds(), -30);
    EXPECT_EQ(n.Milliseconds(), -500);
    EXPECT_EQ(n.Duration(), TimeSpan::FromSeconds(90.5));
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    // Half a millisecond is kept as 5000 ticks rather than rounded to a whole millisecond.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 5000);
    EXPECT_EQ(TimeSpan::FromDays(2) / TimeSpan::FromHours(12), 4.0);
    EXPECT_EQ(TimeSpan::FromHours(3) * 0.5, TimeSpan::FromMinutes(90));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
}

TEST(DateTimeTimeSpan, OverflowSaturatesAndWarns) {
    LogCapture log;
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
    // The smallest span has no positive counterpart, so its negation saturates one tick short and
    // warns.
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue);
    // Input without a usable size, NaN here and the division by zero below, gives Zero instead of
    // either limit.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromHours(1) / 0.0, TimeSpan::Zero);
    EXPECT_EQ(TimeSpan(INT32_MAX, 0, 0, 0), TimeSpan::MaxValue);
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
}

TEST(DateTimeTimeSpan, Text) {
    // The default text leaves out days and fraction when they are zero; a fraction that is present
    // takes all seven digits.
    EXPECT_EQ(TimeSpan(0, 1, 2).ToString(), "00:01:02");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-TimeSpan::FromSeconds(1.5)).ToString(), "-00:00:01.5000000");
    // Literal characters in a span format are escaped or quoted, separators such as the colon
    // included.
    EXPECT_EQ(TimeSpan(0, 1, 2, 3, 40).ToString("hh\\:mm\\:ss"), "01:02:03");
    EXPECT_EQ(TimeSpan(3, 1, 2, 3, 40).ToString("d'd 'h'h 'mm'm'"), "3d 1h 02m");
    EXPECT_EQ(TimeSpan(0, 0, 0, 3, 40).ToString("ss\\.ff"), "03.04");
}

TEST(DateTimeText, GeneralFormat) {
    struct Case { DateTime t; const char* text; };
    // Hours 0 and 12 both print as 12, told apart by AM and PM. The last case shows that the
    // fraction is dropped, not rounded, or it would roll past the end of the calendar.
    for (auto c : {Case{DateTime(2026, 1, 5, 15, 7, 9), "1/5/2026 3:07:09 PM"},
                   Case{DateTime(2026, 1, 5), "1/5/2026 12:00:00 AM"},
                   Case{DateTime(2026, 11, 25, 12, 0, 0), "11/25/2026 12:00:00 PM"},
                   Case{DateTime(2026, 11, 25, 0, 59, 0), "11/25/2026 12:59:00 AM"},
                   Case{DateTime(5, 3, 4, 11, 0, 0), "3/4/0005 11:00:00 AM"},
                   Case{DateTime::MaxValue, "12/31/9999 11:59:59 PM"}}) {
        EXPECT_EQ(c.t.ToString(), c.text);
    }
}

TEST(DateTimeText, CustomAndStandardFormats) {
    DateTime t(2026, 1, 5, 15, 7, 9, 45);
    DateTime whole(2026, 1, 5, 15, 7, 9);
    struct Case { DateTime t; const char* format; const char* text; };
    // Fractions are cut, so 45 ms prints as 04 with ff, and FFF on a whole second drops the dot as
    // well. A lone letter names a standard format: d gives the full short date, and a percent
    // sign, as in %H, asks for the custom field instead.
    for (auto c : {Case{t, "yyyy-MM-dd", "2026-01-05"}, Case{t, "yy/M/d", "26/1/5"}, Case{t, "HH:mm:ss", "15:07:09"},
                   Case{t, "h:m:s tt", "3:7:9 PM"}, Case{t, "%t", "P"}, Case{t, "%H", "15"},
                   Case{t, "ss.fff", "09.045"}, Case{t, "ss.ff", "09.04"}, Case{t, "ss.FFF", "09.045"},
                   Case{whole, "ss.FFF", "09"}, Case{t, "dddd, MMMM d", "Monday, January 5"},
                   Case{t, "ddd dd MMM", "Mon 05 Jan"}, Case{t, "'Day' d", "Day 5"}, Case{t, "\\d\\d d", "dd 5"},
                   Case{t, "\"at\" H", "at 15"}, Case{t, "[HH]", "[15]"}, Case{t, "yyyyMMdd", "20260105"},
                   Case{t, "d", "1/5/2026"}, Case{t, "D", "Monday, January 5, 2026"}, Case{t, "t", "3:07 PM"},
                   Case{t, "g", "1/5/2026 3:07 PM"}, Case{t, "o", "2026-01-05T15:07:09.0450000"},
                   Case{t, "s", "2026-01-05T15:07:09"}, Case{t, "y", "January 2026"}, Case{t, "", "1/5/2026 3:07:09 PM"}}) {
        EXPECT_EQ(c.t.ToString(c.format), c.text) << "format " << c.format;
    }
}

TEST(DateTimeParse, TryParseReadsWhatToStringWrites) {
    // The general format writes no fraction, so these values hold whole seconds; others would not
    // come back equal.
    for (DateTime t : {DateTime(2026, 1, 5, 15, 7, 9), DateTime(2026, 1, 5), DateTime(2026, 12, 31, 12, 0, 0),
                       DateTime(2026, 6, 1, 23, 59, 59), DateTime(1, 1, 1, 0, 0, 1), DateTime(9999, 12, 31, 23, 59, 59)}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParse(t.ToString(), back)) << t.ToString();
        EXPECT_EQ(back, t) << t.ToString();
    }
    struct Case { const char* text; DateTime expected; };
    // Without AM or PM the hour is read on the 24-hour clock. Spaces around the text, a lower-case
    // pm, missing seconds and a fraction are accepted.
    for (auto c : {Case{"1/5/2026", DateTime(2026, 1, 5)}, Case{"01/05/2026", DateTime(2026, 1, 5)},
                   Case{"1/5/2026 15:07:09", DateTime(2026, 1, 5, 15, 7, 9)}, Case{"1/5/2026 0:00:00", DateTime(2026, 1, 5)},
                   Case{"  1/5/2026 3:07:09 pm  ", DateTime(2026, 1, 5, 15, 7, 9)},
                   Case{"1/5/2026 3:07 PM", DateTime(2026, 1, 5, 15, 7, 0)},
                   Case{"1/5/2026 3:07:09.5 AM", DateTime(2026, 1, 5, 3, 7, 9, 500)},
                   Case{"2/29/2024 12:30:00 AM", DateTime(2024, 2, 29, 0, 30, 0)}}) {
        DateTime out;
        ASSERT_TRUE(DateTime::TryParse(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(DateTimeParse, TryParseRefusesForeignText) {
    // Parsing never clamps as the constructor does: 2/30/2026 is refused, not turned into the
    // 28th. An hour with AM or PM must lie in 1 to 12, and minutes need two digits.
    for (const char* text : {"2026-01-05", "05.01.2026 15:07", "", "   ", "-1", "garbage", "13/40/2026", "2/30/2026",
                             "2/29/2026", "0/5/2026", "1/5/26", "1/5/20261", "1/5/2026extra", "1/5/2026 3:07:09 PM x",
                             "1/5/2026 13:00:00 PM", "1/5/2026 0:00:00 AM", "1/5/2026 3:07:09 XM", "1/5/2026 25:00:00",
                             "1/5/2026 3:60:00", "1/5/2026 3:07:61", "1/5/2026 3", "1/5/2026 3:7:09", "\x01\xff/1/2026"}) {
        // Starts at a real date, so the MinValue check below proves that a failed parse overwrites
        // it.
        DateTime out(2026, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, DateTime::MinValue);
    }
}

TEST(DateTimeParse, ExactFormatsRoundTrip) {
    DateTime t(2026, 1, 5, 15, 7, 9, 45);
    // Every format here keeps the milliseconds, so the 45 ms survive the trip. The last one has no
    // separators, so each field must take exactly its own number of digits.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss.fff", "o", "M/d/yyyy h:mm:ss.fff tt", "dddd, MMMM d, yyyy HH:mm:ss.FFF",
                               "ddd, dd MMM yyyy H'h'mm's'ss'.'fffffff", "yyyyMMddHHmmssfff"}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseExact(t.ToString(format), format, back)) << format << ": " << t.ToString(format);
        EXPECT_EQ(back, t) << format;
    }
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseExact("05/01/26", "dd/MM/yy", out));
    EXPECT_EQ(out, DateTime(2026, 1, 5));
    ASSERT_TRUE(DateTime::TryParseExact("1/1/50", "d/M/yy", out));
    EXPECT_EQ(out.Year(), 1950);  // the en-US two-digit window ends at 2049
    // The F fields are optional when reading too: the text may end before both the dot and the
    // digits.
    ASSERT_TRUE(DateTime::TryParseExact("2026-01-05 09", "yyyy-MM-dd HH.FFF", out));
    EXPECT_EQ(out, DateTime(2026, 1, 5, 9, 0, 0));
}

TEST(DateTimeParse, ExactRefusesMismatches) {
    struct Case { const char* text; const char* format; };
    // January 5, 2026 is a Monday, so a text saying Tue is refused, as is one giving the year
    // twice with different values. Three f letters demand three digits, unlike FFF.
    for (auto c : {Case{"2026-1-05", "yyyy-MM-dd"}, Case{"2026-01-05 ", "yyyy-MM-dd"}, Case{" 2026-01-05", "yyyy-MM-dd"},
                   Case{"2026-02-30", "yyyy-MM-dd"}, Case{"26-01-05", "yyyy-MM-dd"}, Case{"Tue, 05 Jan 2026", "ddd, dd MMM yyyy"},
                   Case{"2026/01/05", "yyyy-MM-dd"}, Case{"13:00 PM", "hh:mm tt"}, Case{"12.5", "HH.fff"},
                   Case{"", "yyyy"}, Case{"2026", ""}, Case{"2026 2027", "yyyy yyyy"}}) {
        DateTime out(2026, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, out)) << c.text << " / " << c.format;
        EXPECT_EQ(out, DateTime::MinValue);
    }
}

TEST(DateTimeParse, ExactTimeOnlyTakesTodayFromTheClock) {
    // The 8:00 on this clock must not leak into results: a text without a date takes only the day
    // from it, and one without a time means midnight.
    ManualClock clock(DateTime(2026, 3, 4, 8, 0, 0));
    ClockGuard guard(clock);
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseExact("3:30 PM", "h:mm tt", out));
    EXPECT_EQ(out, DateTime(2026, 3, 4, 15, 30, 0));
    ASSERT_TRUE(DateTime::TryParseExact("12/25", "MM/dd", out));
    EXPECT_EQ(out, DateTime(2026, 12, 25));
}

TEST(ClockManual, InstallAdvanceAndRestore) {
    {
        ManualClock clock(DateTime(2026, 1, 5, 10, 0, 0));
        // Declared after the clock and so destroyed before it, which takes the clock out of use
        // while it still exists.
        ClockGuard guard(clock);
        EXPECT_TRUE(clock.IsInstalled());
        EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 5, 10, 0, 0));
        clock.Advance(TimeSpan::FromMinutes(90));
        clock.AdvanceSeconds(0.5);
        EXPECT_EQ(Clock::Now(), DateTime(2026, 1, 5, 11, 30, 0, 500));
        EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 5));
        clock.Set(DateTime(2030, 6, 1));
        EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 1));
    }
    EXPECT_FALSE(Clock::HasCustomSource());

    // A clock destroyed while installed must not leave Now() reading freed memory.
    {
        ManualClock clock;
        // No guard this time, so the clock's own destructor has to remove it as the source.
        clock.Install();
    }
    EXPECT_FALSE(Clock::HasCustomSource());

    Clock::SetSource([] { return DateTime(2001, 2, 3); });
    EXPECT_EQ(Clock::Now(), DateTime(2001, 2, 3));
    // Nothing here is scoped, so without this call later tests in the process would go on reading
    // the year 2001.
    Clock::ResetSource();
    EXPECT_FALSE(Clock::HasCustomSource());
}

// The bounds read the same precise clock the code reads: time() reads a coarse clock that can
// still show the old second after the precise one has passed it.
static DateTime LocalAt(std::chrono::system_clock::time_point point) {
    using namespace std::chrono;
    // Rounds down even before 1970, so the part left over is never negative and can be added as
    // ticks.
    auto whole = floor<seconds>(point);
    std::time_t stamp = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&stamp, &local);
    // Counts the rest in units of 100 ns, the size of a tick: 0.25 s becomes 2500000.
    auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(point - whole);
    // tm counts years from 1900 and months from 0. It also allows second 60 for a leap second,
    // which the constructor would clamp with a warning, hence the cap at 59.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59))
        .AddTicks(ticks.count());
}

TEST(ClockReal, NowIsTheLocalTime) {
    // The two readings bracket the one under test, so the check needs no tolerance however slowly
    // the test runs. Equality is allowed because all three may fall within one tick.
    auto before = std::chrono::system_clock::now();
    DateTime now = Clock::Now();
    auto after = std::chrono::system_clock::now();
    EXPECT_GE(now, LocalAt(before));
    EXPECT_LE(now, LocalAt(after));
}

TEST(ClockUnix, SecondsSince1970) {
    ManualClock clock(DateTime(1970, 1, 1));
    ClockGuard guard(clock);
    EXPECT_EQ(Clock::UnixSecondsNow(), 0);
    clock.Set(DateTime(2026, 1, 5));
    // 20458 days of 86400 seconds, counted straight from the clock's fields with no time zone
    // shift.
    EXPECT_EQ(Clock::UnixSecondsNow(), 1767571200);
    // Half a second before 1970 is -0.5; cutting toward zero would give 0, the same as the first
    // second after it.
    clock.Set(DateTime(1969, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(Clock::UnixSecondsNow(), -1);  // toward the past, not toward zero
}
