#pragma once
// Member names of the plug-in's ad network enumeration, so that the game's own network value
// converts to it by name (AdNetworkEnumMapper).
#include <array>

#include "game/base/EnumNames.h"
#include "platform/sdk/MobileServices.h"

namespace Pellora {

template <>
struct EnumTable<platform::AdNetwork> {
    static constexpr std::array members{
        EnumMember<platform::AdNetwork>{platform::AdNetwork::None, "None"},
        EnumMember<platform::AdNetwork>{platform::AdNetwork::AdMob, "AdMob"},
        EnumMember<platform::AdNetwork>{platform::AdNetwork::AppLovin, "AppLovin"},
        EnumMember<platform::AdNetwork>{platform::AdNetwork::UnityAds, "UnityAds"},
        EnumMember<platform::AdNetwork>{platform::AdNetwork::IronSource, "IronSource"}};
};

}  // namespace Pellora
