#pragma once
#include <string_view>

#include "game/base/EnumNames.h"

namespace Pellora {

// Turns a value of one named enumeration into the same-named member of another (the ad plug-in
// keeps one network enumeration per ad format).
class AdNetworkEnumMapper {
public:
    // The member of To named like `network`; To's zero value when To has no such member.
    template <NamedEnum To, NamedEnum From>
    static To ConvertByName(From network) {
        To out{};
        std::string_view name = EnumName(network);
        if (name.empty() || !TryParseEnum(name, out)) return To{};
        return out;
    }
};

}  // namespace Pellora
