#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/sdk/SdkBackend.h"

namespace platform {

// The ad networks the plug-in knows; callers convert by name (AdNetworkName / TryParseAdNetwork).
enum class AdNetwork { None, AdMob, AppLovin, UnityAds, IronSource };
std::string_view AdNetworkName(AdNetwork network);
bool TryParseAdNetwork(std::string_view name, AdNetwork& out);

// The cross-platform mobile services plug-in, advertising and store-review modules: a second ad
// network reached by placement name, the remove-ads switch and the in-app review request.
// Events run on the main thread at the start of a frame.
class MobileServices : public SdkBackend {
public:
    virtual bool IsAdvertisingInitialized() const = 0;
    virtual bool IsClientInitialized(AdNetwork network) const = 0;

    virtual void GrantDataPrivacyConsent() = 0;
    virtual void RevokeDataPrivacyConsent() = 0;
    virtual bool HasDataPrivacyConsent() const = 0;

    virtual void LoadInterstitialAd(AdNetwork network, std::string_view placement) = 0;
    virtual bool IsInterstitialAdReady(AdNetwork network, std::string_view placement) const = 0;
    // Ends with interstitialAdCompleted when the player closes it; nothing when not ready or
    // when ads are removed.
    virtual void ShowInterstitialAd(AdNetwork network, std::string_view placement) = 0;

    virtual void LoadRewardedAd(AdNetwork network, std::string_view placement) = 0;
    virtual bool IsRewardedAdReady(AdNetwork network, std::string_view placement) const = 0;
    // Ends with rewardedAdCompleted (watched to the end) or rewardedAdSkipped (closed early);
    // nothing when not ready.
    virtual void ShowRewardedAd(AdNetwork network, std::string_view placement) = 0;

    // Stops interstitials (rewarded ads stay); kept across starts.
    virtual void RemoveAds(bool revokeConsents) = 0;
    virtual bool IsAdRemoved() const = 0;
    virtual void ResetRemoveAds() = 0;

    virtual void RequestStoreReview() = 0;

    Event<AdNetwork, const std::string&> interstitialAdCompleted;
    Event<AdNetwork, const std::string&> rewardedAdCompleted;
    Event<AdNetwork, const std::string&> rewardedAdSkipped;
    // The second network's client reports loaded placements.
    Event<AdNetwork, const std::string&> interstitialAdLoaded;
    Event<AdNetwork, const std::string&> rewardedAdLoaded;
};

}  // namespace platform
