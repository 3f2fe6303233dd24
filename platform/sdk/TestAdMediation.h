#pragma once
#include <deque>
#include <map>
#include <string>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

enum class AdLoadOutcome { Loaded, Failed, Pending };
// Completed: displayed, revenue paid, (rewarded: reward received), hidden.
// Skipped: the same without the reward. DisplayFailed: display failed only.
// Pending: displayed and revenue paid; FinishShow ends it.
enum class AdShowOutcome { Completed, Skipped, DisplayFailed, Pending };

// Scriptable ad mediation for tests. Every call is recorded as an "Ads" call (queries are not).
// Outcomes come from a queue per ad unit, else from the default; their events are delivered
// once, on the main thread, at the next frame.
class TestAdMediation : public AdMediation {
public:
    explicit TestAdMediation(SdkCallLog& log) : log_(log) {}

    void SetInitializeAtOnce(bool atOnce) { initAtOnce_ = atOnce; }  // false: wait for CompleteInitialize
    void CompleteInitialize();
    void SetLoadOutcome(AdLoadOutcome outcome, int errorCode = AdError::NoFill);
    void QueueLoadOutcome(std::string_view adUnitId, AdLoadOutcome outcome, int errorCode = AdError::NoFill);
    void FinishLoad(std::string_view adUnitId, bool loaded, int errorCode = AdError::NoFill);
    void SetShowOutcome(AdShowOutcome outcome) { defaultShow_ = outcome; }
    void QueueShowOutcome(std::string_view adUnitId, AdShowOutcome outcome);
    void FinishShow(std::string_view adUnitId, bool rewardEarned);
    // The reward of a showing rewarded ad, which stays on screen until FinishShow closes it.
    void EarnReward(std::string_view adUnitId);
    void SetReady(AdFormat format, std::string_view adUnitId, bool ready);  // at once, no event
    void SetAdInfo(std::string networkName, double revenue);

    void SetHasUserConsent(bool consent) override;
    bool HasUserConsent() const override { return consent_; }
    void SetSdkKey(std::string_view key) override;
    void SetUserId(std::string_view userId) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(AdFormat format, std::string_view adUnitId) override;
    bool IsAdReady(AdFormat format, std::string_view adUnitId) const override;
    void ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement = "") override;

    const std::string& sdkKey() const { return sdkKey_; }
    const std::string& userId() const { return userId_; }

private:
    struct Scripted {
        AdLoadOutcome outcome;
        int errorCode;
    };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool ready = false;
        bool loading = false;
        bool showing = false;
        bool rewarded = false;  // the showing ad's reward has been delivered
        std::string placement;
        std::deque<Scripted> loads;
        std::deque<AdShowOutcome> shows;
    };
    Unit& At(std::string_view adUnitId);
    AdInfo Info(const Unit& u, std::string_view adUnitId) const;
    void Record(std::string method, std::string name = "", SdkProperties props = {});

    SdkCallLog& log_;
    bool initAtOnce_ = true;
    bool initStarted_ = false;
    bool initialized_ = false;
    bool consent_ = false;
    std::string sdkKey_;
    std::string userId_;
    std::string networkName_ = "TestNetwork";
    double revenue_ = 0.01;
    Scripted defaultLoad_{AdLoadOutcome::Loaded, AdError::NoFill};
    AdShowOutcome defaultShow_ = AdShowOutcome::Completed;
    std::map<std::string, Unit, std::less<>> units_;
};

}  // namespace platform
