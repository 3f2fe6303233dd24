#pragma once
// The game's single entry point to advertising. Two layers: the main layer (the ad-mediation
// SDK's units, or the second ad network's default placements when the remote configuration picks
// that network) and the bottom layer (fallback placements of the second network, used only when
// the main layer has nothing ready).
//
// Every request gets exactly one answer through its callback, delivered on the main thread:
// at once when no ad can show, else when the ad ends. One request of each kind runs at a time; a
// second one while the first is pending is answered at once (rewarded Failed_Play, interstitial
// NoShow) and the first keeps its callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/base/ManagerSingleton.h"
#include "game/data/CommonEnums.h"
#include "game/services/AdTypes.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace platform {
struct AdInfo;
struct AdError;
enum class AdFormat;
enum class AdNetwork;
}  // namespace platform

namespace Pellora {

class AdServerManager : public ManagerSingleton<AdServerManager> {
public:
    using CustomFunction_ADCallBack = std::function<void(RewardResultType)>;
    using CustomFunction_ADCallBack_Interstitial = std::function<void(InterstitialResultType)>;
    using CustomFunction_ADIsShow = std::function<void(bool)>;  // accepted, never invoked
    using ADTYPE = Pellora::ADTYPE;

    struct InterstitialPlacements {
        static constexpr const char* DefaultInterstitial = "DefaultInterstitial";
        static constexpr const char* Interstitial_lit = "Interstitial_lit";
    };
    struct RewardPlacements {
        static constexpr const char* DefaultReward = "DefaultRewardedVideo";
        static constexpr const char* jili_ewai = "jili_ewai";
        static constexpr const char* jili_jiaqiu = "jili_jiaqiu";
        static constexpr const char* jili_qita = "jili_qita";
    };
    struct BottomPlacements_Interstitial {
        static constexpr const char* chaye_bottom_01 = "chaye_bottom_01";
    };
    struct BottomPlacements_Reward {
        static constexpr const char* jili_bottom_01 = "jili_bottom_01";
    };

    AdServerManager();
    ~AdServerManager() override;

    using ManagerSingleton::Init;
    void PreInit() override;
    void Destory() override;

    bool CheckInit() const { return _isWorking; }
    bool IsFirstLoaded() const { return _isFirstLoaded; }
    bool IsOpenBackAd() const { return isOpenBackAd; }
    int BottomMax_Reward() const { return bottomMax_Reward; }
    void SetBottomMax_Reward(int value);

    // Registers the ad handlers and starts the two loading routines; once per process.
    void LoadUniversalAd(bool isLoadedLit);
    platform::Routine LoadMainAd();
    platform::Routine LoadBottomAd();
    void LoadOpenAd();

    bool CheckInterstitialAd(AdNetwork network, const std::string& placement);
    bool CheckRewardAd(AdNetwork network, const std::string& placement);
    int GetBottomRewardAdIndex();
    bool CheckRewardAdReady(const std::string& placement);
    static int GetAdLayer(bool main, bool bottom) { return main ? 0 : bottom ? 1 : -1; }
    bool IsOpenAdAvailable();

    void AdRequest(bool isReady, bool isbaseReady, std::string adType, std::string ad_placement, int adLayer);

    void RemoveAds(bool isForever);
    void ResetRemoveAds();
    void UpdateBottomMax(int max);
    void RateUs();
    // The rate button of the rate panel and the settings: the store's review the first time, the
    // game's store page after.
    static void RateOrOpenStore();

    // The player's privacy choice (the privacy dialog): stored, and passed on to both ad SDKs.
    void SetUserConsent(bool given);

    // ---- showing (results through the callbacks)
    void ShowInterstitialAd_Normal(const std::string& reason, const std::string& placement,
                                   CustomFunction_ADCallBack_Interstitial _cb, CustomFunction_ADIsShow action = {});
    // The callback answers once; Completed comes with the reward, which may be while the ad is
    // still on screen.
    void ShowRewardedAd(const std::string& source, CustomFunction_ADCallBack _cb, const std::string& placement);
    // A rewarded ad covers the screen (shown and not yet closed by the player).
    bool RewardedAdOnScreen() const { return rewardedOnScreen_; }
    // Runs `action` once no rewarded ad is on screen: at once, or when the player closes it.
    void WhenRewardedAdClosed(std::function<void()> action);
    void ShowOpenAd_BackGame(const std::string& reason, std::function<void()> action, bool isForce);
    void GetReward();

    // Subscribable; nothing raises it.
    platform::Event<const std::string&> AdEventHander;

private:
    // Plug-in events (second ad network, either layer).
    void InterstitialAdCompletedHandler(platform::AdNetwork network, const std::string& placement);
    void RewardedAdCompletedHandler(platform::AdNetwork network, const std::string& placement);
    void RewardedAdSkippedHandler(platform::AdNetwork network, const std::string& placement);
    // Ad-mediation SDK events.
    void OnSdkInitialized();
    void OnInterstitialHidden(const platform::AdInfo& info);
    void OnInterstitialDisplayFailed(const platform::AdInfo& info);
    void OnRewardedReceived(const platform::AdInfo& info);
    void OnRewardedHidden(const platform::AdInfo& info);
    void OnRewardedDisplayFailed(const platform::AdInfo& info);
    void OnOpenAdHidden(const platform::AdInfo& info);
    void OnOpenAdDisplayFailed(const platform::AdInfo& info);
    void OnOpenAdLoaded();
    void OnMainUnitLoadFailed(platform::AdFormat format, const std::string& adUnitId);
    void ApplyConsent(bool given);

    void ShowInterstitialNow(int layer, const std::string& placement);
    void ShowRewardedNow(int layer, const std::string& placement);
    // The rewarded ad has left the screen: what waited for that runs now.
    void RewardedAdClosed();
    // The overlay, then `continuation`; `abandoned` instead when the overlay goes with its scene.
    void OpenAdLoading(std::function<void()> continuation, std::function<void()> abandoned);
    void EndAd();
    void RestartCooldown();
    void AnswerInterstitial(InterstitialResultType result);
    void AnswerReward(RewardResultType result);
    void RunOpenAdAction();
    void DebugLine(const std::string& text);
    void ReloadPlugin(platform::AdNetwork network, const std::string& placement, bool rewarded);

    std::string InterstitialUnit(const std::string& placement) const;
    platform::AdNetwork PluginNetwork(AdNetwork network) const;

    // Adds a handler that Destory removes again.
    template <class E, class F>
    int Listen(E& event, F fn);

    AdNetwork SDKNetwork_curMain = AdNetwork::AppLovin;
    const AdNetwork SDKNetwork_Bottom = AdNetwork::AdMob;
    bool _isWorking = false;
    bool _isFirstLoaded = false;
    CustomFunction_ADCallBack callBackFunc;
    CustomFunction_ADCallBack_Interstitial callBackFunc_Interstitial;
    std::function<void()> callBackFunc_OpenAd;
    std::string curSource;
    bool isOpenBackAd = true;
    bool isOpendLitAd = false;
    bool isRewardSkip = false;
    bool rewardedOnScreen_ = false;                   // from the show to the player's close
    std::vector<std::function<void()>> afterClose_;  // what waits for that close
    int bottomMax_Reward = 1;
    std::vector<std::string> curBottomRewardNames{BottomPlacements_Reward::jili_bottom_01};
    bool openFirst = false;

    // Ad units and the SDK key from services.json.
    std::string sdkKey_, openUnit_, interstitialUnit_, interstitialLitUnit_, rewardedUnit_;
    // Handlers that Destory removes; the revenue and app-open ones stay.
    std::vector<std::function<void()>> unregister_;
    // Cleared when this manager dies: SDK handlers and routines check it before touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Pellora
