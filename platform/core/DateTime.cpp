/*
 * Does calendar and duration arithmetic on a signed 64-bit count of 100-nanosecond ticks, and
 * converts both to text and dates back from it. A DateTime counts from 0001-01-01 and is held
 * within 0..MaxTicks, which its methods rely on; results out of range are clamped instead of
 * failing. Formatting splits the ticks into Fields and walks a pattern. Parsing walks the same
 * kind of pattern into Parsed, which Build completes, checks and turns into ticks, asking Clock
 * for date parts the text left out.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Days of the year before each month. The thirteenth entry, the year's length, lets DaysInMonth
// subtract for December and ends the month search in GetDate.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 1,461 days, then 36,524 (a century usually lacks its last leap day) and 146,097 (every fourth
// century keeps it).
constexpr int DaysPer4Years = 365 * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
constexpr int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* MonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* DayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Fields must already be valid.
int64_t DateToTicks(int year, int month, int day) {
    const int* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    int y = year - 1;
    // Counts the whole years before this one and their leap days. 2026-01-01 has y = 2025: 739,125
    // + 506 - 20 + 5 + 0 + 1 - 1 = 739,616 days. 0001-01-01 gives 0.
    int64_t n = int64_t(y) * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Doubles beyond int64 ticks saturate; NaN reports failure.
bool DoubleToTicks(double ticks, int64_t& out) {
    if (std::isnan(ticks)) return false;
    // This is 2^63, the nearest double above INT64_MAX, which has no exact double; casting a value
    // at or past it would be undefined. -2^63 is exact, so the lower test can be strict.
    if (ticks >= 9223372036854775808.0) {
        out = INT64_MAX;
    } else if (ticks < -9223372036854775808.0) {
        out = INT64_MIN;
    } else {
        out = static_cast<int64_t>(std::round(ticks));
    }
    return true;
}

// Scales a count of units to ticks: FromSeconds(1.5) is 1.5 times 10,000,000, or 15,000,000 ticks.
// NaN gives zero and infinities saturate, each with a warning.
TimeSpan SpanFromDouble(double value, int64_t scale, const char* what) {
    int64_t ticks = 0;
    if (!DoubleToTicks(value * static_cast<double>(scale), ticks)) {
        Log::Warning(std::string("TimeSpan::") + what + ": NaN, using zero");
        return TimeSpan::Zero;
    }
    // No rounded in-range double equals INT64_MAX, so that value signals saturation.
    if (ticks == INT64_MAX || ticks == INT64_MIN)
        Log::Warning(std::string("TimeSpan::") + what + ": " + std::to_string(value) + " out of range, saturated");
    return TimeSpan(ticks);
}

TimeSpan SpanFromMilliseconds(int64_t ms) {
    if (ms > MaxMilliseconds || ms < -MaxMilliseconds) {
        Log::Warning("TimeSpan: components out of range, saturated");
        return ms > 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    }
    return TimeSpan(ms * TimeSpan::TicksPerMillisecond);
}

// Writes value in decimal, zero-padded to minDigits. The minus sign is not counted, so -5 at width
// 3 is "-005", and a number wider than minDigits is written whole.
void AppendDigits(std::string& out, int64_t value, int minDigits) {
    bool negative = value < 0;
    // Negating as unsigned also works for INT64_MIN, whose positive value does not fit int64.
    uint64_t v = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative) out += '-';
    for (int i = n; i < minDigits; ++i) out += '0';
    while (n) out += buf[--n];
}

// Length of the run of equal characters starting at i. For an i inside fmt it is at least 1, which
// is what moves the pattern loops forward.
size_t RepeatCount(std::string_view fmt, size_t i) {
    size_t j = i;
    while (j < fmt.size() && fmt[j] == fmt[i]) ++j;
    return j - i;
}

// Copies a quoted literal starting at fmt[i] (the quote) into out; returns the characters used.
size_t QuotedLiteral(std::string_view fmt, size_t i, std::string& out, const char* owner) {
    char quote = fmt[i];
    size_t j = i + 1;
    while (j < fmt.size() && fmt[j] != quote) {
        // A backslash takes the next character literally, so an escaped quote does not close the
        // literal; a backslash at the very end of the format is copied as it is.
        if (fmt[j] == '\\' && j + 1 < fmt.size()) ++j;
        out += fmt[j++];
    }
    if (j >= fmt.size()) {
        Log::Warning(std::string(owner) + ": unclosed quote in format \"" + std::string(fmt) + "\"");
        // The literal ran to the end of the format, so there is no closing quote to count and the
        // caller's index lands on fmt.size().
        return j - i;
    }
    return j - i + 1;
}

// en-US patterns of the one-letter standard formats; empty when the letter is not one.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd': return "M/d/yyyy";
        case 'D': return "dddd, MMMM d, yyyy";
        case 'f': return "dddd, MMMM d, yyyy h:mm tt";
        case 'F':
        case 'U': return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 'm':
        case 'M': return "MMMM d";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "MMMM yyyy";
        default: return {};
    }
}

// A lone character is a standard format if the table has it, otherwise a custom one. "d" gives
// M/d/yyyy, while "%d" has two characters, skips the table and gives the day number.
std::string_view ResolveFormat(std::string_view format, const char* owner) {
    if (format.empty()) return StandardPattern('G');
    if (format.size() == 1) {
        std::string_view p = StandardPattern(format[0]);
        if (!p.empty()) return p;
        Log::Warning(std::string(owner) + ": \"" + std::string(format) +
                     "\" is not a standard format, read as a custom one");
    }
    return format;
}

struct Fields {
    int year, month, day, hour, minute, second, dayOfWeek;
    int64_t fraction;  // ticks within the second
};

// Each case writes its field and leaves in n the number of pattern characters it used: the run
// length by default, another count where it sets one. For hours, minutes and seconds a run longer
// than two acts as two.
void AppendCustom(std::string& out, const Fields& f, std::string_view fmt) {
    size_t i = 0;
    while (i < fmt.size()) {
        char ch = fmt[i];
        size_t n = RepeatCount(fmt, i);
        int two = n >= 2 ? 2 : 1;
        switch (ch) {
            // Twelve-hour clock: 0 and 12 both print as 12, and 13 prints as 1.
            case 'h': AppendDigits(out, f.hour % 12 == 0 ? 12 : f.hour % 12, two); break;
            case 'H': AppendDigits(out, f.hour, two); break;
            case 'm': AppendDigits(out, f.minute, two); break;
            case 's': AppendDigits(out, f.second, two); break;
            case 'f':
            case 'F': {
                size_t digits = n;
                if (digits > 7) {
                    Log::Warning("DateTime::ToString: more than 7 fraction digits in \"" + std::string(fmt) + "\"");
                    digits = 7;
                }
                int64_t fraction = f.fraction;
                // The fraction has seven digits; dropping the low ones truncates, so 1234567 under
                // "fff" prints 123.
                for (size_t k = digits; k < 7; ++k) fraction /= 10;
                if (ch == 'f') {
                    AppendDigits(out, fraction, static_cast<int>(digits));
                } else {
                    // The width shrinks along with the value to keep leading zeros: 0500000 under
                    // "FFF" becomes 050, then 05 at width 2.
                    while (digits > 0 && fraction % 10 == 0) {
                        fraction /= 10;
                        --digits;
                    }
                    if (digits > 0)
                        AppendDigits(out, fraction, static_cast<int>(digits));
                    else if (!out.empty() && out.back() == '.')
                        out.pop_back();  // nothing after the point: drop the point too, as .NET does
                }
                break;
            }
            case 't': {
                const char* mark = f.hour < 12 ? "AM" : "PM";
                if (n == 1)
                    out += mark[0];
                else
                    out += mark;
                break;
            }
            case 'd':
                if (n <= 2)
                    AppendDigits(out, f.day, two);
                else
                    out += (n == 3 ? DayAbbrev : DayNames)[f.dayOfWeek];
                break;
            case 'M':
                if (n <= 2)
                    AppendDigits(out, f.month, two);
                else
                    out += (n == 3 ? MonthAbbrev : MonthNames)[f.month - 1];
                break;
            case 'y':
                // The short form drops the century, 2026 to 26. Longer runs pad the full year, so
                // "yyyyy" gives 02026, and the cap of 16 limits that padding.
                if (n <= 2)
                    AppendDigits(out, f.year % 100, two);
                else
                    AppendDigits(out, f.year, static_cast<int>(std::min<size_t>(n, 16)));
                break;
            case 'g': out += "A.D."; break;
            case '\'':
            case '"': n = QuotedLiteral(fmt, i, out, "DateTime::ToString"); break;
            case '%':
                // '%' makes the one character after it a format of its own: "%dd" on the 5th
                // prints 5, then the remaining d prints 5 again. A second '%' is not accepted
                // there, which also keeps the recursion one level deep.
                if (i + 1 < fmt.size() && fmt[i + 1] != '%') {
                    AppendCustom(out, f, fmt.substr(i + 1, 1));
                    n = 2;
                } else {
                    Log::Warning("DateTime::ToString: stray '%' in \"" + std::string(fmt) + "\"");
                    n = 1;
                }
                break;
            case '\\':
                if (i + 1 < fmt.size()) {
                    out += fmt[i + 1];
                    n = 2;
                } else {
                    Log::Warning("DateTime::ToString: trailing backslash in \"" + std::string(fmt) + "\"");
                    n = 1;
                }
                break;
            default:
                out += ch;
                // One at a time, because the run length would skip the repeats of a doubled
                // literal.
                n = 1;
                break;
        }
        i += n;
    }
}

// ---- parsing ----

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view word) {
    // pos must not exceed text.size(), or the unsigned subtraction would wrap.
    if (text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Lower(text[pos + i]) != Lower(word[i])) return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes as many digits as it can up to maxLen: with a limit of 2, "123" yields 12 and leaves the
// 3. On failure pos and value are untouched. With minLen 0 it succeeds on no digits and yields 0.
bool ReadDigits(std::string_view text, size_t& pos, size_t minLen, size_t maxLen, int& value) {
    size_t n = 0;
    int v = 0;
    while (n < maxLen && pos + n < text.size() && IsDigit(text[pos + n])) v = v * 10 + (text[pos + n++] - '0');
    if (n < minLen) return false;
    pos += n;
    value = v;
    return true;
}

// Returns the index of the matching name, or -1.
int ReadName(std::string_view text, size_t& pos, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) {
        std::string_view name = names[i];
        if (StartsWithNoCase(text, pos, name)) {
            pos += name.size();
            return i;
        }
    }
    return -1;
}

// -1 marks a field the text did not give, because 0 is a real hour, minute or AM mark. The
// fraction has no such mark: absent and zero are the same.
struct Parsed {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1;
    int pm = -1;  // 0 AM, 1 PM
    int64_t fraction = 0;
};

// A field given twice must agree with itself.
bool SetField(int& field, int value) {
    if (field != -1 && field != value) return false;
    field = value;
    return true;
}

bool Build(Parsed p, DateTime& out) {
    if (p.pm != -1 && p.hour != -1) {
        if (p.hour > 12) return false;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        p.hour = p.hour % 12 + (p.pm == 1 ? 12 : 0);
    }
    if (p.year == -1 && p.month == -1 && p.day == -1) {
        // Text with a time but no date means that time today.
        DateTime today = Clock::Now();
        p.year = today.Year();
        p.month = today.Month();
        p.day = today.Day();
    } else {
        // A partial date falls on the start of its period: "March 2026" is 2026-03-01, and a month
        // alone is taken in the current year.
        if (p.year == -1) p.year = Clock::Now().Year();
        if (p.month == -1) p.month = 1;
        if (p.day == -1) p.day = 1;
    }
    if (p.hour == -1) p.hour = 0;
    if (p.minute == -1) p.minute = 0;
    if (p.second == -1) p.second = 0;
    // Year and month are checked first, since DaysInMonth clamps and logs bad ones instead of
    // refusing them.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12) return false;
    if (p.day < 1 || p.day > DateTime::DaysInMonth(p.year, p.month)) return false;
    // No lower bounds are needed: ReadDigits yields no negative number and the -1 marks have been
    // replaced by now.
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return false;
    int64_t ticks = DateToTicks(p.year, p.month, p.day) + p.hour * TimeSpan::TicksPerHour +
                    p.minute * TimeSpan::TicksPerMinute + p.second * TimeSpan::TicksPerSecond + p.fraction;
    DateTime result(ticks);
    // A weekday in the text picks no date, it must merely agree: 2026-01-01 is a Thursday, so
    // "Fri" beside it fails.
    if (p.dayOfWeek != -1 && static_cast<int>(result.DayOfWeek()) != p.dayOfWeek) return false;
    out = result;
    return true;
}

// Counterpart of AppendCustom: walks the pattern while pos moves through the text. On false, pos
// and p may be partly updated and are of no further use. Text left over after the pattern is for
// the caller to check.
bool ParseCustom(std::string_view text, size_t& pos, std::string_view fmt, Parsed& p) {
    size_t i = 0;
    while (i < fmt.size()) {
        char ch = fmt[i];
        size_t n = RepeatCount(fmt, i);
        // A single letter accepts one or two digits, a doubled letter needs both.
        size_t exact = n >= 2 ? 2 : 1;
        int v = 0;
        switch (ch) {
            case 'h':
            case 'H':
                if (!ReadDigits(text, pos, exact, 2, v) || !SetField(p.hour, v)) return false;
                if (ch == 'h' && v > 12) return false;
                break;
            case 'm':
                if (!ReadDigits(text, pos, exact, 2, v) || !SetField(p.minute, v)) return false;
                break;
            case 's':
                if (!ReadDigits(text, pos, exact, 2, v) || !SetField(p.second, v)) return false;
                break;
            case 'f':
            case 'F': {
                size_t digits = std::min<size_t>(n, 7);
                size_t start = pos;
                if (!ReadDigits(text, pos, ch == 'f' ? digits : 0, digits, v)) return false;
                int64_t fraction = v;
                // Scales what was read to seven digits: "25" becomes 25 times 100,000, or
                // 2,500,000 ticks, a quarter of a second.
                for (size_t k = pos - start; k < 7; ++k) fraction *= 10;
                p.fraction = fraction;
                break;
            }
            case 't':
                if (n == 1) {
                    if (pos < text.size() && Lower(text[pos]) == 'a')
                        v = 0;
                    else if (pos < text.size() && Lower(text[pos]) == 'p')
                        v = 1;
                    else
                        return false;
                    ++pos;
                } else {
                    if (StartsWithNoCase(text, pos, "AM"))
                        v = 0;
                    else if (StartsWithNoCase(text, pos, "PM"))
                        v = 1;
                    else
                        return false;
                    pos += 2;
                }
                if (!SetField(p.pm, v)) return false;
                break;
            case 'd':
                if (n <= 2) {
                    if (!ReadDigits(text, pos, exact, 2, v) || !SetField(p.day, v)) return false;
                } else {
                    v = ReadName(text, pos, n == 3 ? DayAbbrev : DayNames, 7);
                    if (v < 0 || !SetField(p.dayOfWeek, v)) return false;
                }
                break;
            case 'M':
                if (n <= 2) {
                    if (!ReadDigits(text, pos, exact, 2, v) || !SetField(p.month, v)) return false;
                } else {
                    v = ReadName(text, pos, n == 3 ? MonthAbbrev : MonthNames, 12);
                    if (v < 0 || !SetField(p.month, v + 1)) return false;
                }
                break;
            case 'y':
                // Up to two letters use the window: 49 is 2049 and 50 is 1950. "yyy" takes three
                // or four digits; four or more letters need exactly that many.
                if (n <= 2) {
                    if (!ReadDigits(text, pos, exact, 2, v)) return false;
                    v += v <= 49 ? 2000 : 1900;  // en-US two-digit year window ends at 2049
                } else if (!ReadDigits(text, pos, n == 3 ? 3 : n, std::max<size_t>(n, 4), v)) {
                    return false;
                }
                if (!SetField(p.year, v)) return false;
                break;
            case 'g':
                if (StartsWithNoCase(text, pos, "A.D."))
                    pos += 4;
                else if (StartsWithNoCase(text, pos, "AD"))
                    pos += 2;
                else
                    return false;
                break;
            case '\'':
            case '"': {
                std::string literal;
                n = QuotedLiteral(fmt, i, literal, "DateTime::TryParseExact");
                // Case counts here, unlike in names. substr shortens near the end of the text, so
                // a cut-off literal compares unequal.
                if (text.substr(pos, literal.size()) != literal) return false;
                pos += literal.size();
                break;
            }
            case '%':
                if (i + 1 >= fmt.size() || fmt[i + 1] == '%') return false;
                if (!ParseCustom(text, pos, fmt.substr(i + 1, 1), p)) return false;
                n = 2;
                break;
            case '\\':
                if (i + 1 >= fmt.size() || pos >= text.size() || text[pos] != fmt[i + 1]) return false;
                ++pos;
                n = 2;
                break;
            default:
                // Literals match one by one. With "ss.FFF" against "05" the point is passed over
                // and the F run then reads no digits, which gives a zero fraction.
                n = 1;
                // The point before optional fraction digits may be absent with them.
                if (ch == '.' && i + 1 < fmt.size() && fmt[i + 1] == 'F' && (pos >= text.size() || text[pos] != '.'))
                    break;
                if (pos >= text.size() || text[pos] != ch) return false;
                ++pos;
                break;
        }
        i += n;
    }
    return true;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(SpanFromMilliseconds((int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds) * 1000)) {}

// Widened before multiplying: 600,000 hours in seconds already passes the int range. Even INT_MAX
// days fits int64 as milliseconds, so SpanFromMilliseconds sees the true sum. Signs may mix: 1 day
// and -1 hours is 23 hours.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(SpanFromMilliseconds(
          ((int64_t(days) * 86400 + int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds) * 1000) + milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return SpanFromDouble(value, TicksPerDay, "FromDays"); }
TimeSpan TimeSpan::FromHours(double value) { return SpanFromDouble(value, TicksPerHour, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanFromDouble(value, TicksPerMinute, "FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanFromDouble(value, TicksPerSecond, "FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return SpanFromDouble(value, TicksPerMillisecond, "FromMilliseconds");
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t r;
    // A sum overflows only when both signs match, so the sign of the other span tells which end
    // was passed.
    if (__builtin_add_overflow(ticks_, other.ticks_, &r)) {
        Log::Warning("TimeSpan: sum out of range, saturated");
        return other.ticks_ > 0 ? MaxValue : MinValue;
    }
    return TimeSpan(r);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t r;
    // Here overflow needs opposite signs, so taking away a negative span means the top was passed.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) {
        Log::Warning("TimeSpan: difference out of range, saturated");
        return other.ticks_ < 0 ? MaxValue : MinValue;
    }
    return TimeSpan(r);
}

TimeSpan TimeSpan::Negate() const {
    // The lowest int64 has no positive counterpart, so it becomes MaxValue, one tick short.
    if (ticks_ == INT64_MIN) {
        Log::Warning("TimeSpan: negating MinValue, saturated");
        return MaxValue;
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

// Goes through double and rounds to a whole tick; a product out of range saturates without a log
// line.
TimeSpan TimeSpan::operator*(double factor) const {
    int64_t r = 0;
    if (!DoubleToTicks(static_cast<double>(ticks_) * factor, r)) {
        Log::Warning("TimeSpan: multiplied by NaN, using zero");
        return Zero;
    }
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator/(double divisor) const {
    if (divisor == 0.0 || std::isnan(divisor)) {
        Log::Warning("TimeSpan: divided by zero or NaN, using zero");
        return Zero;
    }
    int64_t r = 0;
    // The result can be ignored: a finite count over a divisor that is neither zero nor NaN cannot
    // be NaN. A tiny divisor may give infinity, which saturates.
    DoubleToTicks(static_cast<double>(ticks_) / divisor, r);
    return TimeSpan(r);
}

double TimeSpan::operator/(TimeSpan o) const {
    if (o.ticks_ == 0) {
        Log::Warning("TimeSpan: divided by a zero span, using 0");
        return 0.0;
    }
    return static_cast<double>(ticks_) / static_cast<double>(o.ticks_);
}

// Writes [-][days.]hh:mm:ss[.fffffff]: a day, two hours, three minutes and 4.5 seconds is
// "1.02:03:04.5000000". Days and fraction appear when nonzero, the fraction at its full seven
// digits.
std::string TimeSpan::ToString() const {
    std::string out;
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    uint64_t days = t / TicksPerDay;
    if (days) {
        out += std::to_string(days);
        out += '.';
    }
    AppendDigits(out, static_cast<int64_t>(t / TicksPerHour % 24), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(t / TicksPerMinute % 60), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(t / TicksPerSecond % 60), 2);
    if (uint64_t fraction = t % TicksPerSecond) {
        out += '.';
        AppendDigits(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}

std::string TimeSpan::ToString(std::string_view fmt) const {
    if (fmt.empty() || fmt == "c" || fmt == "t" || fmt == "T") return ToString();
    std::string out;
    // Custom patterns print the magnitude and no sign: -90 seconds under "m\:ss" is "1:30".
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    size_t i = 0;
    while (i < fmt.size()) {
        char ch = fmt[i];
        size_t n = RepeatCount(fmt, i);
        int two = n >= 2 ? 2 : 1;
        switch (ch) {
            case 'd': AppendDigits(out, static_cast<int64_t>(t / TicksPerDay), static_cast<int>(std::min<size_t>(n, 8))); break;
            case 'h': AppendDigits(out, static_cast<int64_t>(t / TicksPerHour % 24), two); break;
            case 'm': AppendDigits(out, static_cast<int64_t>(t / TicksPerMinute % 60), two); break;
            case 's': AppendDigits(out, static_cast<int64_t>(t / TicksPerSecond % 60), two); break;
            case 'f':
            case 'F': {
                size_t digits = std::min<size_t>(n, 7);
                int64_t fraction = static_cast<int64_t>(t % TicksPerSecond);
                for (size_t k = digits; k < 7; ++k) fraction /= 10;
                if (ch == 'F')
                    while (digits > 0 && fraction % 10 == 0) {
                        fraction /= 10;
                        --digits;
                    }
                if (digits > 0) AppendDigits(out, fraction, static_cast<int>(digits));
                break;
            }
            case '\'':
            case '"': n = QuotedLiteral(fmt, i, out, "TimeSpan::ToString"); break;
            case '%':
                // Just skipped; the next pass reads the character after it as usual.
                n = 1;
                break;
            case '\\':
                if (i + 1 < fmt.size()) out += fmt[i + 1];
                n = 2;
                break;
            default:
                // .NET refuses unquoted literals in span formats; keep them rather than fail.
                Log::Warning(std::string("TimeSpan::ToString: unquoted '") + ch + "' in \"" + std::string(fmt) + "\"");
                out += ch;
                n = 1;
                break;
        }
        i += n;
    }
    return out;
}

// ---- DateTime ----

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    // Keeps the invariant the other methods rely on, 0 <= ticks_ <= MaxTicks.
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Warning("DateTime: ticks " + std::to_string(ticks) + " out of range, clamped");
        ticks_ = ticks < 0 ? 0 : MaxTicks;
    }
}

DateTime::DateTime(int year, int month, int day) : DateTime(year, month, day, 0, 0, 0, 0) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Year and month are clamped before the day, whose limit depends on them: (2026, 2, 30)
    // becomes 28 February, with one warning for the whole call.
    int y = std::clamp(year, 1, 9999);
    int mo = std::clamp(month, 1, 12);
    int d = std::clamp(day, 1, DaysInMonth(y, mo));
    int h = std::clamp(hour, 0, 23);
    int mi = std::clamp(minute, 0, 59);
    int s = std::clamp(second, 0, 59);
    int ms = std::clamp(millisecond, 0, 999);
    if (y != year || mo != month || d != day || h != hour || mi != minute || s != second || ms != millisecond) {
        Log::Warning("DateTime(" + std::to_string(year) + ", " + std::to_string(month) + ", " + std::to_string(day) +
                     ", " + std::to_string(hour) + ", " + std::to_string(minute) + ", " + std::to_string(second) +
                     ", " + std::to_string(millisecond) + "): field out of range, clamped");
    }
    ticks_ = DateToTicks(y, mo, d) + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
             s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() { return Clock::Now(); }
DateTime DateTime::Today() { return Clock::Now().Date(); }

// Peels 400-, 100-, 4- and 1-year cycles off the day number, leaving n as the zero-based day of
// the year.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // Without the cap 0400-12-31 would go wrong: it has n = 146,096, and 146,096 / 36,524 is 4,
    // yet the day still belongs to the century with index 3.
    int y100 = std::min(n / DaysPer100Years, 3);  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    // Likewise the last day of a four-year cycle has n = 1,460, and 1,460 / 365 is 4.
    int y1 = std::min(n / 365, 3);  // the last day of a leap year
    n -= y1 * 365;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const int* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    // Months are shorter than 32 days, so n / 32 + 1 can fall short of the month but not pass it.
    // 1 March in a common year has n = 59: m starts at 2, and 59 >= 59 moves it to 3.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = n - days[m - 1] + 1;
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

// 2026-01-01 is day 739,616, and 739,617 % 7 is 4, Thursday. The enum name is qualified because
// the method hides it.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return (Leap(y) ? DaysToMonth366 : DaysToMonth365)[m - 1] + d;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, Raw{}); }

DateTime DateTime::Subtract(TimeSpan span) const {
    if (span.Ticks() == INT64_MIN) return AddTicks(INT64_MAX);  // clamps anyway
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Arranged so that nothing overflows: ticks_ lies in 0..MaxTicks, so both bounds fit int64,
    // and the addition below is reached with an in-range sum.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        Log::Warning("DateTime: adding " + std::to_string(ticks) + " ticks leaves the calendar, clamped");
        return ticks > 0 ? MaxValue : MinValue;
    }
    return DateTime(ticks_ + ticks, Raw{});
}

// Shared by AddMilliseconds through AddDays. NaN returns the time unchanged; infinity saturates to
// an int64 limit, which AddTicks then clamps to an end of the calendar.
DateTime DateTime::AddScaled(double value, int64_t scale, const char* what) const {
    int64_t ticks = 0;
    if (!DoubleToTicks(value * static_cast<double>(scale), ticks)) {
        Log::Warning(std::string("DateTime::") + what + ": NaN ignored");
        return *this;
    }
    return AddTicks(ticks);
}

DateTime DateTime::AddMilliseconds(double v) const { return AddScaled(v, TimeSpan::TicksPerMillisecond, "AddMilliseconds"); }
DateTime DateTime::AddSeconds(double v) const { return AddScaled(v, TimeSpan::TicksPerSecond, "AddSeconds"); }
DateTime DateTime::AddMinutes(double v) const { return AddScaled(v, TimeSpan::TicksPerMinute, "AddMinutes"); }
DateTime DateTime::AddHours(double v) const { return AddScaled(v, TimeSpan::TicksPerHour, "AddHours"); }
DateTime DateTime::AddDays(double v) const { return AddScaled(v, TimeSpan::TicksPerDay, "AddDays"); }

// Keeps the time of day and shortens the day if the target month lacks it. 31 January 2026 plus
// one month: total is 24,313, so year 2026 with remainder 1, February, and day min(31, 28) = 28.
DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    int64_t total = int64_t(y) * 12 + (m - 1) + months;  // months since year 0
    // 12 is January of year 1, and 9999 * 12 + 11 is December 9999. total is an int64, so no int
    // argument can overflow it.
    if (total < 12 || total > 9999 * 12 + 11) {
        Log::Warning("DateTime::AddMonths(" + std::to_string(months) + ") leaves the calendar, clamped");
        return months > 0 ? MaxValue : MinValue;
    }
    int ny = static_cast<int>(total / 12);
    int nm = static_cast<int>(total % 12) + 1;
    int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DateToTicks(ny, nm, nd) + ticks_ % TimeSpan::TicksPerDay, Raw{});
}

DateTime DateTime::AddYears(int years) const {
    // Bounds years so that years * 12 fits an int; AddMonths clamps what still leaves the
    // calendar. 29 February 2024 plus a year is 28 February 2025.
    if (years > 10000 || years < -10000) {
        Log::Warning("DateTime::AddYears(" + std::to_string(years) + ") leaves the calendar, clamped");
        return years > 0 ? MaxValue : MinValue;
    }
    return AddMonths(years * 12);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        Log::Warning("DateTime::DaysInMonth(" + std::to_string(year) + ", " + std::to_string(month) +
                     "): out of range, clamped");
        year = std::clamp(year, 1, 9999);
        month = std::clamp(month, 1, 12);
    }
    const int* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) { return Leap(year); }

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    Fields f;
    GetDate(f.year, f.month, f.day);
    f.hour = Hour();
    f.minute = Minute();
    f.second = Second();
    f.dayOfWeek = static_cast<int>(DayOfWeek());
    f.fraction = ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    AppendCustom(out, f, ResolveFormat(format, "DateTime::ToString"));
    return out;
}

// Accepts month/day/four-digit year, optionally followed by a time with optional seconds, fraction
// and AM/PM mark; without a mark, hours run to 23. out is MinValue unless the parse succeeds.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    out = MinValue;
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    size_t pos = 0;
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    size_t end = text.size();
    while (end > pos && isSpace(text[end - 1])) --end;
    // Cuts the tail only; pos already stands past the leading blanks, so it stays a valid index.
    text = text.substr(0, end);

    Parsed p;
    if (!ReadDigits(text, pos, 1, 2, p.month) || pos >= text.size() || text[pos++] != '/') return false;
    if (!ReadDigits(text, pos, 1, 2, p.day) || pos >= text.size() || text[pos++] != '/') return false;
    if (!ReadDigits(text, pos, 4, 4, p.year)) return false;
    if (pos < text.size()) {
        size_t gap = pos;
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        // Something follows the date, and a blank must separate the two.
        if (pos == gap) return false;
        if (!ReadDigits(text, pos, 1, 2, p.hour) || pos >= text.size() || text[pos++] != ':') return false;
        if (!ReadDigits(text, pos, 2, 2, p.minute)) return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 2, 2, p.second)) return false;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                size_t start = pos;
                int fraction = 0;
                if (!ReadDigits(text, pos, 1, 7, fraction)) return false;
                p.fraction = fraction;
                for (size_t k = pos - start; k < 7; ++k) p.fraction *= 10;
            }
        }
        if (pos < text.size()) {
            gap = pos;
            while (pos < text.size() && isSpace(text[pos])) ++pos;
            if (pos == gap) return false;
            if (StartsWithNoCase(text, pos, "AM"))
                p.pm = 0;
            else if (StartsWithNoCase(text, pos, "PM"))
                p.pm = 1;
            else
                return false;
            pos += 2;
            // Build would take hour 0 with a mark; here "0:30 AM" is refused.
            if (p.hour < 1 || p.hour > 12) return false;
        }
        if (pos != text.size()) return false;
    }
    return Build(p, out);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out) {
    out = MinValue;
    Parsed p;
    size_t pos = 0;
    // Blanks are not trimmed: the text must match the pattern from end to end.
    if (!ParseCustom(text, pos, ResolveFormat(format, "DateTime::TryParseExact"), p) || pos != text.size())
        return false;
    return Build(p, out);
}

}  // namespace platform
