/*
 * Plays an ad network from a script, logging the calls that act on it and keeping the state of
 * each ad unit in units_. A unit goes from loading to ready through LoadAd and FinishLoad, and
 * from ready to showing to hidden through ShowAd and FinishShow. A Pending outcome stops it
 * halfway until the test calls FinishLoad or FinishShow itself. Events go out through Deliver
 * rather than straight from the call. The scripting setters leave no entry in the log.
 */
#include "platform/sdk/TestAdMediation.h"

#include "platform/core/Log.h"

namespace platform {

void TestAdMediation::Record(std::string method, std::string name, SdkProperties props) {
    log_.Add(SdkCall{"Ads", std::move(method), std::move(name), std::move(props), {}});
}

// Creates the unit on first use. References into a std::map stay valid when other units are added,
// so callers may hold on to the result.
TestAdMediation::Unit& TestAdMediation::At(std::string_view adUnitId) {
    auto it = units_.find(adUnitId);
    if (it == units_.end()) it = units_.emplace(std::string(adUnitId), Unit{}).first;
    return it->second;
}

// Built by value, so an event already waiting keeps the network name, revenue and placement of the
// moment it was made.
AdInfo TestAdMediation::Info(const Unit& u, std::string_view adUnitId) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = u.format;
    info.networkName = networkName_;
    info.placement = u.placement;
    info.revenue = revenue_;
    return info;
}

void TestAdMediation::SetAdInfo(std::string networkName, double revenue) {
    networkName_ = std::move(networkName);
    revenue_ = revenue;
}

void TestAdMediation::SetHasUserConsent(bool consent) {
    consent_ = consent;
    Record("SetHasUserConsent", "", {{"consent", consent}});
}

void TestAdMediation::SetSdkKey(std::string_view key) {
    sdkKey_ = key;
    Record("SetSdkKey", sdkKey_);
}

void TestAdMediation::SetUserId(std::string_view userId) {
    userId_ = userId;
    Record("SetUserId", userId_);
}

void TestAdMediation::Initialize() {
    Record("Initialize");
    // Repeated calls are logged, but only the first one starts anything.
    if (initStarted_) return;
    initStarted_ = true;
    if (initAtOnce_) CompleteInitialize();
}

void TestAdMediation::CompleteInitialize() {
    Deliver([this] {
        // Tested at delivery, so two CompleteInitialize calls made before it still raise the event
        // once. The flag is set first, so handlers already see IsInitialized() as true.
        if (initialized_) return;
        initialized_ = true;
        initialized().Invoke();
    });
}

void TestAdMediation::SetLoadOutcome(AdLoadOutcome outcome, int errorCode) { defaultLoad_ = {outcome, errorCode}; }

void TestAdMediation::QueueLoadOutcome(std::string_view adUnitId, AdLoadOutcome outcome, int errorCode) {
    At(adUnitId).loads.push_back({outcome, errorCode});
}

void TestAdMediation::QueueShowOutcome(std::string_view adUnitId, AdShowOutcome outcome) {
    At(adUnitId).shows.push_back(outcome);
}

void TestAdMediation::SetReady(AdFormat format, std::string_view adUnitId, bool ready) {
    Unit& u = At(adUnitId);
    u.format = format;
    u.ready = ready;
    // Ends a load still in progress: a FinishLoad delivered later finds `loading` false and raises
    // no event.
    u.loading = false;
}

void TestAdMediation::LoadAd(AdFormat format, std::string_view adUnitId) {
    Record("LoadAd", std::string(adUnitId), {{"format", AdFormatName(format)}});
    Unit& u = At(adUnitId);
    u.format = format;
    // A load for a unit that is ready or loading is logged, but uses up no queued outcome and
    // raises no event.
    if (u.ready || u.loading) return;
    Scripted s = defaultLoad_;
    // With one Failed queued and Loaded as the default, the first load fails and the next
    // succeeds.
    if (!u.loads.empty()) {
        s = u.loads.front();
        u.loads.pop_front();
    }
    // Must be set before FinishLoad, whose delivered part ignores units that are not loading.
    u.loading = true;
    if (s.outcome != AdLoadOutcome::Pending) FinishLoad(adUnitId, s.outcome == AdLoadOutcome::Loaded, s.errorCode);
}

void TestAdMediation::FinishLoad(std::string_view adUnitId, bool loaded, int errorCode) {
    // The id is copied because the caller's view may be gone by delivery. The unit becomes ready
    // only then, not when LoadAd returns.
    Deliver([this, id = std::string(adUnitId), loaded, errorCode] {
        Unit& u = At(id);
        if (!u.loading) return;
        // State changes before the event, so a handler can call ShowAd or LoadAd at once.
        u.loading = false;
        u.ready = loaded;
        if (loaded)
            Events(u.format).loaded.Invoke(Info(u, id));
        else
            Events(u.format).loadFailed.Invoke(id, AdError{errorCode, "scripted load failure"});
    });
}

// Readiness goes by ad unit id alone. Using find keeps a query from creating a unit.
bool TestAdMediation::IsAdReady(AdFormat, std::string_view adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.ready;
}

void TestAdMediation::ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement) {
    Record("ShowAd", std::string(adUnitId), {{"format", AdFormatName(format)}, {"placement", std::string(placement)}});
    Unit& u = At(adUnitId);
    u.format = format;
    u.placement = placement;
    AdInfo info = Info(u, adUnitId);
    // This exit comes before the show queue is read, so the scripted outcome waits for the next
    // show.
    if (!u.ready) {
        Deliver([this, info] { Events(info.format).displayFailed.Invoke(info, AdError{AdError::NotReady, "no ad loaded"}); });
        return;
    }
    // The ad is used up even when its display then fails; another load is needed before the next
    // show.
    u.ready = false;
    AdShowOutcome outcome = defaultShow_;
    if (!u.shows.empty()) {
        outcome = u.shows.front();
        u.shows.pop_front();
    }
    if (outcome == AdShowOutcome::DisplayFailed) {
        Deliver([this, info] { Events(info.format).displayFailed.Invoke(info, AdError{AdError::Unspecified, "scripted display failure"}); });
        return;
    }
    u.showing = true;
    u.rewarded = false;
    // Handed over before FinishShow adds its own events, so displayed and revenue are queued ahead
    // of reward and hidden.
    Deliver([this, info] {
        Events(info.format).displayed.Invoke(info);
        Events(info.format).revenuePaid.Invoke(info);
    });
    if (outcome != AdShowOutcome::Pending) FinishShow(adUnitId, outcome == AdShowOutcome::Completed);
}

void TestAdMediation::FinishShow(std::string_view adUnitId, bool rewardEarned) {
    Unit& u = At(adUnitId);
    if (!u.showing) {
        Log::Warning("test ads: FinishShow on " + std::string(adUnitId) + ", which is not showing");
        return;
    }
    u.showing = false;
    // After EarnReward, FinishShow(id, true) raises only hidden, so the reward is not paid twice.
    if (u.rewarded) rewardEarned = false;  // delivered already
    u.rewarded = false;
    Deliver([this, info = Info(u, adUnitId), rewardEarned] {
        // Other formats ignore `rewardEarned`.
        if (rewardEarned && info.format == AdFormat::Rewarded)
            Events(info.format).rewardReceived.Invoke(info, AdReward{"reward", 1});
        Events(info.format).hidden.Invoke(info);
    });
}

void TestAdMediation::EarnReward(std::string_view adUnitId) {
    Unit& u = At(adUnitId);
    if (!u.showing || u.format != AdFormat::Rewarded || u.rewarded) {
        Log::Warning("test ads: EarnReward on " + std::string(adUnitId) + ", which shows no rewarded ad to earn");
        return;
    }
    // Set at once, while the event waits for delivery, so a second EarnReward in the same frame is
    // refused.
    u.rewarded = true;
    Deliver([this, info = Info(u, adUnitId)] { Events(info.format).rewardReceived.Invoke(info, AdReward{"reward", 1}); });
}

}  // namespace platform
