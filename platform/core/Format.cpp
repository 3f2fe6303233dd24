/*
 * Turns values into text and text into numbers by the rules of .NET's format strings. FormatList
 * walks a composite string, lets ParseItem cut out each placeholder and passes its argument to
 * FormatValue, which picks the integer or floating path by kind. Both paths use ParseStandard to
 * tell a standard format from a custom pattern, then bring the value into the decimal form of
 * Number, round it there and hand it to an Append function that writes it out. A bad format gives
 * a logged warning and the default format or the raw text, so formatting has no failure result.
 * Parsing goes the other way, through two templates that must consume the whole trimmed text and
 * leave zero behind when they fail.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// A decimal number as .NET's formatter sees it: value = 0.digits * 10^scale. digits has no
// leading or trailing zeros; empty means zero.
struct Number {
    // 1234.5 is held as "12345" with scale 4, and 0.00125 as "125" with scale -2. Scale is thus
    // the count of integer digits when positive, and minus the count of zeros after the point when
    // negative.
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool isFloat = false;  // floats keep their sign when they round to zero ("-0.00")
};

constexpr int DoublePrecision = 15;  // digits before the default format turns scientific
constexpr int SinglePrecision = 7;
constexpr int DoubleCustomPrecision = 15;  // digits custom patterns see
constexpr int SingleCustomPrecision = 7;
// Upper bound for the precision in a standard format; ParseStandard clamps to it, which also
// bounds how many padding zeros one value can produce.
constexpr int MaxPrecision = 1000;

// Restores the form Number promises after digits were filled in raw. A leading zero takes a place,
// so dropping it lowers the scale: "0125" with scale 1 becomes "125" with scale 0. Trailing zeros
// carry no value and go without a change of scale.
void StripZeros(Number& n) {
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    // Zero has one form only, no digits and scale 0; the writers rely on that scale.
    if (n.digits.empty()) n.scale = 0;
}

// The sign comes separately from the magnitude, so the lowest int64 needs no special case. 1200
// becomes "12" with scale 4, and 0 ends with no digits.
Number FromUnsigned(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, r.ptr);
    n.scale = static_cast<int>(n.digits.size());
    StripZeros(n);
    return n;
}

// Reads to_chars scientific output "d.ddde+XX".
void ReadScientific(Number& n, const char* begin, const char* end) {
    const char* e = begin;
    while (e < end && *e != 'e') ++e;
    for (const char* p = begin; p < e; ++p)
        if (*p != '.') n.digits += *p;
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so the plus is stepped over first.
    if (e < end) std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    // Scientific output has one digit before the point while Number has none, hence the extra one:
    // "1.25e-03" gives "125" with scale -2.
    n.scale = exponent + 1;
    StripZeros(n);
}

// The shortest digits that read back as the same value.
Number Shortest(double value, bool single) {
    Number n;
    n.isFloat = true;
    n.negative = std::signbit(value);
    char buf[64];
    // The cast back to float selects the float overload. As a double, 0.1f would need many more
    // digits to read back than the single 1 it needs as a float.
    auto r = single ? std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<float>(value)), std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    ReadScientific(n, buf, r.ptr);
    return n;
}

// Correctly rounded to the given number of significant digits.
Number Significant(double value, int digits) {
    Number n;
    n.isFloat = true;
    n.negative = std::signbit(value);
    char buf[64];
    // The precision to_chars takes counts digits after the point, so the one before it is
    // subtracted. The fixed buffer suits small digit counts such as the custom precisions above.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    ReadScientific(n, buf, r.ptr);
    return n;
}

// Every digit of the binary value. Standard formats round this half away from zero, so 0.125
// with F2 is "0.13" while 1.005 (really 1.00499..) is "1.00", as in .NET Core 3 and later.
Number Exact(double value) {
    Number n;
    n.isFloat = true;
    n.negative = std::signbit(value);
    value = std::fabs(value);
    // Zero has to leave here: it has no set bit in its mantissa, so the trailing-zero count below
    // would mean nothing.
    if (value == 0) return n;
    uint64_t bits = std::bit_cast<uint64_t>(value);
    int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    // From here on value = mantissa * 2^e. Subnormals share one fixed exponent and lack the
    // implicit top bit, which the next line adds for the other values.
    int e = exponent == 0 ? -1074 : exponent - 1075;
    if (exponent != 0) mantissa |= uint64_t(1) << 52;
    // A binary fraction with k bits after the point has exactly k decimals, so this asks to_chars
    // for the full value and no rounding. For 0.125, e is -55 and the mantissa ends in 52 zero
    // bits, which leaves 3 decimals.
    int fractionDigits = std::max(0, -(e + std::countr_zero(mantissa)));
    // The extra 320 covers the point and the integer part, which has up to 309 digits for the
    // largest double.
    std::vector<char> buf(static_cast<size_t>(fractionDigits) + 320);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, fractionDigits);
    const char* begin = buf.data();
    const char* end = r.ptr;
    const char* dot = std::find(begin, end, '.');
    n.digits.assign(begin, dot);
    // The scale is taken before the fraction is appended, while digits still holds the integer
    // part alone.
    n.scale = static_cast<int>(n.digits.size());
    if (dot < end) n.digits.append(dot + 1, end);
    StripZeros(n);
    return n;
}

// .NET's RoundNumber: keep pos digits, round half up on what is left.
void Round(Number& n, int pos) {
    int size = static_cast<int>(n.digits.size());
    // A pos below zero leaves i at 0 and fails the test for rounding up, so the number becomes
    // zero: 0.06 with no decimals has scale -1 and thus pos -1. With pos 0 the first digit still
    // decides, so 0.6 becomes 1.
    int i = 0;
    while (i < pos && i < size) ++i;
    // Nines in front of the cut turn into zeros on a carry, and as trailing zeros they are dropped
    // by moving i back.
    if (i == pos && i < size && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept, so the carry opens a new place: "999"
            // with scale 0 cut to two digits becomes "1" with scale 1.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        // Rounding to nothing must also restore the form of zero. An integer loses its sign here.
        if (!n.isFloat) n.negative = false;
        n.scale = 0;
    }
    n.digits.resize(i);
}

// Reading past the last digit yields zeros without moving cur, which restores the trailing zeros
// that StripZeros dropped. It also means cur < digits.size() tells whether real digits remain.
char DigitAt(const Number& n, size_t& cur) { return cur < n.digits.size() ? n.digits[cur++] : '0'; }

// minDigits is a lower bound, filled with leading zeros: 5 with three digits and a plus gives
// "E+005", while a longer exponent is written whole.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    std::string digits = std::to_string(value);
    for (int k = static_cast<int>(digits.size()); k < minDigits; ++k) out += '0';
    out += digits;
}

// Expects a number already rounded to the wanted decimals, and leaves the sign to the caller.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouping) {
    int digPos = n.scale;
    size_t cur = 0;
    if (digPos > 0) {
        std::string whole;
        for (int k = 0; k < digPos; ++k) whole += DigitAt(n, cur);
        if (grouping) {
            for (size_t k = 0; k < whole.size(); ++k) {
                // A comma goes in where the digits still to come are a multiple of three; in
                // 1234567 that is before the second and the fifth digit, giving "1,234,567".
                if (k > 0 && (whole.size() - k) % 3 == 0) out += ',';
                out += whole[k];
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit, and they use up
        // decimals. 0.00125 with four decimals arrives as "13" with scale -2 and is written as
        // "0." then "00" then "13".
        if (digPos < 0) {
            int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += DigitAt(n, cur);
    }
}

// digits counts all significant digits, the one before the point included, so 12345 rounded to
// three comes out as "1.23E+004".
void AppendScientific(std::string& out, const Number& n, int digits, char expChar) {
    size_t cur = 0;
    out += DigitAt(n, cur);
    if (digits != 1) out += '.';
    while (--digits > 0) out += DigitAt(n, cur);
    // Zero has scale 0, which would read as exponent -1, so it gets exponent 0 explicitly.
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Fixed notation holds down to 0.0001, which has scale -3; 0.00001 has scale -4 and becomes
    // "1E-05". In scientific form digPos is set to 1 so that a single digit precedes the point.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    if (digPos > 0) {
        do out += DigitAt(n, cur);
        while (--digPos > 0);
    } else {
        out += '0';
    }
    if (cur < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (cur < n.digits.size()) out += n.digits[cur++];
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Standard numeric formats on a prepared number (.NET's NumberToString). maxDigits < 0 means
// the format's default. Returns false for a letter it does not know.
bool AppendStandard(std::string& out, Number n, char fmt, int maxDigits) {
    switch (fmt) {
        case 'C':
        case 'c':
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (maxDigits < 0) maxDigits = 2;
            // The number of digits to keep is the integer digits plus the decimals: 1234.567 with
            // two decimals has scale 4, keeps 6 digits and becomes 1234.57.
            Round(n, n.scale + maxDigits);
            if (n.negative) out += '-';
            if (fmt == 'C' || fmt == 'c') out += '$';
            AppendFixed(out, n, maxDigits, fmt != 'F' && fmt != 'f');
            return true;
        }
        case 'E':
        case 'e': {
            if (maxDigits < 0) maxDigits = 6;
            // The precision of E counts digits after the point, while Round and AppendScientific
            // count the leading one too.
            ++maxDigits;
            Round(n, maxDigits);
            if (n.negative) out += '-';
            AppendScientific(out, n, maxDigits, fmt);
            return true;
        }
        case 'P':
        case 'p': {
            if (maxDigits < 0) maxDigits = 2;
            // Raising the scale by two multiplies by a hundred without touching the digits. Zero
            // is left out because its scale must stay 0, or AppendFixed would write "00" before
            // the point.
            if (!n.digits.empty()) n.scale += 2;
            Round(n, n.scale + maxDigits);
            if (n.negative) out += '-';
            AppendFixed(out, n, maxDigits, true);
            out += '%';
            return true;
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            if (maxDigits < 1) maxDigits = static_cast<int>(n.digits.size());
            // G counts significant digits, so 12345 with G3 rounds to "123" and, as scale 5
            // exceeds 3, is written "1.23E+04".
            Round(n, maxDigits);
            if (n.negative) out += '-';
            AppendGeneral(out, n, maxDigits, fmt == 'g' || fmt == 'r' ? 'e' : 'E');
            return true;
        }
        // Nothing has been appended at this point, so the caller can warn and start over with the
        // default format.
        default: return false;
    }
}

// ---- custom patterns (.NET's NumberToStringFormat) ----

bool IsPerMille(std::string_view f, size_t i) { return f.substr(i, 3) == "\xE2\x80\xB0"; }

// Finds where a section of "positive;negative;zero" starts. A section that is absent or empty
// yields 0, the first one, so for "0;(0)" section 1 starts at 2 and section 2 falls back to 0.
// Semicolons in quotes or after a backslash do not separate.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                if (src < f.size() && f[src] != ';') return src;
                return 0;
            default: break;
        }
    }
    return 0;
}

// Works in two passes over one section of the pattern. The first counts placeholders and finds the
// point, grouping, scaling and exponent, which fixes how far to round; the second walks the same
// characters and writes. Both must skip quotes and escapes alike, or the counts would not match
// the places written.
std::string AppendCustom(Number number, std::string_view format) {
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
    bool scientific, thousandSeps;
    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    size_t src;
    char ch;
    // Runs a second time only when rounding leaves zero and a zero section exists: 0.04 with
    // "0.0;-0.0;zero" rounds to nothing and is written as "zero". The second round finds no digits
    // and so reaches the break.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < format.size() && (ch = format[src++]) != ';') {
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    // firstDigit is the index of the first '0' placeholder and lastDigit one past
                    // the last; between them digits are mandatory, outside them '#' may write
                    // nothing.
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a digit placeholder and before the point. Commas
                    // in a row add up as divisors, while a later comma at another place shows the
                    // earlier one to be a grouping mark. In "#,##0," the first groups and the last
                    // divides, so 1234567 becomes "1,235".
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                // The per mille sign is three bytes in UTF-8, so the two after this one are
                // skipped once the whole sign has matched.
                case '\xE2':
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // An E starts an exponent only if a zero follows, directly or after a sign.
                    // The loop below moves past those zeros so that they are not counted as digit
                    // placeholders.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        // Without a point in the pattern, it is taken to stand after the last placeholder.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;  // "0," divides by a thousand
            else
                thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Scientific patterns keep one significant digit per placeholder. Otherwise the
            // decimals are the placeholders after the point, added to the integer digits that
            // scale stands for.
            Round(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
            if (number.digits.empty()) {
                size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.isFloat) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // Both bounds now become distances from the point: integer places that must be filled, and
    // minus the decimals that must be. "00.0#" gives 2 and -1, so 5 is written as "05.0".
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place of the next digit, counting down to 0 at the point and below it
        // after. adjust is how many integer digits exceed the placeholders, or fall short of them
        // when negative.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }
    src = section;

    std::vector<int> separatorAt;  // digit positions (from the point) that get a ',' after them
    if (thousandSeps) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Mandatory leading zeros are grouped too, so the larger count decides. Seven integer
        // digits give separators at 3 and 6.
        int numDigits = std::max(firstDigit, totalDigits);
        for (int group = 3; numDigits > group; group += 3) separatorAt.push_back(group);
    }
    int sepIndex = static_cast<int>(separatorAt.size()) - 1;
    // Must run after a digit is written but before digPos is lowered, since it compares the place
    // of that digit. Separators are used up from the largest place down.
    auto groupAfterDigit = [&](std::string& out) {
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separatorAt[sepIndex] + 1) {
            out += ',';
            --sepIndex;
        }
    };

    std::string out;
    // A negative section writes its own sign as literal text, so only the first section gets a
    // minus. Numbers with scale 0 wait until the end, where it is known whether anything was
    // written.
    if (number.negative && section == 0 && number.scale != 0) out += '-';
    bool decimalWritten = false;
    size_t cur = 0;
    const std::string& dig = number.digits;
    while (src < format.size() && (ch = format[src++]) != ';') {
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go out at the first one.
            while (adjust > 0) {
                out += DigitAt(number, cur);
                groupAfterDigit(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                // The number is short of this place, so a '0' is written from the first mandatory
                // place on and nothing before it. Zeros right after the point come from here too:
                // 0.05 with "#.##" gives ".05".
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Past the last real digit, zeros are written down to the last mandatory
                    // place, and further '#' places stay empty.
                    c = cur < dig.size() ? dig[cur++] : (digPos > lastDigit ? '0' : 0);
                }
                if (c) {
                    out += c;
                    groupAfterDigit(out);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point appears only if a decimal is mandatory or digits are left for the
                // places after it, so 5 with "0.##" is plain "5".
                if (lastDigit < 0 || (decimalPos < digitCount && cur < dig.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%': out += '%'; break;
            case ',': break;
            // Quoted text is copied without its quotes; a missing closing quote lets it run to the
            // end of the pattern.
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int zeros = 0;
                // The zeros give the least number of exponent digits. A plus in the pattern shows
                // the sign for positive exponents as well, while a minus or no sign shows it for
                // negative ones only.
                if (scientific) {
                    if (src < format.size() && format[src] == '0') {
                        ++zeros;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') ++zeros;
                    zeros = std::min(zeros, 10);
                    // The mantissa used decimalPos integer places, so that many are taken off the
                    // scale: 12345 with "0.00E+00" has 5 - 1 = 4 and becomes "1.23E+04".
                    AppendExponent(out, dig.empty() ? 0 : number.scale - decimalPos, ch, zeros, positiveSign);
                    // Just one exponent is written; a later E is copied as text, along with its
                    // sign and zeros so that those do not act as placeholders.
                    scientific = false;
                } else {
                    out += ch;
                    if (src < format.size()) {
                        if (format[src] == '+' || format[src] == '-') out += format[src++];
                        while (src < format.size() && format[src] == '0') out += format[src++];
                    }
                }
                break;
            }
            default: out += ch; break;
        }
    }
    // A result without characters stays empty instead of becoming a lone minus, as for -0.2 with
    // "#"; with "0" the same value gives "-0".
    if (number.negative && section == 0 && number.scale == 0 && !out.empty()) return "-" + out;
    return out;
}

// ---- dispatch ----

// "X2" -> 'X', 2; "G" -> 'G', -1. Anything else is a custom pattern (returns '\0').
char ParseStandard(std::string_view spec, int& precision) {
    precision = -1;
    if (spec.empty()) return 'G';
    char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return '\0';
    if (spec.size() == 1) return c;
    // This limit leaves at most nine digits of precision, so p cannot overflow an int.
    if (spec.size() > 10) return '\0';
    int p = 0;
    for (size_t k = 1; k < spec.size(); ++k) {
        if (spec[k] < '0' || spec[k] > '9') return '\0';
        p = p * 10 + (spec[k] - '0');
    }
    if (p > MaxPrecision) {
        Log::Warning("Format: precision in \"" + std::string(spec) + "\" capped at 1000");
        p = MaxPrecision;
    }
    precision = p;
    return c;
}

void WarnSpec(std::string_view spec, const char* what) {
    Log::Warning("Format: \"" + std::string(spec) + "\" is not a format for " + what + ", using the default");
}

// Takes the value in two forms: sign and magnitude for decimal output, and bits, the two's
// complement already cut to the type's width, for hexadecimal.
std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, std::string_view spec) {
    int precision;
    char fmt = ParseStandard(spec, precision);
    std::string out;
    switch (fmt) {
        case '\0': return AppendCustom(FromUnsigned(magnitude, negative), spec);
        case 'G':
        case 'g':
            // A precision on G asks for rounding, which AppendStandard does. Without one, the
            // digits are written directly, sharing the code for D.
            if (precision > 0) break;
            [[fallthrough]];
        case 'R':
        case 'r':
        case 'D':
        case 'd': {
            if (negative) out += '-';
            std::string digits = std::to_string(magnitude);
            // Padding counts digits and not the sign, so -42 with D5 is "-00042".
            for (int k = static_cast<int>(digits.size()); k < precision; ++k) out += '0';
            return out + digits;
        }
        case 'X':
        case 'x': {
            const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string digits;
            // The body runs once even for zero, which gives "0" and not an empty string.
            do {
                digits.insert(digits.begin(), hex[bits & 15]);
                bits >>= 4;
            } while (bits);
            for (int k = static_cast<int>(digits.size()); k < precision; ++k) out += '0';
            return out + digits;
        }
        default: break;
    }
    if (AppendStandard(out, FromUnsigned(magnitude, negative), fmt, precision)) return out;
    WarnSpec(spec, "integers");
    // The empty spec reads as plain G, which returns above, so this recursion goes one level deep.
    return FormatInteger(negative, magnitude, bits, {});
}

std::string FormatFloating(double value, bool single, std::string_view spec) {
    // NaN and the infinities have no digits, so they return before the spec is looked at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";  // ∞
    int precision;
    char fmt = ParseStandard(spec, precision);
    std::string out;
    switch (fmt) {
        // Custom patterns see the value already rounded to these digits, so the binary tail of 0.1
        // + 0.2 is gone and it formats as 0.3.
        case '\0': return AppendCustom(Significant(value, single ? SingleCustomPrecision : DoubleCustomPrecision), spec);
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            if (precision <= 0 || fmt == 'R' || fmt == 'r') {
                Number n = Shortest(value, single);
                // The limit for scientific form grows with the digits the value needs. As floats,
                // 12345678 needs eight digits and stays as it is, while 10000000 needs one, has
                // scale 8 against a limit of 7 and becomes "1E+07".
                int maxDigits = std::max(static_cast<int>(n.digits.size()), single ? SinglePrecision : DoublePrecision);
                if (n.negative) out += '-';
                AppendGeneral(out, n, maxDigits, fmt == 'g' || fmt == 'r' ? 'e' : 'E');
                return out;
            }
            break;
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            WarnSpec(spec, "floating-point numbers");
            return FormatFloating(value, single, {});
        default: break;
    }
    if (AppendStandard(out, Exact(value), fmt, precision)) return out;
    WarnSpec(spec, "floating-point numbers");
    return FormatFloating(value, single, {});
}

// ---- composite ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses "index[,alignment][:format]}" at pos (just after '{'). On success pos is past the '}'.
bool ParseItem(std::string_view f, size_t& pos, size_t& index, int& alignment, std::string_view& spec) {
    // Works on a copy of pos, so the caller's position is unchanged on failure. The other outputs
    // may already be overwritten then. "{0,-8:F2}" yields index 0, alignment -8 and spec "F2".
    size_t p = pos;
    if (p >= f.size() || !IsDigit(f[p])) return false;
    index = 0;
    while (p < f.size() && IsDigit(f[p])) {
        index = index * 10 + static_cast<size_t>(f[p++] - '0');
        // Checked after each digit, so a long run of digits is refused well before the value could
        // overflow; the width below is handled the same way.
        if (index >= 1'000'000) return false;
    }
    while (p < f.size() && f[p] == ' ') ++p;
    alignment = 0;
    if (p < f.size() && f[p] == ',') {
        ++p;
        while (p < f.size() && f[p] == ' ') ++p;
        bool left = p < f.size() && f[p] == '-';
        if (left) ++p;
        if (p >= f.size() || !IsDigit(f[p])) return false;
        int width = 0;
        while (p < f.size() && IsDigit(f[p])) {
            width = width * 10 + (f[p++] - '0');
            if (width >= 1'000'000) return false;
        }
        alignment = left ? -width : width;
        while (p < f.size() && f[p] == ' ') ++p;
    }
    spec = {};
    if (p < f.size() && f[p] == ':') {
        size_t start = ++p;
        while (p < f.size() && f[p] != '}') {
            // The spec ends at the first closing brace and may not contain an opening one, so
            // braces cannot be part of a custom pattern here.
            if (f[p] == '{') return false;
            ++p;
        }
        spec = f.substr(start, p - start);
    }
    if (p >= f.size() || f[p] != '}') return false;
    pos = p + 1;
    return true;
}

// Whitespace as .NET's number parsing trims it.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only, independent of the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
        char x = a[k], y = b[k];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <typename Int>
bool ParseIntegral(std::string_view text, Int& out) {
    // Set before any check, so each failing return leaves zero in out.
    out = 0;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Requiring a digit right after the optional sign refuses a lone sign and a second one, as in
    // "+-5".
    if (text.empty() || !IsDigit(text[0])) return false;
    uint64_t magnitude = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Unread characters fail the parse, so "12abc" and "1,000" are refused and not cut short.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    using Limits = std::numeric_limits<Int>;
    if (negative) {
        // The negative range reaches one further than the positive one.
        if (magnitude > static_cast<uint64_t>(Limits::max()) + 1) return false;
        // Negating magnitude - 1 and then subtracting one stays within Int at each step. For the
        // lowest int, 2147483648 becomes -2147483647 - 1, while the direct negation would not fit.
        out = magnitude == 0 ? 0 : static_cast<Int>(-static_cast<Int>(magnitude - 1) - 1);
    } else {
        if (magnitude > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<Int>(magnitude);
    }
    return true;
}

// For a number from_chars called out of range: true when it is too small rather than too big.
bool IsUnderflow(std::string_view text) {
    size_t k = 0;
    int order = 0;  // decimal position of the first significant digit
    bool seenDigit = false, seenPoint = false;
    int zerosAfterPoint = 0, integerDigits = 0;
    for (; k < text.size() && (IsDigit(text[k]) || text[k] == '.'); ++k) {
        char c = text[k];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenDigit) {
            if (c != '0') {
                seenDigit = true;
                if (!seenPoint) ++integerDigits;
            } else if (seenPoint) {
                ++zerosAfterPoint;
            }
        } else if (!seenPoint) {
            ++integerDigits;
        }
    }
    // The place of the first significant digit: 123.4 gives 3 and 0.001 gives -2.
    order = integerDigits > 0 ? integerDigits : -zerosAfterPoint;
    long exponent = 0;
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        bool neg = k < text.size() && text[k] == '-';
        if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
        // Clamped so that an exponent with very many digits cannot overflow; the clamped value
        // still outweighs the order of ordinary text.
        for (; k < text.size() && IsDigit(text[k]); ++k) exponent = std::min(exponent * 10 + (text[k] - '0'), 100000L);
        if (neg) exponent = -exponent;
    }
    // Text that is out of range lies far from 1, so the sign of the sum is enough: "1e-400" gives
    // 1 - 400 and counts as too small, "1e400" as too big.
    return order + exponent < 0;
}

template <typename Float>
bool ParseFloating(std::string_view text, Float& out) {
    out = 0;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The sign was taken off above, so "-Infinity" works as well. For NaN below, a sign is
    // accepted and has no effect.
    if (EqualsNoCase(text, "Infinity") || text == "\xE2\x88\x9E") {
        out = negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        return true;
    }
    if (EqualsNoCase(text, "NaN")) {
        out = std::numeric_limits<Float>::quiet_NaN();
        return true;
    }
    // from_chars would also take "inf", "nan(...)": .NET does not.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return false;
    Float value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ptr != text.data() + text.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // A number too large for the type fails, while one too small to represent succeeds as
        // zero.
        if (!IsUnderflow(text)) return false;
        value = 0;
    } else if (r.ec != std::errc()) {
        return false;
    }
    // The sign is applied last, so a negative number that underflowed comes out as negative zero.
    out = negative ? -value : value;
    return true;
}

}  // namespace

std::string FormatValue(const FormatArg& a, std::string_view format) {
    switch (a.kind) {
        case FormatArg::Kind::Int: {
            // Negating as unsigned is defined for the lowest int64 too, where negating the signed
            // value would overflow.
            uint64_t magnitude = a.i < 0 ? 0 - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i);
            uint64_t bits = static_cast<uint64_t>(a.i);
            // Drops the bits gained by sign extension, so -1 held in one byte is "FF" in
            // hexadecimal. Eight bytes are left out because a shift by 64 is undefined.
            if (a.bytes < 8) bits &= (uint64_t(1) << (a.bytes * 8)) - 1;
            return FormatInteger(a.i < 0, magnitude, bits, format);
        }
        case FormatArg::Kind::UInt: return FormatInteger(false, a.u, a.u, format);
        case FormatArg::Kind::Float: return FormatFloating(a.f, true, format);
        case FormatArg::Kind::Double: return FormatFloating(a.d, false, format);
        // Bool, char and text ignore the format; only the numeric kinds and an object's own
        // toString receive it.
        case FormatArg::Kind::Bool: return a.flag ? "True" : "False";
        case FormatArg::Kind::Char: return std::string(1, a.ch);
        case FormatArg::Kind::Text: return std::string(a.text);
        case FormatArg::Kind::Object: return a.toString ? a.toString(a.object, format) : std::string();
    }
    return {};
}

// Keeps going through mistakes: a broken or unmatched placeholder stays in the output as written,
// and the call logs a single warning that quotes the first problem and counts the others.
std::string FormatList(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    int problems = 0;
    std::string firstProblem;
    auto report = [&](std::string what) {
        if (problems++ == 0) firstProblem = std::move(what);
    };
    size_t pos = 0;
    while (pos < f.size()) {
        char ch = f[pos];
        if (ch == '}') {
            if (pos + 1 < f.size() && f[pos + 1] == '}') {
                out += '}';
                pos += 2;
            } else {
                report("a lone '}'");
                out += '}';
                ++pos;
            }
            continue;
        }
        if (ch != '{') {
            // Plain text up to the next brace is copied in one piece.
            size_t next = f.find_first_of("{}", pos);
            if (next == std::string_view::npos) next = f.size();
            out.append(f.substr(pos, next - pos));
            pos = next;
            continue;
        }
        if (pos + 1 < f.size() && f[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        size_t itemEnd = pos + 1;
        size_t index;
        int alignment;
        std::string_view spec;
        if (!ParseItem(f, itemEnd, index, alignment, spec)) {
            // Keep the broken item as text, up to its closing brace if it has one.
            size_t close = f.find('}', pos + 1);
            // Without a closing brace, the rest of the string is kept as text and the loop ends.
            size_t end = close == std::string_view::npos ? f.size() : close + 1;
            report("bad placeholder \"" + std::string(f.substr(pos, end - pos)) + "\"");
            out.append(f.substr(pos, end - pos));
            pos = end;
            continue;
        }
        if (index >= args.size()) {
            report("placeholder {" + std::to_string(index) + "} with " + std::to_string(args.size()) + " argument(s)");
            out.append(f.substr(pos, itemEnd - pos));
            pos = itemEnd;
            continue;
        }
        std::string text = FormatValue(args[index], spec);
        // Width is counted in bytes and is a minimum: longer text is not cut, and a multi-byte
        // character such as the infinity sign counts as three. Positive alignment puts the spaces
        // in front, negative behind.
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (alignment > 0 && text.size() < width) out.append(width - text.size(), ' ');
        out += text;
        if (alignment < 0 && text.size() < width) out.append(width - text.size(), ' ');
        pos = itemEnd;
    }
    if (problems)
        Log::Warning("Format: " + firstProblem + (problems > 1 ? " and " + std::to_string(problems - 1) + " more" : "") +
                     " in \"" + std::string(f) + "\"");
    return out;
}

// These four return false on bad or too large input and leave zero in out, not its former value.
bool TryParseInt(std::string_view text, int& out) { return ParseIntegral(text, out); }
bool TryParseInt64(std::string_view text, int64_t& out) { return ParseIntegral(text, out); }
bool TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

// The Or variants tell failure by the result and not by the value, so a parsed "0" is returned as
// 0 and does not trigger the fallback.
int ParseIntOr(std::string_view text, int fallback) {
    int v;
    return TryParseInt(text, v) ? v : fallback;
}

int64_t ParseInt64Or(std::string_view text, int64_t fallback) {
    int64_t v;
    return TryParseInt64(text, v) ? v : fallback;
}

float ParseFloatOr(std::string_view text, float fallback) {
    float v;
    return TryParseFloat(text, v) ? v : fallback;
}

double ParseDoubleOr(std::string_view text, double fallback) {
    double v;
    return TryParseDouble(text, v) ? v : fallback;
}

}  // namespace platform
