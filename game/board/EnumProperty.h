#pragma once
// Reads an enumeration member from a template property written as its name or its number.
#include <string>
#include <string_view>

#include "game/base/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace Pellora {

// Leaves `out` as it is when the key is absent; a value that is no member is reported.
template <NamedEnum E>
void ReadEnumProperty(const platform::Properties& props, std::string_view key, E& out, std::string_view owner) {
    if (!props.Has(key)) return;
    std::string text = props.GetString(key, std::to_string(props.GetInt(key, ToInt(out))));
    if (!TryParseEnumOrValue(text, out))
        platform::Log::Warning(std::string(owner) + ": '" + text + "' is no member for " + std::string(key));
}

}  // namespace Pellora
