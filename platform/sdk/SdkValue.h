#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"

namespace platform {

// One value handed to an outside SDK (an event parameter, a user property, a super property).
// The kind is kept exactly as the caller chose it, so a recorded call shows whether a number went
// out as a 32-bit or a 64-bit integer, a float or a double.
class SdkValue {
public:
    enum class Kind { String, Int, Long, Float, Double, Bool, DateTime, List };
    using List = std::vector<SdkValue>;

    SdkValue() : v_(std::string()) {}
    SdkValue(const char* s) : v_(std::string(s ? s : "")) {}
    SdkValue(std::string s) : v_(std::move(s)) {}
    SdkValue(std::string_view s) : v_(std::string(s)) {}
    SdkValue(int v) : v_(v) {}
    SdkValue(long v) : v_(static_cast<int64_t>(v)) {}
    SdkValue(long long v) : v_(static_cast<int64_t>(v)) {}
    SdkValue(float v) : v_(v) {}
    SdkValue(double v) : v_(v) {}
    SdkValue(bool v) : v_(v) {}
    SdkValue(platform::DateTime v) : v_(v) {}
    SdkValue(List v) : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool Is(Kind k) const { return kind() == k; }

    // Readers answer a neutral value ("" / 0 / false / MinValue / empty) for another kind; numeric
    // readers accept every numeric kind.
    const std::string& AsString() const;
    int64_t AsLong() const;
    double AsDouble() const;
    bool AsBool() const;
    platform::DateTime AsDateTime() const;
    const List& AsList() const;

    // Display text: strings as they are, numbers in en-US, "True"/"False", dates as
    // "yyyy-MM-dd HH:mm:ss.fff", lists as "[a, b]".
    std::string ToText() const;

    bool operator==(const SdkValue& o) const { return v_ == o.v_; }

private:
    std::variant<std::string, int, int64_t, float, double, bool, platform::DateTime, List> v_;
};

std::string_view SdkKindName(SdkValue::Kind kind);

// Named values in the order the caller gave them (event parameters keep their order).
using SdkProperties = std::vector<std::pair<std::string, SdkValue>>;

const SdkValue* FindProperty(const SdkProperties& props, std::string_view name);
// Replaces the value of `name` in place, or appends it.
void SetProperty(SdkProperties& props, std::string_view name, SdkValue value);
bool RemoveProperty(SdkProperties& props, std::string_view name);
// Adds or replaces every entry of `from`, keeping the first position of each name.
void MergeProperties(SdkProperties& into, const SdkProperties& from);

// The properties as a JSON object text, in order (dates as text, lists as arrays).
std::string SdkPropertiesToJson(const SdkProperties& props);

}  // namespace platform
