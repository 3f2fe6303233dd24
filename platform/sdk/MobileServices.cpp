/*
 * Converts ad networks to names and back, with the switch as the single source of the spelling.
 */
#include "platform/sdk/MobileServices.h"

namespace platform {
namespace {
// A new network must be added here as well as in the switch, or its name will not parse.
constexpr AdNetwork kAll[] = {AdNetwork::None, AdNetwork::AdMob, AdNetwork::AppLovin, AdNetwork::UnityAds, AdNetwork::IronSource};
}

std::string_view AdNetworkName(AdNetwork network) {
    switch (network) {
        case AdNetwork::None: return "None";
        case AdNetwork::AdMob: return "AdMob";
        case AdNetwork::AppLovin: return "AppLovin";
        case AdNetwork::UnityAds: return "UnityAds";
        case AdNetwork::IronSource: return "IronSource";
    }
    return "None";
}

// The match is exact, including case, and `out` is left untouched on failure.
bool TryParseAdNetwork(std::string_view name, AdNetwork& out) {
    for (AdNetwork n : kAll)
        if (AdNetworkName(n) == name) {
            out = n;
            return true;
        }
    return false;
}

}  // namespace platform
