/*
 * Provides the default ad port, which reports failure for each request.
 */
#include "game/data/RewardedAdPort.h"

#include "platform/core/Log.h"

namespace Pellora {
namespace {
class NoRewardedAds final : public RewardedAdPort {
    void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string&) override {
        platform::Log::Warning("rewarded ad asked for (" + source + ") before the ad service started");
        // The callback runs inside the call, so the caller's state must be ready before it asks.
        if (cb) cb(RewardResultType::Failed_Init);
    }
};
}  // namespace

PELLORA_PORT(RewardedAdPort, NoRewardedAds)
RewardedAdPort& RewardedAds() { return RewardedAdPortSlot().Get(); }

}  // namespace Pellora
