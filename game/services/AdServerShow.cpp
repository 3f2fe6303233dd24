// Showing interstitial, rewarded and app-open ads and turning the SDK events into one result per
// request.
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/DebugAbilities.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingPanel.h"
#include "game/services/AdLoadingPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/GameUIPort.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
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
// Text form of flags for the log and debug lines below, spelled with a capital letter. Nothing
// sent to an SDK in this part goes through it.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// ---------------------------------------------------------------- answers and shared steps

void AdServerManager::AnswerInterstitial(InterstitialResultType result) {
    // Cleared before the call: the caller may ask for the next ad from inside its callback.
    auto cb = std::move(callBackFunc_Interstitial);
    // A moved-from std::function has an unspecified content, so the explicit null is what makes
    // the slot count as free. ShowInterstitialAd_Normal takes a non-empty slot to mean that an
    // interstitial is still in progress.
    callBackFunc_Interstitial = nullptr;
    if (cb) cb(result);
}

// Works like AnswerInterstitial: the slot is emptied before the call, so a caller may start the
// next rewarded ad from inside its callback. A second event for the same ad finds the slot empty
// and is dropped without an answer.
void AdServerManager::AnswerReward(RewardResultType result) {
    auto cb = std::move(callBackFunc);
    callBackFunc = nullptr;
    if (cb) cb(result);
}

// Runs the action kept by ShowOpenAd_BackGame at most once. Both the hidden and the display-failed
// event come here, and whichever is first empties the slot.
void AdServerManager::RunOpenAdAction() {
    auto action = std::move(callBackFunc_OpenAd);
    callBackFunc_OpenAd = nullptr;
    if (action) action();
}

// Undoes the two steps taken before an ad is shown: sound paused and isOpenBackAd cleared. Every
// path that ends a started ad has to pass here, otherwise the game stays silent and
// ShowOpenAd_BackGame refuses further app-open ads.
void AdServerManager::EndAd() {
    platform::AudioListener::SetPause(false);
    isOpenBackAd = true;
}

// Starts the wait for the next interstitial from zero. It is called when an ad starts and again at
// several of its endings, so time spent watching does not count towards the wait. Rewarded ads
// restart it at their start too.
void AdServerManager::RestartCooldown() {
    Common::InterstitialReady = false;
    Common::SecondsSinceAd = 0;
    Common::LastAdTime = Common::NowText();
}

// Exactly one way on is needed for each request: continuation shows the ad, abandoned gives the
// caller a failure answer. Both are handed to the panel, and without a panel continuation runs at
// once, inside this call.
void AdServerManager::OpenAdLoading(std::function<void()> continuation, std::function<void()> abandoned) {
    AdLoadingPanel* panel = nullptr;
    if (platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::AdLoadingPanel))
        panel = root->gameObject()->GetComponent<AdLoadingPanel>();
    if (!panel) {
        // Without the overlay the request still goes on: the ad itself covers the game.
        Log::Warning("AdLoadingPanel could not be opened; showing the ad without it");
        continuation();
        return;
    }
    panel->ShowLoading(std::move(continuation), std::move(abandoned));
}

// Asks the plug-in for a fresh ad after one was used. AppLovin ads are reloaded in their own event
// handlers, with the unit id taken from the event.
void AdServerManager::ReloadPlugin(platform::AdNetwork network, const std::string& placement, bool rewarded) {
    if (network == platform::AdNetwork::AppLovin) return;  // the mediation SDK reloads by unit
    if (rewarded) Sdk::Mobile().LoadRewardedAd(network, placement);
    else Sdk::Mobile().LoadInterstitialAd(network, placement);
}

// ---------------------------------------------------------------- interstitial

void AdServerManager::ShowInterstitialAd_Normal(const std::string& reason, const std::string& placementIn,
                                                CustomFunction_ADCallBack_Interstitial _cb,
                                                CustomFunction_ADIsShow /*action: never invoked*/) {
    // The stored callback doubles as the mark of a running request. The newcomer is answered
    // through its own _cb, so the callback of the first request stays in place for its ad.
    if (callBackFunc_Interstitial) {
        Log::Warning("interstitial asked for while another is in progress (" + reason + "); answering NoShow");
        if (_cb) _cb(InterstitialResultType::NoShow);
        return;
    }
    callBackFunc_Interstitial = std::move(_cb);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // From here on every refusal goes through AnswerInterstitial, which also frees the slot. A
    // plain return would leave it occupied and make all later requests end as NoShow.
    if (pd->IsRemoveAdsPlayer()) return AnswerInterstitial(InterstitialResultType::NoShow);

    std::string placement = placementIn;
    bool mainReady = CheckInterstitialAd(SDKNetwork_curMain, placement);
    bool baseReady = CheckInterstitialAd(SDKNetwork_Bottom, BottomPlacements_Interstitial::chaye_bottom_01);
    // The layer tells which source serves the ad: 0 is the main network, 1 the fallback, and a
    // negative value means neither is ready. For example, layer 1 replaces the requested placement
    // with chaye_bottom_01 a few lines below.
    int layer = GetAdLayer(mainReady, baseReady);
    Log::Info(std::string("kest 默认插页 是否可用:") + TrueFalse(mainReady));
    Log::Info(std::string("kest 保底插页 是否可用:") + TrueFalse(baseReady));
    Log::Info(Format("kest 层级:{0}", layer));
    if (layer == 1) placement = BottomPlacements_Interstitial::chaye_bottom_01;

    if (!_isWorking) return AnswerInterstitial(InterstitialResultType::NoShow);
    if (pd->CurUnlockLevel() < pd->InterstitialAdOpenLevel() || !pd->IsAdsOpen())
        return AnswerInterstitial(InterstitialResultType::NoShow);

    // InterstitialReady is the cooldown flag cleared by RestartCooldown. An ad needs both this
    // flag and a ready source: with the flag set and layer -1 the request is reported and then
    // answered NoShow.
    bool allowed = Common::InterstitialReady;
    bool canShow = allowed && layer >= 0;
    // A request that cannot show an ad is reported here. One that can is reported later, in the
    // loading continuation, so that it is not counted twice.
    if (!canShow) AdRequest(mainReady, baseReady, "InterstitialAd", placement, layer);
    Log::Info(Format("{0}===-无网络时====={1}=={2}=={3}=={4}", TrueFalse(Common::IsNetworkOn), TrueFalse(allowed), reason,
                     TrueFalse(Common::InterstitialReady), Common::InterstitialWaitLeft));

    // The notice appears only when the cooldown would have let an ad through. During the cooldown
    // a missing network goes unmentioned and the request falls through to the plain NoShow below.
    if (allowed && !Common::IsNetworkOn) {
        // No ad can show without the network: the player sees the notice, the caller NoShow.
        auto done = [alive = std::weak_ptr<bool>(alive_), this] {
            // The notice may be closed after this manager is gone. The weak alive_ flag is tested
            // before this is used, and the same guard opens the other delayed callbacks here.
            auto a = alive.lock();
            if (a && *a) AnswerInterstitial(InterstitialResultType::NoShow);
        };
        LoadingPanel::ShowNoNetworkNotice(done);
        return;
    }

    // Captures by reference, which is fine because it is called only before this method returns.
    // It must not be handed to the delayed callbacks below, which copy what they need instead.
    auto debugLine = [&] {
        DebugLine(Format("<size=60>AD</size>\nCurAdGroup:{0}\nInterstitialAdReady:{1}\nCurSelectLevel:{2}\nversion:{3}\n"
                         "reason:{4}\nisNetWork:{5}",
                         pd->CurAdGroup(), TrueFalse(mainReady), pd->CurSelectLevel(), EnumName(Edition::Get().Segment),
                         reason, TrueFalse(Common::IsNetworkOn)));
    };
    if (!canShow) {
        if (allowed) debugLine();
        return AnswerInterstitial(InterstitialResultType::NoShow);
    }
    debugLine();

    // Sound and app-open ads are held back before the loading panel appears, not just when the ad
    // starts. That is why the abandoned callback must call EndAd as well as answer.
    platform::AudioListener::SetPause(true);
    isOpenBackAd = false;
    // Readiness, placement and layer are copied as decided now and not worked out again after the
    // animation. ShowInterstitialNow therefore checks the plug-in's ad once more before showing
    // it.
    OpenAdLoading([alive = std::weak_ptr<bool>(alive_), this, mainReady, baseReady, placement, layer, reason] {
        auto a = alive.lock();
        if (!a || !*a) return;
        AdRequest(mainReady, baseReady, "InterstitialAd", placement, layer);
        DebugLine("AdRequest广告出现时机:广告加载动画之后");
        PlayerDataManager* data = PlayerDataManager::Instance();
        if (LevelAttempt::Current().Mode == GameMode::InstanceZones)
            data->SetIZ_total_interstitialAd_show(platform::AddSaturating(data->IZ_total_interstitialAd_show(), 1));
        // The count is raised before TrackAdStart runs, because the milestone reports read the
        // stored count and should include this ad.
        data->SetInterstitialAdCount(platform::AddSaturating(data->InterstitialAdCount(), 1));
        RestartCooldown();
        Common::AdShowCount += 1;
        KestUtils::Instance()->DoBeforeTime_Once(0.02f, [alive = std::weak_ptr<bool>(alive_), this, reason, layer, placement] {
            auto a = alive.lock();
            if (!a || !*a) return;
            // curSource is kept for the end of the ad: the SDK events do not carry the reason, so
            // TrackAdEnd takes it from here.
            curSource = reason;
            AnalyticsServerManager::Instance()->TrackAdStart(reason, ADTYPE::interstitial, layer, placement);
            ShowInterstitialNow(layer, placement);
        });
    }, [alive = std::weak_ptr<bool>(alive_), this] {
        auto a = alive.lock();
        if (!a || !*a) return;
        EndAd();
        AnswerInterstitial(InterstitialResultType::NoShow);
    });
}

// Chooses the SDK by layer. Layer 0 with AppLovin as main network goes to the mediation SDK, and
// every other case to the plug-in, with the main or the fallback network. The answer comes later
// from an event handler, except when the check below fails.
void AdServerManager::ShowInterstitialNow(int layer, const std::string& placement) {
    if (layer == 0 && SDKNetwork_curMain == AdNetwork::AppLovin) {
        // A unit that is no longer ready answers through the display-failed event.
        Sdk::Ads().ShowAd(AdFormat::Interstitial, InterstitialUnit(placement), placement);
        return;
    }
    platform::AdNetwork network = PluginNetwork(layer == 0 ? SDKNetwork_curMain : SDKNetwork_Bottom);
    std::string name = layer == 0 ? placement : BottomPlacements_Interstitial::chaye_bottom_01;
    // The plug-in answers nothing for an ad it cannot show; the request must not hang on that.
    platform::MobileServices& mobile = Sdk::Mobile();
    if (!mobile.IsInterstitialAdReady(network, name) || mobile.IsAdRemoved()) {
        Log::Warning("interstitial " + name + " can no longer be shown");
        // The sound was already paused and the callback is still waiting, so this branch does what
        // a display-failed event would do: restore, report, restart the cooldown and answer.
        EndAd();
        AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "Interstitial", RewardResultType::Failed_Play, 0, "");
        RestartCooldown();
        AnswerInterstitial(InterstitialResultType::Failed_Play);
        return;
    }
    mobile.ShowInterstitialAd(network, name);
}

// The answer comes last on purpose. The callback then finds the sound back, app-open ads allowed
// and the cooldown restarted, so an interstitial it asks for straight away is answered NoShow.
void AdServerManager::OnInterstitialHidden(const platform::AdInfo& info) {
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "Interstitial", RewardResultType::Completed,
                                                   static_cast<float>(info.revenue), info.networkName);
    Sdk::Ads().LoadAd(AdFormat::Interstitial, info.adUnitId);
    RestartCooldown();
    AnswerInterstitial(InterstitialResultType::Completed);
}

void AdServerManager::OnInterstitialDisplayFailed(const platform::AdInfo& info) {
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "Interstitial", RewardResultType::Failed_Play, 0,
                                                   info.networkName);
    // Reloads the unit named by the event. The unit was chosen from the placement when the ad was
    // shown, so there is no single fixed interstitial unit to name here.
    Sdk::Ads().LoadAd(AdFormat::Interstitial, info.adUnitId);
    RestartCooldown();
    // Nothing was watched: the caller learns it, and goes on with its flow as for NoShow.
    AnswerInterstitial(InterstitialResultType::Failed_Play);
}

// End of a plug-in interstitial. The plug-in identifies an ad by network and placement, not by
// unit, so both are needed for the reload.
void AdServerManager::InterstitialAdCompletedHandler(platform::AdNetwork network, const std::string& placement) {
    EndAd();
    ReloadPlugin(network, placement, false);
    RestartCooldown();
    AnswerInterstitial(InterstitialResultType::Completed);
}

// ---------------------------------------------------------------- rewarded

void AdServerManager::ShowRewardedAd(const std::string& source, CustomFunction_ADCallBack _cb,
                                     const std::string& placementIn) {
    // Unlike an interstitial, a rewarded request without a callback is refused outright: nobody
    // could receive the reward, and an empty slot would not mark the request as running.
    if (!_cb) {
        Log::Warning("ShowRewardedAd without a callback (" + source + ") is ignored");
        return;
    }
    if (callBackFunc) {
        Log::Warning("rewarded ad asked for while another is in progress (" + source + "); answering Failed_Play");
        _cb(RewardResultType::Failed_Play);
        return;
    }
    callBackFunc = std::move(_cb);
    curSource = source;
    // Players allowed to skip get the reward with no ad at all. The test stands before the
    // _isWorking check, so it also holds while the ad service is not running.
    if (RewardedAdSkipAllowed()) return AnswerReward(RewardResultType::Completed);
    if (!_isWorking) return AnswerReward(RewardResultType::Failed_Init);

    std::string placement = placementIn;
    // With AdMob as main network the caller's placement is replaced by the default one, both for
    // the readiness check and for the show.
    if (SDKNetwork_curMain == AdNetwork::AdMob) placement = RewardPlacements::DefaultReward;
    bool mainReady = CheckRewardAd(SDKNetwork_curMain, placement);
    int index = GetBottomRewardAdIndex();
    bool baseReady = index >= 0;
    int layer = GetAdLayer(mainReady, baseReady);
    // The index is negative when no fallback ad is ready, and the cast would turn that into a huge
    // subscript. Layer 1 may therefore come only together with baseReady.
    if (layer == 1) placement = curBottomRewardNames[static_cast<size_t>(index)];
    if (layer < 0) {
        AdRequest(false, false, "RewardedAd", placement, -1);
        Log::Info("kest 所有激励广告都没有准备好");
        return AnswerReward(RewardResultType::Failed_NotLoad);
    }

    platform::AudioListener::SetPause(true);
    isOpenBackAd = false;
    OpenAdLoading([alive = std::weak_ptr<bool>(alive_), this, mainReady, baseReady, placement, layer, source] {
        auto a = alive.lock();
        if (!a || !*a) return;
        // Assumes a skip until proven otherwise. OnRewardedReceived clears the flag, and if it is
        // still set when the ad is hidden, the player left without earning the reward.
        isRewardSkip = true;
        AdRequest(mainReady, baseReady, "RewardedAd", placement, layer);
        DebugLine("AdRequest广告出现时机:广告加载动画之后");
        PlayerDataManager* data = PlayerDataManager::Instance();
        if (LevelAttempt::Current().Mode == GameMode::InstanceZones)
            data->SetIZ_total_rewardAd_show(platform::AddSaturating(data->IZ_total_rewardAd_show(), 1));
        data->SetRewardAdTotalCount(platform::AddSaturating(data->RewardAdTotalCount(), 1));
        RestartCooldown();
        AnalyticsServerManager::Instance()->TrackAdStart(source, ADTYPE::reward, layer, placement);
        ShowRewardedNow(layer, placement);
    }, [alive = std::weak_ptr<bool>(alive_), this] {
        auto a = alive.lock();
        if (!a || !*a) return;
        EndAd();
        AnswerReward(RewardResultType::Failed_Play);
    });
}

// Lets other code wait until the rewarded ad has left the screen, since the reward callback can
// run while the ad is still showing. Without an ad on screen the action runs at once, inside this
// call.
void AdServerManager::WhenRewardedAdClosed(std::function<void()> action) {
    if (!action) return;
    if (!rewardedOnScreen_) return action();
    afterClose_.push_back(std::move(action));
}

// The flag is cleared and the list moved out before any action runs. An action that calls
// WhenRewardedAdClosed again is then executed directly and does not change the vector being
// walked.
void AdServerManager::RewardedAdClosed() {
    rewardedOnScreen_ = false;
    std::vector<std::function<void()>> waiting = std::move(afterClose_);
    afterClose_.clear();
    for (auto& action : waiting) action();
}

void AdServerManager::ShowRewardedNow(int layer, const std::string& placement) {
    if (layer == 0 && SDKNetwork_curMain == AdNetwork::AppLovin) {
        // Set before the call into the SDK, so that an event raised during the call already finds
        // the ad marked as on screen.
        rewardedOnScreen_ = true;
        Sdk::Ads().ShowAd(AdFormat::Rewarded, rewardedUnit_, placement);
        return;
    }
    platform::AdNetwork network = PluginNetwork(layer == 0 ? SDKNetwork_curMain : SDKNetwork_Bottom);
    platform::MobileServices& mobile = Sdk::Mobile();
    // This exit lies before rewardedOnScreen_ is set, so RewardedAdClosed is not needed. The
    // report says Failed_Play while the caller receives Skipped, the same pair as in
    // OnRewardedDisplayFailed.
    if (!mobile.IsRewardedAdReady(network, placement)) {
        // As a display failure: the plug-in would answer nothing at all.
        Log::Warning("rewarded ad " + placement + " can no longer be shown");
        EndAd();
        isRewardSkip = false;
        AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "RewardAd", RewardResultType::Failed_Play, 0, "");
        AnswerReward(RewardResultType::Skipped);
        return;
    }
    rewardedOnScreen_ = true;
    mobile.ShowRewardedAd(network, placement);
}

// The slot is tested first because AnswerReward empties it. A repeated reward event finds no
// callback and so neither pays again nor adds to the free-shop count.
void AdServerManager::GetReward() {
    if (callBackFunc) {
        AnswerReward(RewardResultType::Completed);
        // Counts the watched ad for the free shop; without a game UI there is nothing to count on.
        GameUI().ShopFree_adRewardCount();
    }
    isOpenBackAd = true;
}

// Comes while the ad may still be on screen, so rewardedOnScreen_ stays set and the reload is left
// to OnRewardedHidden. Clearing isRewardSkip keeps that later event from reporting a second end.
void AdServerManager::OnRewardedReceived(const platform::AdInfo& info) {
    isRewardSkip = false;
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "RewardAd", RewardResultType::Completed,
                                                   static_cast<float>(info.revenue), info.networkName);
    GetReward();
}

void AdServerManager::OnRewardedHidden(const platform::AdInfo& info) {
    if (isRewardSkip) {
        isRewardSkip = false;
        EndAd();
        AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "RewardAd", RewardResultType::Skipped,
                                                       static_cast<float>(info.revenue), info.networkName);
        Sdk::Ads().LoadAd(AdFormat::Rewarded, info.adUnitId);
        AnswerReward(RewardResultType::Skipped);
        // Follows the answer, so actions that the callback queued with WhenRewardedAdClosed run
        // now and not at the end of some later ad.
        RewardedAdClosed();
        return;
    }
    Sdk::Ads().LoadAd(AdFormat::Rewarded, info.adUnitId);
    RewardedAdClosed();
}

void AdServerManager::OnRewardedDisplayFailed(const platform::AdInfo& info) {
    isRewardSkip = false;
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "RewardAd", RewardResultType::Failed_Play, 0,
                                                   info.networkName);
    Sdk::Ads().LoadAd(AdFormat::Rewarded, info.adUnitId);
    AnswerReward(RewardResultType::Skipped);
    RewardedAdClosed();
}

// The second network reports a watched ad when the player closes it: the ad is gone already.
void AdServerManager::RewardedAdCompletedHandler(platform::AdNetwork network, const std::string& placement) {
    // Here the closing comes before the answer: anything the reward callback passes to
    // WhenRewardedAdClosed runs immediately.
    RewardedAdClosed();
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "RewardAd", RewardResultType::Completed, 0, "");
    ReloadPlugin(network, placement, true);
    GetReward();
}

void AdServerManager::RewardedAdSkippedHandler(platform::AdNetwork network, const std::string& placement) {
    Log::Info("Rewarded ad was skipped. The user should NOT be rewarded.");
    RewardedAdClosed();
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "RewardAd", RewardResultType::Skipped, 0, "");
    ReloadPlugin(network, placement, true);
    AnswerReward(RewardResultType::Skipped);
}

// ---------------------------------------------------------------- app-open

void AdServerManager::ShowOpenAd_BackGame(const std::string& reason, std::function<void()> action, bool isForce) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // isForce stands in only for _isWorking. Players without ads never see one, and isOpenBackAd
    // keeps an app-open ad from covering another ad, for instance when the game returns to the
    // front after a rewarded ad.
    if ((isForce || _isWorking) && !pd->IsRemoveAdsPlayer() && isOpenBackAd) {
        if (IsOpenAdAvailable()) {
            curSource = reason;
            pd->SetOpenAdCount(platform::AddSaturating(pd->OpenAdCount(), 1));
            platform::AudioListener::SetPause(true);
            isOpenBackAd = false;
            AdRequest(true, true, "OpenAd", "DefaultOpen", 0);
            platform::Scene* scene = platform::SceneManager::GetActiveScene();
            // An app-open ad on the Logo scene neither restarts the interstitial cooldown nor
            // raises AdShowCount. A missing active scene is treated like any scene other than
            // Logo.
            if (!scene || scene->name() != "Logo") {
                RestartCooldown();
                Common::AdShowCount += 1;
            }
            AnalyticsServerManager::Instance()->TrackAdStart(reason, ADTYPE::open, 0, "DefaultOpen");
            // Stored before ShowAd, so that an event raised from inside the call already finds the
            // action.
            callBackFunc_OpenAd = std::move(action);
            Sdk::Ads().ShowAd(AdFormat::AppOpen, openUnit_);
            return;
        }
        AdRequest(false, true, "OpenAd", "DefaultOpen", 0);
    }
    // Whenever no ad is shown the action runs right away, so the caller's flow goes on in every
    // case.
    if (action) action();
}

// The action runs before the next app-open ad is requested, and the failure handler below keeps
// the same order.
void AdServerManager::OnOpenAdHidden(const platform::AdInfo& info) {
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "OpenAd", RewardResultType::Completed,
                                                   static_cast<float>(info.revenue), info.networkName);
    RunOpenAdAction();
    LoadOpenAd();
}

void AdServerManager::OnOpenAdDisplayFailed(const platform::AdInfo& info) {
    EndAd();
    AnalyticsServerManager::Instance()->TrackAdEnd(curSource, "OpenAd", RewardResultType::Failed_Play, 0,
                                                   info.networkName);
    RunOpenAdAction();
    LoadOpenAd();
}

}  // namespace Pellora
