/*
 * Acts out a mobile ad plug-in over three pieces of state: ready_, showing_ and a queue of
 * scripted outcomes. Load puts a key into ready_ when its event is delivered, Show moves the key
 * on to showing_, and FinishShow takes it out and raises one closing event. Consent and ad removal
 * are plain flags that change at once. Calls are logged before their conditions are tested, so
 * refused loads and shows appear in the log too.
 */
#include "platform/sdk/TestMobileServices.h"

#include "platform/core/Log.h"

namespace platform {

void TestMobileServices::Record(std::string method, std::string name, SdkProperties props) {
    log_.Add(SdkCall{"MobileServices", std::move(method), std::move(name), std::move(props), {}});
}

void TestMobileServices::SetClientInitialized(AdNetwork network, bool initialized) { clients_[network] = initialized; }

bool TestMobileServices::IsClientInitialized(AdNetwork network) const {
    auto it = clients_.find(network);
    // A network nobody has set counts as initialized, except None; a value from
    // SetClientInitialized wins for any network.
    return it != clients_.end() ? it->second : network != AdNetwork::None;
}

void TestMobileServices::GrantDataPrivacyConsent() {
    consent_ = true;
    Record("GrantDataPrivacyConsent");
}

void TestMobileServices::RevokeDataPrivacyConsent() {
    consent_ = false;
    Record("RevokeDataPrivacyConsent");
}

// Changes readiness at once and, unlike Load, raises no event.
void TestMobileServices::SetReady(bool rewarded, AdNetwork network, std::string_view placement, bool ready) {
    Key k{rewarded, network, std::string(placement)};
    if (ready)
        ready_.insert(k);
    else
        ready_.erase(k);
}

bool TestMobileServices::IsInterstitialAdReady(AdNetwork network, std::string_view placement) const {
    // Removing ads masks interstitials without touching ready_, so ResetRemoveAds brings a ready
    // one back. Rewarded ads are not affected.
    return !adsRemoved_ && ready_.count(Key{false, network, std::string(placement)});
}

bool TestMobileServices::IsRewardedAdReady(AdNetwork network, std::string_view placement) const {
    return ready_.count(Key{true, network, std::string(placement)}) > 0;
}

// The queue goes by placement name alone, so both ad kinds and all networks using that name draw
// from it in turn.
void TestMobileServices::QueueShowOutcome(std::string_view placement, PluginAdOutcome outcome) {
    auto it = queued_.find(placement);
    if (it == queued_.end()) it = queued_.emplace(std::string(placement), std::deque<PluginAdOutcome>{}).first;
    it->second.push_back(outcome);
}

void TestMobileServices::Load(bool rewarded, AdNetwork network, std::string_view placement) {
    Record(rewarded ? "LoadRewardedAd" : "LoadInterstitialAd", std::string(placement), {{"network", AdNetworkName(network)}});
    // A load set to fail is silent: only the log shows it.
    if (!loadSucceeds_) return;
    Key k{rewarded, network, std::string(placement)};
    if (ready_.count(k)) return;
    Deliver([this, k] {
        // Inserted before the event, so a handler can show the ad straight away.
        ready_.insert(k);
        (std::get<0>(k) ? rewardedAdLoaded : interstitialAdLoaded).Invoke(std::get<1>(k), std::get<2>(k));
    });
}

void TestMobileServices::Show(bool rewarded, AdNetwork network, std::string_view placement) {
    Record(rewarded ? "ShowRewardedAd" : "ShowInterstitialAd", std::string(placement), {{"network", AdNetworkName(network)}});
    Key k{rewarded, network, std::string(placement)};
    // Leaving here keeps the queued outcome for the next show that really happens.
    if ((!rewarded && adsRemoved_) || !ready_.count(k)) return;  // the plug-in shows nothing and says nothing
    ready_.erase(k);
    PluginAdOutcome outcome = defaultShow_;
    if (auto it = queued_.find(placement); it != queued_.end() && !it->second.empty()) {
        outcome = it->second.front();
        it->second.pop_front();
    }
    // FinishShow looks the ad up here, so the entry must exist before the call below.
    showing_[k] = rewarded;
    if (outcome != PluginAdOutcome::Pending) FinishShow(network, placement, outcome == PluginAdOutcome::Completed);
}

void TestMobileServices::FinishShow(AdNetwork network, std::string_view placement, bool completed) {
    // The caller does not name the ad kind, so a rewarded ad is looked for first. With both kinds
    // pending on one network and placement, the first call closes the rewarded ad and the second
    // the interstitial.
    auto it = showing_.find(Key{true, network, std::string(placement)});
    if (it == showing_.end()) it = showing_.find(Key{false, network, std::string(placement)});
    if (it == showing_.end()) {
        Log::Warning("test mobile services: FinishShow on " + std::string(placement) + ", which is not showing");
        return;
    }
    // Read before the erase, which invalidates the iterator.
    bool rewarded = it->second;
    showing_.erase(it);
    Deliver([this, rewarded, network, name = std::string(placement), completed] {
        if (!rewarded)
            interstitialAdCompleted.Invoke(network, name);
        else if (completed)
            rewardedAdCompleted.Invoke(network, name);
        else
            rewardedAdSkipped.Invoke(network, name);
    });
}

void TestMobileServices::RemoveAds(bool revokeConsents) {
    adsRemoved_ = true;
    // Consent is only ever cleared here; passing false leaves it as it was.
    if (revokeConsents) consent_ = false;
    Record("RemoveAds", "", {{"revokeConsents", revokeConsents}});
}

void TestMobileServices::ResetRemoveAds() {
    adsRemoved_ = false;
    Record("ResetRemoveAds");
}

void TestMobileServices::RequestStoreReview() { Record("RequestStoreReview"); }

}  // namespace platform
