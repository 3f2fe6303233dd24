#pragma once
// Template reads of enumeration fields (platform/resources/Fields.h finds this by the enum's
// namespace): the member's name or its number.
#include <string>
#include <string_view>

#include "game/base/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace Pellora {

// A value that is no member keeps `out` and is reported.
template <NamedEnum E>
void ReadField(const platform::Properties& props, std::string_view key, E& out, std::string_view owner) {
    std::string text = props.GetString(key, std::to_string(props.GetInt(key, ToInt(out))));
    if (!TryParseEnumOrValue(text, out))
        platform::Log::Warning(std::string(owner) + ": '" + text + "' is no member for " + std::string(key));
}

}  // namespace Pellora
