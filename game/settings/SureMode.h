#pragma once
// The confirm dialog's questions (SureModes.def) and the texts that name them.
#include <array>
#include <optional>
#include <string_view>

namespace Pellora {

enum class SureMode {
#define SURE_MODE(member, text) member,
#include "game/settings/SureModes.def"
#undef SURE_MODE
};

namespace SureModes {

inline constexpr std::array<std::pair<SureMode, std::string_view>, 7> table{{
#define SURE_MODE(member, text) {SureMode::member, text},
#include "game/settings/SureModes.def"
#undef SURE_MODE
}};

constexpr std::string_view Name(SureMode mode) {
    for (const auto& [m, text] : table)
        if (m == mode) return text;
    return {};
}

// The question a text names; nothing for a text that names none.
constexpr std::optional<SureMode> FromName(std::string_view text) {
    for (const auto& [m, name] : table)
        if (name == text) return m;
    return std::nullopt;
}

}  // namespace SureModes
}  // namespace Pellora
