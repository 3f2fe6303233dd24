/*
 * Reads, prints and serialises one tagged value, and edits ordered lists of named values. The
 * readers and printers branch on kind(), which is the variant's index cast to the enum, so the
 * enumerators and the variant's alternatives must stay in the same order. Text comes in two forms,
 * ToText for display and ToJson for SdkPropertiesToJson; both recurse into lists, and the JSON
 * form borrows ToText for dates. The property functions search from the front by exact name and
 * keep the order of the entries.
 */
#include "platform/sdk/SdkValue.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {
// Static storage lets AsString and AsList return a reference even when the value holds another
// kind.
const std::string kEmptyString;
const SdkValue::List kEmptyList;

// Gives the shortest digits that read back as the same double, so 0.1 prints as "0.1" in any
// locale. to_chars writes no terminator, hence the string built from the end pointer.
std::string NumberText(double d) {
    if (!std::isfinite(d)) return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
    return std::string(buf, end);
}

nlohmann::ordered_json ToJson(const SdkValue& v) {
    using K = SdkValue::Kind;
    switch (v.kind()) {
        case K::String: return v.AsString();
        case K::Int:
        case K::Long: return v.AsLong();
        case K::Float:
        case K::Double: {
            double d = v.AsDouble();
            // JSON has no NaN or infinity, so these go out as null.
            if (!std::isfinite(d)) return nullptr;
            // A float goes out with its own shortest digits, not those of the widened double.
            if (v.kind() == K::Float) {
                // For 0.1f the widened double would print as 0.10000000149011612; its float text
                // "0.1", parsed back as a double, prints as 0.1.
                char buf[32];
                auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(d)).ptr;
                std::from_chars(buf, end, d);
            }
            return d;
        }
        case K::Bool: return v.AsBool();
        case K::DateTime: return v.ToText();
        case K::List: {
            auto arr = nlohmann::ordered_json::array();
            for (const auto& e : v.AsList()) arr.push_back(ToJson(e));
            return arr;
        }
    }
    return nullptr;
}
}  // namespace

const std::string& SdkValue::AsString() const {
    if (auto p = std::get_if<std::string>(&v_)) return *p;
    return kEmptyString;
}

// Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2. Bool does not count as numeric and
// gives 0.
int64_t SdkValue::AsLong() const {
    switch (kind()) {
        case Kind::Int: return std::get<int>(v_);
        case Kind::Long: return std::get<int64_t>(v_);
        case Kind::Float: return static_cast<int64_t>(std::get<float>(v_));
        case Kind::Double: return static_cast<int64_t>(std::get<double>(v_));
        default: return 0;
    }
}

// A Long beyond 2^53 may lose its last digits: 9007199254740993 reads as 9007199254740992.
double SdkValue::AsDouble() const {
    switch (kind()) {
        case Kind::Int: return std::get<int>(v_);
        case Kind::Long: return static_cast<double>(std::get<int64_t>(v_));
        case Kind::Float: return std::get<float>(v_);
        case Kind::Double: return std::get<double>(v_);
        default: return 0;
    }
}

bool SdkValue::AsBool() const {
    if (auto p = std::get_if<bool>(&v_)) return *p;
    return false;
}

DateTime SdkValue::AsDateTime() const {
    if (auto p = std::get_if<DateTime>(&v_)) return *p;
    return DateTime::MinValue;
}

const SdkValue::List& SdkValue::AsList() const {
    if (auto p = std::get_if<List>(&v_)) return *p;
    return kEmptyList;
}

std::string SdkValue::ToText() const {
    switch (kind()) {
        case Kind::String: return AsString();
        case Kind::Int:
        case Kind::Long: return std::to_string(AsLong());
        case Kind::Float: {
            char buf[32];
            float f = std::get<float>(v_);
            // Widening keeps NaN and infinity, so NumberText can name them; finite floats are
            // printed from the float itself to keep their short digits.
            if (!std::isfinite(f)) return NumberText(f);
            auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
            return std::string(buf, end);
        }
        case Kind::Double: return NumberText(AsDouble());
        case Kind::Bool: return AsBool() ? "True" : "False";
        case Kind::DateTime: return AsDateTime().ToString("yyyy-MM-dd HH:mm:ss.fff");
        case Kind::List: {
            std::string s = "[";
            const auto& list = AsList();
            for (size_t i = 0; i < list.size(); ++i) {
                if (i) s += ", ";
                s += list[i].ToText();
            }
            return s + "]";
        }
    }
    return {};
}

std::string_view SdkKindName(SdkValue::Kind kind) {
    switch (kind) {
        case SdkValue::Kind::String: return "String";
        case SdkValue::Kind::Int: return "Int";
        case SdkValue::Kind::Long: return "Long";
        case SdkValue::Kind::Float: return "Float";
        case SdkValue::Kind::Double: return "Double";
        case SdkValue::Kind::Bool: return "Bool";
        case SdkValue::Kind::DateTime: return "DateTime";
        case SdkValue::Kind::List: return "List";
    }
    return "?";
}

// The pointer aims into `props`, so it holds only until that vector is changed. It is null when
// the name is absent.
const SdkValue* FindProperty(const SdkProperties& props, std::string_view name) {
    for (const auto& [n, v] : props)
        if (n == name) return &v;
    return nullptr;
}

// Setting a to 3 in {a: 1, b: 2} gives {a: 3, b: 2}; setting c adds it at the end.
void SetProperty(SdkProperties& props, std::string_view name, SdkValue value) {
    for (auto& [n, v] : props)
        if (n == name) {
            v = std::move(value);
            return;
        }
    props.emplace_back(std::string(name), std::move(value));
}

// Drops every entry with that name, since a list built by hand may hold duplicates, and tells
// whether there was one.
bool RemoveProperty(SdkProperties& props, std::string_view name) {
    return std::erase_if(props, [&](const auto& p) { return p.first == name; }) > 0;
}

void MergeProperties(SdkProperties& into, const SdkProperties& from) {
    for (const auto& [n, v] : from) SetProperty(into, n, v);
}

std::string SdkPropertiesToJson(const SdkProperties& props) {
    auto obj = nlohmann::ordered_json::object();
    // Assigning by key means a duplicate name keeps its first position but takes its last value.
    for (const auto& [n, v] : props) obj[n] = ToJson(v);
    // Invalid UTF-8 is replaced in the output; the library's default handler would throw instead.
    return obj.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
