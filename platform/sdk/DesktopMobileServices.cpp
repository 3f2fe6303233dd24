/*
 * Plays the part of a mobile ad plug-in, with one slot per combination of ad kind, network and
 * placement. The public interstitial and rewarded calls share Load, Ready and Show, told apart by
 * a bool. Tick moves a slot from loading to ready and drives the placeholder on screen, whose
 * closing decides which completion event is delivered. The remove-ads switch lives in Prefs and
 * affects interstitials only, while consent is held in memory.
 */
#include "platform/sdk/DesktopMobileServices.h"

#include "platform/core/Log.h"
#include "platform/sdk/AdPlaceholderView.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/store/Prefs.h"

namespace platform {

DesktopMobileServices::Settings DesktopMobileServices::FromConfig(const ServicesConfig& c, bool headless) {
    Settings s;
    s.loadDelay = c.GetDouble("mobileServices.desktop.loadDelay", s.loadDelay);
    s.countdownInterstitial = c.GetDouble("mobileServices.desktop.countdown.interstitial", s.countdownInterstitial);
    s.countdownRewarded = c.GetDouble("mobileServices.desktop.countdown.rewarded", s.countdownRewarded);
    // Without a view there is no button to press, so headless ads have to close by themselves
    // whatever the configuration says.
    s.closeWhenDone = headless || c.GetBool("mobileServices.desktop.closeWhenDone", s.closeWhenDone);
    s.showView = !headless;
    return s;
}

DesktopMobileServices::DesktopMobileServices(Settings settings) : settings_(settings) {}

DesktopMobileServices::~DesktopMobileServices() = default;

void DesktopMobileServices::Load(bool rewarded, AdNetwork network, std::string_view placement) {
    if (network == AdNetwork::None || placement.empty()) {
        Log::Warning("mobile services: load asked without a network or placement");
        return;
    }
    // Indexing creates the slot on first use. The same placement name under another network, or as
    // the other ad kind, gets its own slot and its own timer.
    Slot& s = slots_[Key{rewarded, network, std::string(placement)}];
    if (s.ready || s.loading) return;
    s.loading = true;
    s.wait = settings_.loadDelay;
}

bool DesktopMobileServices::Ready(bool rewarded, AdNetwork network, std::string_view placement) const {
    // Uses find rather than indexing, so asking about a placement that was never loaded adds no
    // slot and answers false.
    auto it = slots_.find(Key{rewarded, network, std::string(placement)});
    return it != slots_.end() && it->second.ready;
}

bool DesktopMobileServices::IsInterstitialAdReady(AdNetwork network, std::string_view placement) const {
    // Removing ads hides a loaded interstitial but leaves its slot untouched, so after
    // ResetRemoveAds() it counts as ready again.
    return !IsAdRemoved() && Ready(false, network, placement);
}

bool DesktopMobileServices::IsRewardedAdReady(AdNetwork network, std::string_view placement) const {
    return Ready(true, network, placement);
}

// A refused show is only logged: no event fires, so callers that wait for a completion should
// first ask whether the ad is ready. The slot is used up only after every check has passed.
void DesktopMobileServices::Show(bool rewarded, AdNetwork network, std::string_view placement) {
    std::string where = std::string(AdNetworkName(network)) + "/" + std::string(placement);
    if (!rewarded && IsAdRemoved()) return Log::Info("mobile services: ads are removed; no interstitial at " + where);
    // Covers ads from any backend that uses AdPlaceholder, including DesktopAdMediation, not just
    // those opened here.
    if (AdPlaceholder::Showing()) return Log::Info("mobile services: another ad is on screen; nothing shown at " + where);
    auto it = slots_.find(Key{rewarded, network, std::string(placement)});
    if (it == slots_.end() || !it->second.ready) return Log::Info("mobile services: nothing loaded at " + where);
    it->second.ready = false;

    AdPlaceholder::Options o;
    o.info.adUnitId = placement;
    o.info.format = rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    o.info.networkName = AdNetworkName(network);
    o.info.placement = placement;
    o.rewarded = rewarded;
    o.countdownSeconds = rewarded ? settings_.countdownRewarded : settings_.countdownInterstitial;
    o.closeWhenDone = settings_.closeWhenDone;
    placeholder_ = std::make_unique<AdPlaceholder>(std::move(o));
    // The placement is copied into a std::string because the string_view argument may no longer be
    // valid when the ad closes, long after Show has returned.
    placeholder_->onClosed = [this, rewarded, network, name = std::string(placement)](bool earned) {
        Deliver([this, rewarded, network, name, earned] {
            // An interstitial completes however it was closed. For a rewarded ad, earned decides:
            // true gives rewardedAdCompleted, false gives rewardedAdSkipped.
            if (!rewarded)
                interstitialAdCompleted.Invoke(network, name);
            else if (earned)
                rewardedAdCompleted.Invoke(network, name);
            else
                rewardedAdSkipped.Invoke(network, name);
        });
    };
    Log::Info(std::string("mobile services: showing ") + (rewarded ? "rewarded" : "interstitial") + " at " + where);
    if (settings_.showView) AdPlaceholderView::Open();
}

void DesktopMobileServices::RemoveAds(bool revokeConsents) {
    // Stored in Prefs, so the choice is read back by IsAdRemoved() on every query; consent changes
    // only when the caller asks for it.
    Prefs::SetInt(kAdsRemovedKey, 1);
    if (revokeConsents) consent_ = false;
}

bool DesktopMobileServices::IsAdRemoved() const { return Prefs::GetInt(kAdsRemovedKey, 0) == 1; }

void DesktopMobileServices::ResetRemoveAds() { Prefs::DeleteKey(kAdsRemovedKey); }

void DesktopMobileServices::RequestStoreReview() { Log::Info("mobile services: the store review would open here"); }

void DesktopMobileServices::Tick(double unscaledDt) {
    for (auto& [key, s] : slots_) {
        if (!s.loading) continue;
        s.wait -= unscaledDt;
        // Treats a remainder within rounding error of zero as finished, so the ad is not held back
        // for another frame.
        if (s.wait > 1e-9) continue;
        s.loading = false;
        s.ready = true;
        // The parts of the key are copied out, so the callback does not depend on the slot when it
        // runs.
        Deliver([this, rewarded = std::get<0>(key), network = std::get<1>(key), name = std::get<2>(key)] {
            (rewarded ? rewardedAdLoaded : interstitialAdLoaded).Invoke(network, name);
        });
    }
    if (placeholder_) {
        placeholder_->Tick(unscaledDt);
        // Released only once Tick has returned, because onClosed belongs to the placeholder and
        // must not destroy it while running.
        if (placeholder_->closed()) placeholder_.reset();
    }
}

}  // namespace platform
