// Start-up, loading, retries and readiness of the ad service; showing and results are in
// AdServerShow.cpp.
#include "game/services/AdServerManager.h"

#include <exception>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AdNetworkEnumMapper.h"
#include "game/framework/BaseUIPanel.h"
#include "game/services/AdConsent.h"
#include "game/services/AdNetworkNames.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/DebugPanelPort.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/MobileServices.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {
using platform::AdFormat;
using platform::Format;
using platform::Log;
using platform::Sdk;

namespace {
// The asset level of a zone level comes from the zone's level list, which the event-zone data
// holds; until that record is reachable from here the zone's own level number stands in.
int ZoneTrueLevel(int level) { return level; }
}  // namespace

// Adds the handler with alive_ as its guard and records the matching removal. That removal keeps a
// reference to the event, so the event must still exist when Destory runs the list.
template <class E, class F>
int AdServerManager::Listen(E& event, F fn) {
    int id = event.Add(std::move(fn), alive_);
    unregister_.push_back([&event, id] { event.Remove(id); });
    return id;
}

// Only reads the configuration; handlers and the SDK start wait for PreInit.
AdServerManager::AdServerManager() {
    const platform::ServicesConfig& config = Sdk::Config();
    sdkKey_ = config.GetString("ads.sdkKey");
    openUnit_ = config.GetString("ads.units.appOpen");
    interstitialUnit_ = config.GetString("ads.units.interstitial");
    interstitialLitUnit_ = config.GetString("ads.units.interstitialLit");
    rewardedUnit_ = config.GetString("ads.units.rewarded");
}

AdServerManager::~AdServerManager() { *alive_ = false; }

platform::AdNetwork AdServerManager::PluginNetwork(AdNetwork network) const {
    return AdNetworkEnumMapper::ConvertByName<platform::AdNetwork>(network);
}

// Any placement other than Interstitial_lit, even an empty one, maps to the ordinary unit.
std::string AdServerManager::InterstitialUnit(const std::string& placement) const {
    return placement == InterstitialPlacements::Interstitial_lit ? interstitialLitUnit_ : interstitialUnit_;
}

// Passes the consent on and registers the handlers before Initialize, so the SDK starts with the
// player's choice and an event raised during start-up finds its handler. The load chain begins
// here: SDK initialized, app-open ad requested, app-open ad loaded, then LoadUniversalAd for the
// other formats.
void AdServerManager::PreInit() {
    Log::Info("AdServerManager Begin Init...");
    SDKNetwork_curMain = Common::MainAdNetwork;

    // The player's own choice, "not given" until the privacy dialog records one.
    ApplyConsent(AdConsent::IsGiven());

    platform::MobileServices& mobile = Sdk::Mobile();
    Listen(mobile.rewardedAdCompleted, [this](platform::AdNetwork n, const std::string& p) {
        RewardedAdCompletedHandler(n, p);
    });
    Listen(mobile.rewardedAdSkipped, [this](platform::AdNetwork n, const std::string& p) {
        RewardedAdSkippedHandler(n, p);
    });
    Listen(mobile.interstitialAdCompleted,
                                                    [this](platform::AdNetwork n, const std::string& p) {
                                                        InterstitialAdCompletedHandler(n, p);
                                                    });

    // A cloud save that makes the player ad-free reaches the ad layer through this event, since
    // the player data may not call services.
    Listen(PlayerDataManager::AdsRemovedForGood(), [this] { RemoveAds(true); });

    platform::AdMediation& ads = Sdk::Ads();
    // A manager made again after a release finds the SDK started already.
    if (ads.IsInitialized()) OnSdkInitialized();
    else ads.initialized().Add([this] { OnSdkInitialized(); }, alive_);
    ads.SetSdkKey(sdkKey_);
    ads.SetUserId(AnalyticsServerManager::Instance()->GetDistinctId());
    ads.Initialize();

    // Until this is set the interstitial and rewarded checks answer false, and SetBottomMax_Reward
    // leaves the placement list alone.
    _isWorking = true;
    Log::Info("通用广告系统启用");
}

void AdServerManager::SetUserConsent(bool given) {
    // Stored as well as applied, because PreInit reads the stored value at the next start.
    AdConsent::Set(given);
    ApplyConsent(given);
}

void AdServerManager::ApplyConsent(bool given) {
    Sdk::Ads().SetHasUserConsent(given);
    if (given) Sdk::Mobile().GrantDataPrivacyConsent();
    else Sdk::Mobile().RevokeDataPrivacyConsent();
}

void AdServerManager::Destory() {
    // The removals run while the manager still exists, before the base class takes over. Handlers
    // added straight to an event are not in this list and depend on alive_ instead.
    for (auto& remove : unregister_) remove();
    unregister_.clear();
    ManagerSingleton::Destory();
}

// The handlers go on before LoadOpenAd, so the first loaded event reaches OnOpenAdLoaded, which
// starts the loading of the other formats.
void AdServerManager::OnSdkInitialized() {
    platform::AdEvents& open = Sdk::Ads().Events(AdFormat::AppOpen);
    // The app-open and revenue handlers stay registered for the life of the process.
    open.hidden.Add([this](const platform::AdInfo& i) { OnOpenAdHidden(i); }, alive_);
    open.displayFailed.Add([this](const platform::AdInfo& i, const platform::AdError&) { OnOpenAdDisplayFailed(i); }, alive_);
    open.loaded.Add([this](const platform::AdInfo&) { OnOpenAdLoaded(); }, alive_);
    open.revenuePaid.Add([](const platform::AdInfo& i) { AnalyticsServerManager::Instance()->TrackAdImpression(i); },
                         alive_);
    LoadOpenAd();
}

void AdServerManager::LoadOpenAd() {
    // No request is made for an ad-free player, nor while an app-open ad is already waiting to be
    // shown.
    if (PlayerDataManager::Instance()->IsRemoveAdsPlayer() || IsOpenAdAvailable()) return;
    Sdk::Ads().LoadAd(AdFormat::AppOpen, openUnit_);
}

void AdServerManager::OnOpenAdLoaded() {
    // App-open ads load again later; only the first load may start the other formats.
    if (openFirst) return;
    openFirst = true;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // The limit is inclusive: with a setting of 12, level 12 asks for the lit unit first and level
    // 13 does not. Text that is not a number counts as -1, which keeps ordinary levels out.
    LoadUniversalAd(pd->CurSelectLevel() <= platform::ParseIntOr(pd->LitAdShowLevel(), -1));
}

void AdServerManager::LoadUniversalAd(bool isLoadedLit) {
    // The flag goes up before anything is registered, so a second call returns here and no event
    // gets its handler twice.
    if (_isFirstLoaded) return;
    isOpendLitAd = isLoadedLit;
    _isFirstLoaded = true;

    using Net = platform::AdNetwork;
    using Str = const std::string&;
    platform::MobileServices& mobile = Sdk::Mobile();
    // The loaded handlers do nothing, since the Check methods ask the SDKs for readiness each time
    // instead of keeping a state here.
    Listen(mobile.interstitialAdLoaded, [](Net, Str) {});
    Listen(mobile.rewardedAdLoaded, [](Net, Str) {});

    platform::AdMediation& ads = Sdk::Ads();
    platform::AdEvents& inter = ads.Events(AdFormat::Interstitial);
    Listen(inter.loaded, [](const platform::AdInfo&) {});
    Listen(inter.hidden, [this](const platform::AdInfo& i) { OnInterstitialHidden(i); });
    Listen(inter.loadFailed, [this](Str unit, const platform::AdError&) {
        OnMainUnitLoadFailed(AdFormat::Interstitial, unit);
    });
    Listen(
        inter.displayFailed, [this](const platform::AdInfo& i, const platform::AdError&) { OnInterstitialDisplayFailed(i); });
    inter.revenuePaid.Add([](const platform::AdInfo& i) { AnalyticsServerManager::Instance()->TrackAdImpression(i); },
                          alive_);

    platform::AdEvents& reward = ads.Events(AdFormat::Rewarded);
    Listen(reward.loaded, [](const platform::AdInfo&) {});
    Listen(reward.hidden, [this](const platform::AdInfo& i) { OnRewardedHidden(i); });
    Listen(
        reward.rewardReceived, [this](const platform::AdInfo& i, const platform::AdReward&) { OnRewardedReceived(i); });
    Listen(reward.loadFailed, [this](Str unit, const platform::AdError&) {
        OnMainUnitLoadFailed(AdFormat::Rewarded, unit);
    });
    Listen(
        reward.displayFailed, [this](const platform::AdInfo& i, const platform::AdError&) { OnRewardedDisplayFailed(i); });
    reward.revenuePaid.Add([](const platform::AdInfo& i) { AnalyticsServerManager::Instance()->TrackAdImpression(i); },
                           alive_);

    Log::Info("开始预加载通用广告");
    // Does for a player who is ad-free already what the AdsRemovedForGood handler does for one who
    // becomes so during play.
    if (PlayerDataManager::Instance()->IsRemoveAdsPlayer()) {
        Log::Info("永久移除广告-付费玩家");
        RemoveAds(true);
    }
    BaseUIPanel* host = BaseUIPanel::Instance();
    host->StartCoroutine(LoadMainAd());
    host->StartCoroutine(LoadBottomAd());
}

platform::Routine AdServerManager::LoadMainAd() {
    // The routine runs on the panel host and can outlive the manager. Its own copy of the pointer
    // keeps the flag readable, and the flag must be tested after each wait before a member is
    // used.
    std::shared_ptr<bool> alive = alive_;
    co_await platform::WaitForSeconds(1);
    while (*alive && !Sdk::Mobile().IsAdvertisingInitialized()) co_await platform::WaitForSeconds(1);
    if (!*alive) co_return;
    // The mediation loads are spread out. At the earliest the rewarded ad is requested after 1.1 s
    // and an interstitial 5 s later, at 6.1 s. With isOpendLitAd set, that one is the lit unit and
    // the ordinary unit follows 300 s after it, at 306.1 s.
    if (SDKNetwork_curMain == AdNetwork::AppLovin) {
        while (*alive && !Sdk::Ads().IsInitialized()) co_await platform::WaitForSeconds(1);
        co_await platform::WaitForSeconds(0.1f);
        if (!*alive) co_return;
        // Requested for ad-free players too; only the interstitials below depend on that status.
        Sdk::Ads().LoadAd(AdFormat::Rewarded, rewardedUnit_);
        co_await platform::WaitForSeconds(5);
        if (!*alive) co_return;
        if (isOpendLitAd) {
            // Read after the wait, so a player who became ad-free during those 5 s is covered.
            if (PlayerDataManager::Instance()->IsRemoveAdsPlayer()) co_return;
            Sdk::Ads().LoadAd(AdFormat::Interstitial, interstitialLitUnit_);
            co_await platform::WaitForSeconds(300);
            if (!*alive) co_return;
            Sdk::Ads().LoadAd(AdFormat::Interstitial, interstitialUnit_);
            co_return;
        }
        if (!PlayerDataManager::Instance()->IsRemoveAdsPlayer()) Sdk::Ads().LoadAd(AdFormat::Interstitial, interstitialUnit_);
        co_return;
    }
    // Reached only when the main layer is not AppLovin. The converted value is a local, so the
    // loop below does not need the manager.
    platform::AdNetwork main = PluginNetwork(SDKNetwork_curMain);
    for (;;) {
        // Readiness is read before the wait, so a client found ready still gets one more second
        // before its first load.
        bool ready = Sdk::Mobile().IsClientInitialized(main);
        co_await platform::WaitForSeconds(1);
        if (!*alive) co_return;
        if (ready) break;
    }
    if (!PlayerDataManager::Instance()->IsRemoveAdsPlayer())
        Sdk::Mobile().LoadInterstitialAd(main, InterstitialPlacements::DefaultInterstitial);
    // The rewarded request follows 3 s after the interstitial one, and is made for ad-free players
    // as well.
    co_await platform::WaitForSeconds(3);
    if (!*alive) co_return;
    Sdk::Mobile().LoadRewardedAd(main, RewardPlacements::DefaultReward);
}

// Runs at the first loading and again from UpdateBottomMax, so each placement is checked and a
// ready ad is not requested again. At the earliest the interstitial is requested after 3.1 s and
// the first rewarded placement after 38.1 s, which is 30 s plus its own 5 s later.
platform::Routine AdServerManager::LoadBottomAd() {
    std::shared_ptr<bool> alive = alive_;
    platform::AdNetwork bottom = PluginNetwork(SDKNetwork_Bottom);
    co_await platform::WaitForSeconds(3);
    while (*alive && !Sdk::Mobile().IsAdvertisingInitialized()) co_await platform::WaitForSeconds(1);
    while (*alive && !Sdk::Mobile().IsClientInitialized(bottom)) co_await platform::WaitForSeconds(1);
    co_await platform::WaitForSeconds(0.1f);
    if (!*alive) co_return;
    // Loaded even for an ad-free player: the plug-in's remove-ads switch keeps it from showing.
    if (!Sdk::Mobile().IsInterstitialAdReady(bottom, BottomPlacements_Interstitial::chaye_bottom_01))
        Sdk::Mobile().LoadInterstitialAd(bottom, BottomPlacements_Interstitial::chaye_bottom_01);
    co_await platform::WaitForSeconds(30);
    if (!*alive) co_return;
    // A copy: UpdateBottomMax may change the list while this waits.
    std::vector<std::string> names = curBottomRewardNames;
    for (const std::string& name : names) {
        if (Sdk::Mobile().IsRewardedAdReady(bottom, name)) continue;
        co_await platform::WaitForSeconds(5);
        if (!*alive) co_return;
        Sdk::Mobile().LoadRewardedAd(bottom, name);
    }
}

void AdServerManager::OnMainUnitLoadFailed(AdFormat format, const std::string& adUnitId) {
    // Untagged on purpose: a unit that keeps failing is retried every 5 s for as long as it fails.
    KestUtils::Instance()->DoBeforeTime_Once(5.0f, [alive = std::weak_ptr<bool>(alive_), format, adUnitId] {
        // The timer holds only a weak reference. The lock can still succeed after the manager has
        // gone, while a loading routine holds its copy, so the flag itself is tested too.
        auto a = alive.lock();
        if (!a || !*a) return;
        // The unit may have loaded during the 5 s, in which case no request is made. If this load
        // fails as well, the loadFailed event leads back here and sets the next timer.
        if (!Sdk::Ads().IsAdReady(format, adUnitId)) Sdk::Ads().LoadAd(format, adUnitId);
    });
}

// ---------------------------------------------------------------- readiness

bool AdServerManager::CheckInterstitialAd(AdNetwork network, const std::string& placement) {
    if (!_isWorking) return false;
    // The mediation SDK knows ads by unit id and the plug-in by network and placement, so the
    // placement is translated here and passed on unchanged below.
    if (network == AdNetwork::AppLovin) return Sdk::Ads().IsAdReady(AdFormat::Interstitial, InterstitialUnit(placement));
    return Sdk::Mobile().IsInterstitialAdReady(PluginNetwork(network), placement);
}

bool AdServerManager::CheckRewardAd(AdNetwork network, const std::string& placement) {
    if (!_isWorking) return false;
    // All rewarded placements share one mediation unit, so the placement plays no part on this
    // path.
    if (network == AdNetwork::AppLovin) return Sdk::Ads().IsAdReady(AdFormat::Rewarded, rewardedUnit_);
    return Sdk::Mobile().IsRewardedAdReady(PluginNetwork(network), placement);
}

int AdServerManager::GetBottomRewardAdIndex() {
    platform::AdNetwork bottom = PluginNetwork(SDKNetwork_Bottom);
    // The first ready placement in list order wins. An empty list gives -1, the same as when
    // nothing is ready.
    for (size_t i = 0; i < curBottomRewardNames.size(); ++i)
        if (Sdk::Mobile().IsRewardedAdReady(bottom, curBottomRewardNames[i])) return static_cast<int>(i);
    return -1;
}

bool AdServerManager::CheckRewardAdReady(const std::string& placement) {
    // The placement matters to the main layer only; the bottom layer is asked when that has
    // nothing, and any ready entry of its list will do.
    return _isWorking && (CheckRewardAd(SDKNetwork_curMain, placement) || GetBottomRewardAdIndex() >= 0);
}

bool AdServerManager::IsOpenAdAvailable() {
    // The SDK's state is tested first, so readiness is not asked of an SDK that has not started.
    return Sdk::Ads().IsInitialized() && Sdk::Ads().IsAdReady(AdFormat::AppOpen, openUnit_);
}

// ---------------------------------------------------------------- bottom list, remove-ads, review

void AdServerManager::SetBottomMax_Reward(int value) {
    if (value != bottomMax_Reward && _isWorking) {
        curBottomRewardNames.clear();
        // The value works as a switch, not as a count: 1 and 3 both give a list with one
        // placement, while 0 leaves it empty and GetBottomRewardAdIndex then returns -1.
        if (value != 0) curBottomRewardNames.emplace_back(BottomPlacements_Reward::jili_bottom_01);
    }
    bottomMax_Reward = value;
}

void AdServerManager::UpdateBottomMax(int max) {
    // An unchanged value must not start another loading routine beside the one that may still be
    // waiting.
    if (max == bottomMax_Reward) return;
    SetBottomMax_Reward(max);
    BaseUIPanel::Instance()->StartCoroutine(LoadBottomAd());
}

// The plug-in's flag has the opposite sense: isForever true is passed as false.
void AdServerManager::RemoveAds(bool isForever) { Sdk::Mobile().RemoveAds(!isForever); }
void AdServerManager::ResetRemoveAds() { Sdk::Mobile().ResetRemoveAds(); }
void AdServerManager::RateUs() { Sdk::Mobile().RequestStoreReview(); }

void AdServerManager::RateOrOpenStore() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->IsRate()) {
        KestUtils::OpenStoreURL(platform::Application::identifier());
        return;
    }
    // Set before the review is requested, so the next press opens the store page whatever the
    // player did with the review.
    data->SetIsRate(true);
    Instance()->RateUs();
}

// ---------------------------------------------------------------- the "ad_request" report

void AdServerManager::AdRequest(bool isReady, bool isbaseReady, std::string adType, std::string ad_placement, int adLayer) {
    // A failed report must not disturb the ad request it describes, so standard exceptions are
    // logged and go no further.
    try {
        int cdTime = Common::LastAdTime == "-1" ? 0 : Common::InterstitialWaitLeft;
        PlayerDataManager* pd = PlayerDataManager::Instance();
        platform::Scene* scene = platform::SceneManager::GetActiveScene();
        // These values are reported as they stand when no branch below matches the scene or the
        // mode.
        int isOnRoad = 0, level = 1, trueLevel = 1;
        // The scene is tested before the mode, so on LevelScreen the unlocked level is reported
        // whatever mode LevelAttempt still holds.
        if (scene && scene->name() == "LevelScreen") {
            isOnRoad = 1;
            level = pd->CurUnlockLevel();
            trueLevel = Common::ResolveNextLevel(level, Common::GameConfiguration());
        } else if (LevelAttempt::Current().Mode == GameMode::SignChallenge) {
            // The day serves as both numbers, since this mode does not go through
            // ResolveNextLevel.
            level = trueLevel = Common::SignChallengeDay;
        } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
            level = pd->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone);
            trueLevel = ZoneTrueLevel(level);
        } else if (LevelAttempt::Current().Mode == GameMode::Normal) {
            level = pd->CurSelectLevel();
            trueLevel = Common::ResolveNextLevel(level, Common::GameConfiguration());
        }
        // The wait applies to interstitials only: with 40 s left, an interstitial reports 40 and a
        // rewarded ad 0.
        if (adType == "RewardedAd") cdTime = 0;
        // Only interstitials get a default name; an empty placement of another type is reported
        // empty.
        if (adType == "InterstitialAd" && ad_placement.empty()) ad_placement = InterstitialPlacements::DefaultInterstitial;
        std::string mode(EnumName(LevelAttempt::Current().Mode));
        AnalyticsServerManager::Instance()->TrackAdRequest(isReady, cdTime, level, trueLevel, mode, adType, isOnRoad,
                                                           isbaseReady, ad_placement, adLayer);
        std::string line = Format(
            "广告检查埋点isReady:{0}-secondsCount:{1}-tempLevel:{2}-tempRealLevel:{3}-levelMode:{4}-adType:{5}-is_on_road:{6}",
            isReady ? "True" : "False", cdTime, level, trueLevel, mode, adType, isOnRoad);
        Log::Info(line);
        DebugLine(line);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void AdServerManager::DebugLine(const std::string& text) {
    DebugOutput().DebugText(text);
}

}  // namespace Pellora
