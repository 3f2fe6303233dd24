#pragma once
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pellora {

// One member of a gameplay enumeration: its value and its exact name.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised beside each enumeration with `members`, a table in declaration order. Level files,
// pool names and reward strings carry these names and values, so the tables are the one place
// that spells them.
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTable<E>::members; };

// Every member in declaration order (the order per-member tables are filled in).
template <NamedEnum E>
constexpr std::span<const EnumMember<E>> Members() {
    return EnumTable<E>::members;
}

template <NamedEnum E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

// The member's name; "" for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& m : Members<E>())
        if (m.value == value) return m.name;
    return {};
}

template <NamedEnum E>
constexpr bool IsMember(int32_t value) {
    for (const auto& m : Members<E>())
        if (ToInt(m.value) == value) return true;
    return false;
}

// Exact, case-sensitive member name: "Blocker_Fence" matches, "blocker_fence" does not.
template <NamedEnum E>
constexpr bool TryParseEnum(std::string_view name, E& out) {
    for (const auto& m : Members<E>())
        if (m.name == name) {
            out = m.value;
            return true;
        }
    return false;
}

// A member name, or the decimal value of a member ("201" reads as Cover_Crystal).
template <NamedEnum E>
bool TryParseEnumOrValue(std::string_view text, E& out) {
    if (TryParseEnum(text, out)) return true;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !IsMember<E>(v)) return false;
    out = static_cast<E>(v);
    return true;
}

}  // namespace Pellora
