/*
 * Lets a test script a mobile ad plug-in and watch what the program asks of it. The public
 * interstitial and rewarded functions are thin pairs over shared private ones, told apart by a
 * leading bool that is also the first part of Key. A test sets readiness and outcomes first, lets
 * the program load and show, and calls FinishShow for shows left Pending. The initialization
 * settings only feed their queries; loading and showing do not look at them.
 */
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdk/MobileServices.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

// Completed / Skipped answer at the next frame; Pending waits for FinishShow. Interstitials only
// complete (Skipped counts as Completed for them, as the plug-in has no skip event there).
enum class PluginAdOutcome { Completed, Skipped, Pending };

// Scriptable plug-in for tests: calls recorded as "MobileServices" calls (queries are not).
class TestMobileServices : public MobileServices {
public:
    // The log is held by reference and must outlive this object.
    explicit TestMobileServices(SdkCallLog& log) : log_(log) {}

    void SetAdvertisingInitialized(bool initialized) { advertisingInitialized_ = initialized; }
    void SetClientInitialized(AdNetwork network, bool initialized);
    // Read when a load is called. With false, a test can still make a placement ready through the
    // two setters below.
    void SetLoadSucceeds(bool succeeds) { loadSucceeds_ = succeeds; }  // false: loads never make a placement ready
    void SetInterstitialReady(AdNetwork network, std::string_view placement, bool ready) { SetReady(false, network, placement, ready); }
    void SetRewardedReady(AdNetwork network, std::string_view placement, bool ready) { SetReady(true, network, placement, ready); }
    void SetShowOutcome(PluginAdOutcome outcome) { defaultShow_ = outcome; }
    // Queued outcomes are used up in order, one for each show that takes place; after that the
    // default applies again.
    void QueueShowOutcome(std::string_view placement, PluginAdOutcome outcome);
    // `completed` chooses between the completed and skipped events of a rewarded ad; an
    // interstitial ignores it.
    void FinishShow(AdNetwork network, std::string_view placement, bool completed);

    bool IsAdvertisingInitialized() const override { return advertisingInitialized_; }
    bool IsClientInitialized(AdNetwork network) const override;
    void GrantDataPrivacyConsent() override;
    void RevokeDataPrivacyConsent() override;
    bool HasDataPrivacyConsent() const override { return consent_; }
    void LoadInterstitialAd(AdNetwork network, std::string_view placement) override { Load(false, network, placement); }
    bool IsInterstitialAdReady(AdNetwork network, std::string_view placement) const override;
    void ShowInterstitialAd(AdNetwork network, std::string_view placement) override { Show(false, network, placement); }
    void LoadRewardedAd(AdNetwork network, std::string_view placement) override { Load(true, network, placement); }
    bool IsRewardedAdReady(AdNetwork network, std::string_view placement) const override;
    void ShowRewardedAd(AdNetwork network, std::string_view placement) override { Show(true, network, placement); }
    void RemoveAds(bool revokeConsents) override;
    bool IsAdRemoved() const override { return adsRemoved_; }
    void ResetRemoveAds() override;
    void RequestStoreReview() override;

private:
    using Key = std::tuple<bool, AdNetwork, std::string>;  // rewarded, network, placement
    void SetReady(bool rewarded, AdNetwork network, std::string_view placement, bool ready);
    void Load(bool rewarded, AdNetwork network, std::string_view placement);
    void Show(bool rewarded, AdNetwork network, std::string_view placement);
    void Record(std::string method, std::string name = "", SdkProperties props = {});

    SdkCallLog& log_;
    bool advertisingInitialized_ = true;
    // Holds only the networks a test has set; IsClientInitialized supplies the answer for the
    // others.
    std::map<AdNetwork, bool> clients_;
    bool loadSucceeds_ = true;
    bool consent_ = false;
    bool adsRemoved_ = false;
    PluginAdOutcome defaultShow_ = PluginAdOutcome::Completed;
    // A key leaves when its ad is shown, so each show needs a new load or setter call.
    std::set<Key> ready_;
    // Entries last only while a show is Pending; with other outcomes Show removes them again
    // before it returns.
    std::map<Key, bool> showing_;  // value: rewarded
    // std::less<> allows lookup by string_view. A used-up queue stays in the map, so finding one
    // does not mean it holds an outcome.
    std::map<std::string, std::deque<PluginAdOutcome>, std::less<>> queued_;
};

}  // namespace platform
