/*
 * Pins the text that Format and ToText produce and the input that the number parsers accept,
 * following .NET conventions. Most tests walk a table of cases and stream the input into the
 * failure message, so a failing row names itself. A bad format string is expected to give fallback
 * text plus a warning, which a LogCapture counts. The last test joins both halves by parsing
 * default text back and comparing bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {
// Has only a ToString member, which is enough for Format to accept it as an argument.
struct Named {
    std::string ToString() const { return "named"; }
};
}  // namespace

TEST(FormatComposite, Placeholders) {
    struct Case { const char* format; const char* text; };
    // Argument 0 is 5, 1 is "abc", 2 is 2.5, and 3 and 4 are the bools. A positive width pads on
    // the left, a negative one on the right, and a longer text is not cut: {1,2} still gives abc.
    // Doubled braces give one literal brace, so {{{0}}} reads as a brace, the item, a brace.
    for (auto c : {Case{"{0} {1}", "5 abc"}, Case{"{1}{0}{1}", "abc5abc"}, Case{"[{0,4}|{0,-4}]", "[   5|5   ]"},
                   Case{"[{1,2}]", "[abc]"}, Case{"{{{0}}}", "{5}"}, Case{"{{0}}", "{0}"}, Case{"{3} {4}", "True False"},
                   Case{"{2}", "2.5"}, Case{"{0 }|{0, 3 }", "5|  5"}, Case{"no items", "no items"}, Case{"", ""},
                   Case{"{0:D3}:{2:F0}", "005:3"}, Case{"{1:D2}", "abc"}}) {
        EXPECT_EQ(Format(c.format, 5, "abc", 2.5, true, false), c.text) << c.format;
    }
}

TEST(FormatComposite, ArgumentKinds) {
    std::string s = "str";
    std::string_view v = "view";
    const char* none = nullptr;
    // The null C string formats as empty text, hence the empty brackets.
    EXPECT_EQ(Format("{0}{1}{2}[{3}]{4}", s, v, 'x', none, Named{}), "strviewx[]named");
    // The 8-bit integer types must print as numbers, unlike the char 'x' above, which prints as a
    // character.
    EXPECT_EQ(Format("{0} {1} {2}", int8_t(-5), uint8_t(200), short(-300)), "-5 200 -300");
    EXPECT_EQ(Format("{0} {1}", std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()),
              "-9223372036854775808 18446744073709551615");
    // Hex shows the two's complement bits at the argument's own width: -1 takes eight digits as an
    // int and sixteen as an int64_t, while int8_t(-2) takes two. Widening the argument first would
    // add leading F digits.
    EXPECT_EQ(Format("{0:X} {1:X} {2:x}", -1, int64_t(-1), int8_t(-2)), "FFFFFFFF FFFFFFFFFFFFFFFF fe");
    DateTime t(2026, 1, 5, 15, 7, 9);
    EXPECT_EQ(Format("{0} | {0:yyyy-MM-dd} | {0:HH:mm}", t), "1/5/2026 3:07:09 PM | 2026-01-05 | 15:07");
    // The escaped colon is literal text in the custom pattern. Minutes and seconds are parts, not
    // totals, so 01:02:03 gives 02:03 and the hour is left out.
    EXPECT_EQ(Format("{0} {0:mm\\:ss}", TimeSpan(0, 1, 2, 3, 0)), "01:02:03 02:03");
}

// The text keeps whatever could not be read; one warning per call names the first fault.
TEST(FormatComposite, BadPlaceholdersKeptAndLogged) {
    struct Case { const char* format; const char* text; };
    // Only argument 0 exists here. A fault leaves the good items around it working: "}{0}{1}{" has
    // a stray brace, an index out of range and an unclosed brace, yet {0} still becomes 7 and just
    // one warning is logged.
    for (auto c : {Case{"{5}", "{5}"}, Case{"{0", "{0"}, Case{"a}b", "a}b"}, Case{"{x}", "{x}"}, Case{"{0,}", "{0,}"},
                   Case{"{-1}", "{-1}"}, Case{"{0:{}", "{0:{}"}, Case{"{0} and {9}", "7 and {9}"},
                   Case{"{0} {", "7 {"}, Case{"}{0}{1}{", "}7{1}{"}}) {
        // A new capture for each case keeps the expected count at one instead of a running total.
        LogCapture log;
        EXPECT_EQ(Format(c.format, 7), c.text) << c.format;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.format;
    }
}

TEST(FormatNumbers, IntegerStandardFormats) {
    struct Case { int64_t value; const char* format; const char* text; };
    // The number after D or X is a minimum digit count that leaves out the sign: -5 with D2 gives
    // -05 and 123 stays whole. N, F, P and C default to two decimals, and P multiplies by 100. G3
    // turns to exponent form because 12345 has more than three integer digits; its exponent has at
    // least two digits, while E writes at least three.
    for (auto c : {Case{5, "D", "5"}, Case{5, "D2", "05"}, Case{-5, "D2", "-05"}, Case{123, "D2", "123"},
                   Case{1234567, "N0", "1,234,567"}, Case{1234, "N", "1,234.00"}, Case{-1234567, "N1", "-1,234,567.0"},
                   Case{999, "N0", "999"}, Case{5, "F", "5.00"}, Case{5, "F0", "5"}, Case{255, "X", "FF"},
                   Case{255, "x4", "00ff"}, Case{0, "X", "0"}, Case{1, "P", "100.00%"}, Case{12345, "E2", "1.23E+004"},
                   Case{12345, "G", "12345"}, Case{12345, "G3", "1.23E+04"}, Case{-7, "C", "-$7.00"},
                   Case{0, "N2", "0.00"}}) {
        EXPECT_EQ(ToText(c.value, c.format), c.text) << c.value << " " << c.format;
    }
}

// Standard formats round the exact binary value half away from zero (.NET Core 3+).
TEST(FormatNumbers, FloatStandardFormats) {
    struct Case { double value; const char* format; const char* text; };
    // 0.25 is exact in binary, so F1 sees a real tie and gives 0.3. 0.35 is stored slightly below
    // its decimal text and also gives 0.3, and 1.005 is stored just below the tie, so F2 gives
    // 1.00.
    for (auto c : {Case{3.14159, "F", "3.14"}, Case{0.25, "F1", "0.3"}, Case{0.35, "F1", "0.3"}, Case{1.005, "F2", "1.00"},
                   Case{0.125, "F2", "0.13"}, Case{2.5, "F0", "3"}, Case{-2.5, "F0", "-3"}, Case{1e21, "F0", "1000000000000000000000"},
                   Case{1234567.891, "N", "1,234,567.89"}, Case{999.5, "N0", "1,000"}, Case{0.125, "P", "12.50%"},
                   Case{0.5, "P0", "50%"}, Case{1234.5678, "E", "1.234568E+003"}, Case{1234.5678, "e2", "1.23e+003"},
                   Case{0.0, "E1", "0.0E+000"}, Case{1234.5678, "G3", "1.23E+03"}, Case{0.00001, "G", "1E-05"},
                   Case{0.1, "R", "0.1"}, Case{0.1, "G17", "0.10000000000000001"}, Case{1.5, "C", "$1.50"}}) {
        EXPECT_EQ(ToText(c.value, c.format), c.text) << c.value << " " << c.format;
    }
    EXPECT_EQ(ToText(2.5f, "F0"), "3");
    EXPECT_EQ(ToText(0.1f, "F9"), "0.100000001");  // F shows the float's real digits
}

TEST(FormatNumbers, DefaultIsShortestRoundTrip) {
    struct DCase { double value; const char* text; };
    // Plain notation covers 0.0001 and the 15 digits of 123456789012345, while 1e-5 and 1e15
    // switch to an exponent. 0.1 + 0.2 needs 17 digits because it is a different double from 0.3.
    // The sign of -0.0 is kept, and the last row holds the UTF-8 bytes of the infinity sign.
    for (auto c : {DCase{0.1, "0.1"}, DCase{1.25, "1.25"}, DCase{3.0, "3"}, DCase{-60.0, "-60"}, DCase{100.0, "100"},
                   DCase{1e-5, "1E-05"}, DCase{0.0001, "0.0001"}, DCase{1e15, "1E+15"},
                   DCase{123456789012345.0, "123456789012345"}, DCase{1.0 / 3, "0.3333333333333333"},
                   DCase{0.1 + 0.2, "0.30000000000000004"}, DCase{-0.0, "-0"}, DCase{1.7976931348623157e308, "1.7976931348623157E+308"},
                   DCase{std::nan(""), "NaN"}, DCase{-INFINITY, "-\xE2\x88\x9E"}}) {
        EXPECT_EQ(ToText(c.value), c.text) << c.text;
    }
    struct FCase { float value; const char* text; };
    // The digits must be the shortest for a float; going through double would print 0.1f as
    // 0.10000000149011612. 1e7f and 16777216.0f both have eight integer digits, but only the
    // first, with one significant digit, takes exponent form.
    for (auto c : {FCase{0.1f, "0.1"}, FCase{1.1f, "1.1"}, FCase{0.3f, "0.3"}, FCase{1e7f, "1E+07"},
                   FCase{1234567.0f, "1234567"}, FCase{16777216.0f, "16777216"}, FCase{3.4028235e38f, "3.4028235E+38"}}) {
        EXPECT_EQ(ToText(c.value), c.text) << c.text;
    }
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 42, true), "0.1 42 True");
}

// Custom patterns see 15 significant digits of a double (7 of a float), then round half up.
TEST(FormatNumbers, CustomPatterns) {
    struct Case { double value; const char* format; const char* text; };
    // At 15 digits 1.005 is a tie again, so "0.##" gives 1.01 where F2 gives 1.00. Each trailing
    // comma divides by 1000: 1234567890 with "0,," is 1234.56789, shown as 1235. Sections are
    // positive;negative;zero, and -0.01 rounds to 0 in the negative section, so the zero section
    // is used. A negative section writes its own sign, which is why "+0;-0" gives -5 and not --5.
    for (auto c : {Case{1.5, "0.##", "1.5"}, Case{2, "0.##", "2"}, Case{1.005, "0.##", "1.01"}, Case{0.35, "0.0", "0.4"},
                   Case{2, "0.0", "2.0"}, Case{5, "00", "05"}, Case{123, "00", "123"}, Case{1234567.8, "#,##0", "1,234,568"},
                   Case{0, "#,##0", "0"}, Case{1234.5, "#,##0.00", "1,234.50"}, Case{0.123, "0%", "12%"},
                   Case{0.5, "0.0%", "50.0%"}, Case{0, "#", ""}, Case{0.5, "#.##", ".5"}, Case{1234567890, "0,,", "1235"},
                   Case{12345, "0.00E+00", "1.23E+04"}, Case{0.000123, "0.###E0", "1.23E-4"}, Case{-5, "0;(0);zero", "(5)"},
                   Case{0, "0;(0);zero", "zero"}, Case{5, "0;(0);zero", "5"}, Case{-0.01, "0;(0);zero", "zero"},
                   Case{3.5, "'$'0.00", "$3.50"}, Case{5, "0\\%", "5%"}, Case{5, "+0;-0", "+5"}, Case{-5, "+0;-0", "-5"},
                   Case{-1234.5, "#,##0.0", "-1,234.5"}, Case{0.5, "0.0\xE2\x80\xB0", "500.0\xE2\x80\xB0"}}) {
        EXPECT_EQ(ToText(c.value, c.format), c.text) << c.value << " " << c.format;
    }
    EXPECT_EQ(ToText(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(ToText(-5, "0;(0)"), "(5)");
    // An e starts an exponent only before a 0 or a signed 0, so the letters of "Level" are literal
    // text.
    EXPECT_EQ(ToText(7, "Level 00"), "Level 07");
    EXPECT_EQ(ToText(0.1f, "0.##"), "0.1");
    // Seven digits give 1234.568 first, and the pattern then rounds that to two decimals.
    EXPECT_EQ(ToText(1234.5678f, "0.00"), "1234.57");
}

TEST(FormatNumbers, FormatsThatDoNotApplyFallBackWithAWarning) {
    LogCapture log;
    // D and X apply to integers only and Z is no known format, so these three calls each fall back
    // to the default text and add one warning.
    EXPECT_EQ(ToText(2.5, "D2"), "2.5");
    EXPECT_EQ(ToText(2.5f, "X"), "2.5");
    EXPECT_EQ(ToText(5, "Z"), "5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(ToText(true, "D2"), "True");  // formats do not apply to bool or text, as in C#
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(FormatParse, Integers) {
    struct Case { const char* text; int value; };
    for (auto c : {Case{"42", 42}, Case{" 42 ", 42}, Case{"\t+7\n", 7}, Case{"-0", 0}, Case{"007", 7},
                   Case{"-2147483648", INT32_MIN}, Case{"2147483647", INT32_MAX}}) {
        int out = -1;
        EXPECT_TRUE(TryParseInt(c.text, out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    for (const char* text : {"", " ", "3000000000", "2147483648", "-2147483649", "12a", "1.0", "0x10", "--1", "+", "1 2",
                             "1e3", "99999999999999999999999"}) {
        // Starting from -1 shows that a failed parse writes 0 instead of leaving the variable
        // alone.
        int out = -1;
        EXPECT_FALSE(TryParseInt(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, 0);
    }
    int64_t big = 0;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(TryParseInt64("9223372036854775807", big));
    EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
    // The Or helpers return the caller's fallback on failure, not the 0 that TryParse writes.
    EXPECT_EQ(ParseIntOr("x", 7), 7);
    EXPECT_EQ(ParseIntOr(" 12 ", 7), 12);
    EXPECT_EQ(ParseInt64Or("3000000000", 0), 3000000000);
}

TEST(FormatParse, Floats) {
    struct Case { const char* text; double value; };
    // A value too small for a double, such as 1e-400, is accepted as 0, while 1e400 in the list
    // below is refused instead of becoming infinity.
    for (auto c : {Case{"1.5", 1.5}, Case{" -2.25 ", -2.25}, Case{"+3", 3}, Case{".5", 0.5}, Case{"5.", 5},
                   Case{"1e3", 1000}, Case{"1.5E-2", 0.015}, Case{"1e-400", 0}, Case{"Infinity", INFINITY},
                   Case{"-infinity", -INFINITY}, Case{"\xE2\x88\x9E", INFINITY}}) {
        double out = -1;
        EXPECT_TRUE(TryParseDouble(c.text, out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    double nan = 0;
    EXPECT_TRUE(TryParseDouble("NaN", nan));  // case does not matter for the symbols, as in .NET Core
    EXPECT_TRUE(std::isnan(nan));
    // C's strtod would take inf, nan(1) and 0x1p3, and would stop early at 1.5f; all of these must
    // fail here, so the parser cannot simply pass the text on to it.
    for (const char* text : {"", "  ", "abc", "1.5f", "1,5", "1e", "inf", "nan(1)", "1e400", "-1e400", "0x1p3", "- 1", "1..2",
                             "1.5.", "e5", "."}) {
        double out = -1;
        EXPECT_FALSE(TryParseDouble(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, 0);
    }
    float f = 0;
    EXPECT_TRUE(TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_FALSE(TryParseFloat("3.5e38", f));  // beyond float, though fine for double
    EXPECT_TRUE(TryParseDouble("3.5e38", nan));
    EXPECT_EQ(ParseFloatOr("1.25", 0), 1.25f);
    EXPECT_EQ(ParseFloatOr("1.25x", -1), -1.0f);
}

// Default text of any finite value reads back to the same bits.
TEST(FormatParse, DefaultTextRoundTrips) {
    // The seed is fixed and the standard defines this engine's output, so each run tests the same
    // values. Using raw bits as numbers spreads them over the exponent range, which uniform values
    // would not do.
    std::mt19937_64 bits(12345);
    for (int i = 0; i < 2000; ++i) {
        double d = std::bit_cast<double>(bits());
        float f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (std::isfinite(d)) {
            double back = 0;
            ASSERT_TRUE(TryParseDouble(ToText(d), back)) << ToText(d);
            // Comparing bits also tells -0 from 0, which == treats as equal.
            ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d)) << ToText(d);
        }
        if (std::isfinite(f)) {
            float back = 0;
            ASSERT_TRUE(TryParseFloat(ToText(f), back)) << ToText(f);
            ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << ToText(f);
        }
    }
}
