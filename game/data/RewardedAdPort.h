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
    // Default: answers Failed_Init at once. Completed comes with the reward, which may be while
    // the ad still covers the screen: grant then, and show what was won once it has closed.
    virtual void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement) = 0;
    // A rewarded ad covers the screen. Default: none.
    virtual bool AdOnScreen() { return false; }
    // Runs `action` once no rewarded ad covers the screen: at once, or when the player closes it.
    virtual void WhenAdClosed(std::function<void()> action) {
        if (action) action();
    }
};

RewardedAdPort& RewardedAds();
Port<RewardedAdPort>& RewardedAdPortSlot();

}  // namespace Pellora
