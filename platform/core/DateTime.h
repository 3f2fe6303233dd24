#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A signed duration in ticks of 100 ns, like .NET's TimeSpan. Arithmetic that would overflow
// saturates at MinValue/MaxValue and logs a warning instead of throwing.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest tick; NaN gives Zero, out of range saturates (both logged).
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero, so all of them are negative for a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;  // absolute value

    TimeSpan operator+(TimeSpan o) const { return Add(o); }
    TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;  // division by zero logs and gives Zero
    double operator/(TimeSpan o) const;         // ratio; Zero divisor logs and gives 0
    TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
    TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the .NET constant format.
    std::string ToString() const;
    // .NET custom TimeSpan format: d..dddddddd, h/hh, m/mm, s/ss, f../F.. up to 7, 'quoted' and
    // \escaped literals. Other characters are copied as they are (with a warning).
    std::string ToString(std::string_view format) const;

private:
    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

// A local date and time from 0001-01-01 to 9999-12-31 in ticks of 100 ns, like .NET's DateTime
// without time zones. Out-of-range construction and arithmetic clamp to MinValue/MaxValue (a field
// out of range is clamped into its own range) and log a warning instead of throwing. Text is
// always en-US.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;  // MinValue
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

    static DateTime Now();    // Clock::Now()
    static DateTime Today();  // Now().Date()

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractional amounts are rounded to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the resulting month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Out-of-range year or month is clamped (logged).
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    constexpr auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(DateTime o) const { return Subtract(o); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Subtract(s); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }

    // en-US general format "M/d/yyyy h:mm:ss tt", e.g. "1/5/2026 3:07:09 PM".
    std::string ToString() const;
    // A single letter is a .NET standard format (d D f F g G m o r s t T u U y); anything else
    // is a custom format: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, tt t,
    // f..fffffff, F..FFFFFFF, g, 'quoted' or "quoted" text, \x escapes, %x. Other characters
    // (including '/' and ':') are copied as they are.
    std::string ToString(std::string_view format) const;

    // Accepts what ToString() writes, "M/d/yyyy" alone, and 24-hour "M/d/yyyy H:mm[:ss[.f]]";
    // minutes without seconds and surrounding spaces are fine. On failure out is MinValue.
    static bool TryParse(std::string_view text, DateTime& out);
    // The text must match the format exactly (same specifiers as ToString). A format without
    // any date field takes today's date from the Clock; a missing year is this year.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out);

private:
    struct Raw {};
    constexpr DateTime(int64_t ticks, Raw) : ticks_(ticks) {}
    void GetDate(int& year, int& month, int& day) const;
    DateTime AddScaled(double value, int64_t scale, const char* what) const;

    int64_t ticks_ = 0;
};

inline constexpr DateTime DateTime::MinValue{0, DateTime::Raw{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTime::Raw{}};

}  // namespace platform
