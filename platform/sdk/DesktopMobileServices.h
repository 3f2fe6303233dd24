#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/sdk/AdPlaceholder.h"
#include "platform/sdk/MobileServices.h"

namespace platform {

class ServicesConfig;

// The desktop's plug-in: placements load after a short delay and show as an AdPlaceholder; the
// remove-ads switch is kept in Prefs under "sdk.mobile.adsRemoved"; the review request is logged.
class DesktopMobileServices : public MobileServices {
public:
    struct Settings {
        double loadDelay = 2;
        double countdownInterstitial = 5;
        double countdownRewarded = 8;
        bool closeWhenDone = false;
        bool showView = true;  // draw the placeholder (AdPlaceholderView); off in headless runs
    };
    static constexpr const char* kAdsRemovedKey = "sdk.mobile.adsRemoved";
    // mobileServices.desktop.* of services.json; a headless run always closes its ads by itself.
    static Settings FromConfig(const ServicesConfig& config, bool headless);

    explicit DesktopMobileServices(Settings settings);
    ~DesktopMobileServices() override;

    bool IsAdvertisingInitialized() const override { return true; }
    bool IsClientInitialized(AdNetwork network) const override { return network != AdNetwork::None; }
    void GrantDataPrivacyConsent() override { consent_ = true; }
    void RevokeDataPrivacyConsent() override { consent_ = false; }
    bool HasDataPrivacyConsent() const override { return consent_; }

    void LoadInterstitialAd(AdNetwork network, std::string_view placement) override { Load(false, network, placement); }
    bool IsInterstitialAdReady(AdNetwork network, std::string_view placement) const override;
    void ShowInterstitialAd(AdNetwork network, std::string_view placement) override { Show(false, network, placement); }
    void LoadRewardedAd(AdNetwork network, std::string_view placement) override { Load(true, network, placement); }
    bool IsRewardedAdReady(AdNetwork network, std::string_view placement) const override;
    void ShowRewardedAd(AdNetwork network, std::string_view placement) override { Show(true, network, placement); }

    void RemoveAds(bool revokeConsents) override;
    bool IsAdRemoved() const override;
    void ResetRemoveAds() override;
    void RequestStoreReview() override;

    void Tick(double unscaledDt) override;
    AdPlaceholder* placeholder() { return placeholder_.get(); }

private:
    using Key = std::tuple<bool, AdNetwork, std::string>;  // rewarded, network, placement
    struct Slot {
        bool loading = false;
        bool ready = false;
        double wait = 0;
    };
    void Load(bool rewarded, AdNetwork network, std::string_view placement);
    void Show(bool rewarded, AdNetwork network, std::string_view placement);
    bool Ready(bool rewarded, AdNetwork network, std::string_view placement) const;

    Settings settings_;
    bool consent_ = false;
    std::map<Key, Slot> slots_;
    std::unique_ptr<AdPlaceholder> placeholder_;
};

}  // namespace platform
