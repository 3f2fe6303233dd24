#pragma once
// What the shared rules ask of the ad service (which sits above them): a rewarded ad.
#include <functional>
#include <string>

#include "game/base/Port.h"
#include "game/data/AdResultTypes.h"

namespace Pellora {

class RewardedAdPort {
public:
    using RewardCallback = std::function<void(RewardResultType)>;
    virtual ~RewardedAdPort() = default;
    // Default: answers Failed_Init at once.
    virtual void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement) = 0;
};

RewardedAdPort& RewardedAds();
Port<RewardedAdPort>& RewardedAdPortSlot();

}  // namespace Pellora
