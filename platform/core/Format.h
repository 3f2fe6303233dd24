#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// C#-style composite formatting and number text, always in the en-US culture: "{0}", "{1:N0}",
// "{0:0.##}" in the tables and texts give the same text whatever the machine's locale.
namespace platform {

// One argument of a Format call. Strings and objects are referenced, not copied: a FormatArg only
// lives for the call that made it.
struct FormatArg {
    enum class Kind : uint8_t { Int, UInt, Float, Double, Bool, Char, Text, Object };

    Kind kind = Kind::Text;
    uint8_t bytes = 8;  // size of the integer type the value came from; hex shows negatives in that width
    char ch = 0;
    bool flag = false;
    int64_t i = 0;
    uint64_t u = 0;
    float f = 0;
    double d = 0;
    std::string_view text;
    const void* object = nullptr;
    std::string (*toString)(const void* object, std::string_view format) = nullptr;
};

namespace detail {
template <typename T>
concept ToStringWithFormat = requires(const T& t, std::string_view f) {
    { t.ToString(f) } -> std::convertible_to<std::string>;
};
template <typename T>
concept ToStringPlain = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <typename>
inline constexpr bool unsupported = false;
}  // namespace detail

// Integers, floats, bool ("True"/"False"), char, strings, and anything with ToString() (given the
// item's format when it takes one, like DateTime and TimeSpan). Enums must be converted first.
template <typename T>
FormatArg MakeFormatArg(const T& value) {
    using U = std::remove_cvref_t<T>;
    FormatArg a;
    if constexpr (std::is_same_v<U, bool>) {
        a.kind = FormatArg::Kind::Bool;
        a.flag = value;
    } else if constexpr (std::is_same_v<U, char>) {
        a.kind = FormatArg::Kind::Char;
        a.ch = value;
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        a.kind = FormatArg::Kind::Int;
        a.i = value;
        a.bytes = sizeof(U);
    } else if constexpr (std::is_integral_v<U>) {
        a.kind = FormatArg::Kind::UInt;
        a.u = value;
        a.bytes = sizeof(U);
    } else if constexpr (std::is_same_v<U, float>) {
        a.kind = FormatArg::Kind::Float;
        a.f = value;
    } else if constexpr (std::is_floating_point_v<U>) {
        a.kind = FormatArg::Kind::Double;
        a.d = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<U> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
        a.text = value ? std::string_view(value) : std::string_view();  // null prints nothing, like C#
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        a.text = std::string_view(value);
    } else if constexpr (detail::ToStringWithFormat<U>) {
        a.kind = FormatArg::Kind::Object;
        a.object = &value;
        a.toString = [](const void* p, std::string_view f) -> std::string {
            const U& v = *static_cast<const U*>(p);
            return f.empty() ? std::string(v.ToString()) : std::string(v.ToString(f));
        };
    } else if constexpr (detail::ToStringPlain<U>) {
        a.kind = FormatArg::Kind::Object;
        a.object = &value;
        a.toString = [](const void* p, std::string_view) -> std::string {
            return static_cast<const U*>(p)->ToString();
        };
    } else {
        static_assert(detail::unsupported<U>, "Format: pass numbers, strings, bool or a type with ToString() const");
    }
    return a;
}

// The non-template core of Format.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
// One value with one item format ("D2", "N0", "0.##", "" for the default).
std::string FormatValue(const FormatArg& arg, std::string_view format);

// C# string.Format: "{index[,alignment][:format]}", "{{" and "}}" for braces. Numbers support
// the standard formats C, D, E, F, G, N, P, R, X (with precision) and custom patterns (0 # . ,
// % E0 ; 'literal' \x). A bad placeholder is kept as it is and a warning logged.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatList(format, list);
}

// value.ToString() / value.ToString(format) of C#: ToText(0.1f) == "0.1", ToText(5, "D2") == "05".
template <typename T>
std::string ToText(const T& value, std::string_view format = {}) {
    return FormatValue(MakeFormatArg(value), format);
}

// en-US number parsing. Surrounding white space and a leading sign are accepted; empty text,
// anything left over, and values out of range are refused. On failure out is 0.
// Floats take '.' and an exponent, plus "Infinity", "NaN" and "∞"; thousands separators are not read.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, int64_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
int ParseIntOr(std::string_view text, int fallback);
int64_t ParseInt64Or(std::string_view text, int64_t fallback);
float ParseFloatOr(std::string_view text, float fallback);
double ParseDoubleOr(std::string_view text, double fallback);

}  // namespace platform
