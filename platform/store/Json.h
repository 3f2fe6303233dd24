#pragma once
// JSON helpers on nlohmann-json that never throw. Heavy header: include it from .cpp files only.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/JsonParse.h"

namespace platform {

// Field readers. Typing is strict: a missing key, a non-object `obj` or a value of the wrong JSON
// type gives `def` (numbers written as strings are not converted). Integers accept any number
// with an integral value that fits (3 and 3.0, not 3.5); floats accept any number; bools only
// true/false.
int JInt(const Json& obj, const char* key, int def = 0);
float JFloat(const Json& obj, const char* key, float def = 0.0f);
double JDouble(const Json& obj, const char* key, double def = 0.0);
bool JBool(const Json& obj, const char* key, bool def = false);
std::string JString(const Json& obj, const char* key, std::string_view def = "");
const Json* JChild(const Json& obj, const char* key);  // null when absent or `obj` is no object
const Json* JAt(const Json& arr, size_t index);        // null when out of range or `arr` is no array

namespace json_detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class V, class C, class A> struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool ReadInteger(const Json& j, T& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (!std::in_range<T>(u)) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.get<std::int64_t>();
        if (!std::in_range<T>(s)) return false;
        out = static_cast<T>(s);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // max() + 1 is a power of two, so exact in a double; comparing with max() itself would round.
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

// The double whose shortest text is the float's, so 0.1f is written "0.1", not 0.10000000149011612.
inline double ShortFloat(float f) {
    if (!std::isfinite(f)) return f;
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = f;
    std::from_chars(buf, end, d);
    return d;
}
}  // namespace json_detail

// A type declared with PELLORA_JSON_RECORD.
template <class T>
concept JsonRecord = requires(const Json& j, T& r) { PelloraJsonReadRecord(j, r); };

// Reads `j` into `out` when it has the right type and returns true; otherwise leaves `out` as it
// was and returns false. Records keep their current value for every absent or unreadable field;
// vectors and maps are replaced whole, an unreadable element becoming a default one (so indices
// stay put); an optional reads null as empty. Never throws.
template <class T>
bool JRead(const Json& j, T& out) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<double>());
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> u{};
        if (!ReadInteger(j, u)) return false;
        out = static_cast<T>(u);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, Json>) {
        out = j;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v{};
        if (out) v = *out;
        if (!JRead(j, v)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T result;
        result.reserve(j.size());
        for (const Json& e : j) {
            typename T::value_type v{};
            JRead(e, v);
            result.push_back(std::move(v));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T result;
        for (const auto& item : j.items()) {
            typename T::mapped_type v{};
            JRead(item.value(), v);
            result.emplace(item.key(), std::move(v));
        }
        out = std::move(result);
        return true;
    } else if constexpr (JsonRecord<T>) {
        if (!j.is_object()) return false;
        PelloraJsonReadRecord(j, out);
        return true;
    } else {
        // Types with their own nlohmann conversion; theirs may throw, ours must not.
        try {
            T v = j.get<T>();
            out = std::move(v);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
}

// Writes `value` into `out`, the mirror of JRead. Non-finite floats become null (JSON has none).
template <class T>
void JWrite(Json& out, const T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, float>) {
        out = ShortFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            JWrite(out, *value);
        else
            out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (auto&& e : value) {
            Json item;
            JWrite(item, static_cast<const typename T::value_type&>(e));
            out.push_back(std::move(item));
        }
    } else if constexpr (IsStringMap<T>::value) {
        out = Json::object();
        for (const auto& [k, v] : value) JWrite(out[k], v);
    } else if constexpr (JsonRecord<T>) {
        PelloraJsonWriteRecord(out, value);
    } else {
        out = value;
    }
}

namespace json_detail {
template <class T>
void ReadField(const Json& j, const char* name, T& field) {
    if (auto it = j.find(name); it != j.end()) JRead(*it, field);
}
}  // namespace json_detail

// Text of `value` (compact, or indented by `indent` spaces). Invalid UTF-8 in strings is replaced.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    Json j;
    JWrite(j, value);
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// False on bad text or a top-level value of the wrong type; `out` then keeps what it could not
// read (everything, for bad text).
template <class T>
bool FromJsonText(std::string_view text, T& out) {
    auto j = ParseJson(text);
    return j && JRead(*j, out);
}

}  // namespace platform

// Calls `macro(field)` for each argument (up to 256).
#define PELLORA_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(PELLORA_JSON_EXPAND(PELLORA_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define PELLORA_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(PELLORA_JSON_FOR_EACH_AGAIN PELLORA_JSON_PARENS(macro, __VA_ARGS__))
#define PELLORA_JSON_FOR_EACH_AGAIN() PELLORA_JSON_FOR_EACH_STEP
#define PELLORA_JSON_PARENS ()
#define PELLORA_JSON_EXPAND(...) PELLORA_JSON_EXPAND3(PELLORA_JSON_EXPAND3(PELLORA_JSON_EXPAND3(PELLORA_JSON_EXPAND3(__VA_ARGS__))))
#define PELLORA_JSON_EXPAND3(...) PELLORA_JSON_EXPAND2(PELLORA_JSON_EXPAND2(PELLORA_JSON_EXPAND2(PELLORA_JSON_EXPAND2(__VA_ARGS__))))
#define PELLORA_JSON_EXPAND2(...) PELLORA_JSON_EXPAND1(PELLORA_JSON_EXPAND1(PELLORA_JSON_EXPAND1(PELLORA_JSON_EXPAND1(__VA_ARGS__))))
#define PELLORA_JSON_EXPAND1(...) PELLORA_JSON_EXPAND0(PELLORA_JSON_EXPAND0(PELLORA_JSON_EXPAND0(PELLORA_JSON_EXPAND0(__VA_ARGS__))))
#define PELLORA_JSON_EXPAND0(...) __VA_ARGS__

#define PELLORA_JSON_WRITE_FIELD(field) ::platform::JWrite(j[#field], r.field);
#define PELLORA_JSON_READ_FIELD(field) ::platform::json_detail::ReadField(j, #field, r.field);

// Declares JSON conversion for a struct with public fields, at namespace scope beside it:
//   struct Reward { std::string id; int count = 1; };
//   PELLORA_JSON_RECORD(Reward, id, count)
// Reading keeps the current value of every field that is absent or of the wrong type, so default
// member initialisers are the defaults. Also gives nlohmann's to_json/from_json (non-throwing).
#define PELLORA_JSON_RECORD(Type, ...)                                                         \
    inline void PelloraJsonWriteRecord(::platform::Json& j, [[maybe_unused]] const Type& r) { \
        j = ::platform::Json::object();                                                        \
        PELLORA_JSON_FOR_EACH(PELLORA_JSON_WRITE_FIELD, __VA_ARGS__)                           \
    }                                                                                          \
    inline void PelloraJsonReadRecord(const ::platform::Json& j, [[maybe_unused]] Type& r) {  \
        if (!j.is_object()) return;                                                            \
        PELLORA_JSON_FOR_EACH(PELLORA_JSON_READ_FIELD, __VA_ARGS__)                            \
    }                                                                                          \
    inline void to_json(::platform::Json& j, const Type& r) { PelloraJsonWriteRecord(j, r); }  \
    inline void from_json(const ::platform::Json& j, Type& r) { PelloraJsonReadRecord(j, r); }
