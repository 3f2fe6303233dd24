#pragma once
// The one place through which the game reports what players do. Every report reaches up to five
// outside SDKs: the event-analytics SDK (the main store, gated by the reporting switch), the
// app-analytics SDK, the install-attribution SDK, the second attribution SDK and the social SDK.
//
// The hub works only when it is first reached in the logo scene; reached anywhere else it stays
// idle for the life of the process and almost every report does nothing. Calls return nothing
// and never fail towards the caller.
#include <string>
#include <string_view>

#include "game/base/ManagerSingleton.h"
#include "game/data/GameplayEnums.h"
#include "game/data/RewardCheckData.h"
#include "game/services/AdTypes.h"
#include "platform/sdk/SdkValue.h"

namespace platform {
struct AdInfo;
struct Product;
struct InstallReferrerResult;
}  // namespace platform

namespace Pellora {

class AnalyticsParams;

// The "begin_level" report, in the order its values go out.
struct LevelBeginReport {
    std::string level_type;
    int level = 0;
    int true_level = 0;
    int gold = 0;  // accepted and sent nowhere
    int seed = 0;
    int repeat = 0;
    int continuou_passed = 0;
    int booster_bomb = 0;
    int booster_levelblast = 0;
    int booster_nuclearbomb = 0;
    int booster_lazer = 0;
    int booster_rocket = 0;
    int booster_rocket_free = 0;
    std::string is_skip = "null";
};

// The "end_level" report: its 35 parameters in order.
struct LevelEndReport {
    std::string level_type;
    int level = 0;
    int true_level = 0;
    std::string result;
    std::string quit_source;
    int repeat = 0;
    int star_num = 0;
    int coin_use = 0;
    int booster_bomb_use = 0;
    int booster_levelblast_use = 0;
    int booster_nuclearbomb_use = 0;
    int booster_lazer_use = 0;
    int booster_rocket_use = 0;
    int booster_bomb_free_use = 0;
    int booster_lazer_free_use = 0;
    int shooter_buy_num = 0;
    int exchanges_count = 0;
    float clean_ratio = 0;
    int shooter_cost = 0;
    int score = 0;
    int shooter_left = 0;
    int bubble_left = 0;
    int duration = 0;
    int continuou_win = 0;
    int continuou_lose = 0;
    int seed = 0;
    int bounce_count = 0;
    int max_combo = 0;
    int fall_bubbles = 0;
    std::string cur_cloud_version;
    float end_level_time = 0;
    int miss_num = 0;
    std::string is_skip = "null";
    int win_times = 0;
    std::string level_result;  // the same text as result
};

class AnalyticsServerManager : public ManagerSingleton<AnalyticsServerManager> {
public:
    AnalyticsServerManager() = default;
    ~AnalyticsServerManager() override;

    using ManagerSingleton::Init;
    void PreInit() override;
    void Destory() override;

    bool IsInited() const { return isInited; }
    std::string GetDistinctId();
    bool IsReportOn();
    std::string GetScenePrefix();

    void TrackEnterGame(int secondsSinceLastEntry);
    // Hands a ready map to the event-analytics SDK: "UserSet", "UserSetOnce", "UserAdd", or an
    // event of that name. No switch or start-up test.
    void TrackByOperation(const std::string& operation, const platform::SdkProperties& properties);

    // ---- levels
    void TrackLevelBegin(const LevelBeginReport& r);
    void TrackLevelEnd(const LevelEndReport& r);
    void TrackExitLevel(int exitLevelShooter, float exitLevelCleanRatio);
    void TrackGetBubbles(const std::string& levelType, int level, int trueLevel, const std::string& changeReason,
                         int changeNum, int changeBefore, int changeAfter, int levelCount);
    void TrackBuyShooter(const std::string& levelType, int level, int trueLevel, int shooterLeft, int bubbleLeft,
                         const std::string& buyType, const std::string& buySource, int shooterCost, int exchangesCount,
                         int seed);
    void TrackExam(float examEnter, const std::string& examVersion, int examLength, int examTimes, int lastUserLevel,
                   int curUserLevel, int level, int trueLevel, const std::string& levelGroup);
    void SetExamScoreProperty(int curExamScore);
    void SetLevelTestProperty(const std::string& abjLevelTest);
    // App-analytics only, and whatever the hub's state: the first shot of level 1.
    void TrackFirstShoot(int level);

    // ---- currencies and boosters (negative amounts for spending)
    void TrackCoinsChange(const std::string& levelType, int level, int trueLevel, const std::string& changeReason,
                          int changeNum, int changeBefore, int changeAfter);
    void TrackTicketChange(const std::string& levelType, int level, int trueLevel, const std::string& changeReason,
                           int changeNum, int changeBefore, int changeAfter);
    void TrackBoosterChange(const std::string& levelType, int level, int trueLevel, PropType booster,
                            const std::string& changeReason, const std::string& source, int changeNum,
                            int changeBefore, int changeAfter);

    // ---- advertisements
    void TrackAdRequest(bool adIsReady, int cdTime, int level, int trueLevel, const std::string& levelType,
                        const std::string& adType, int isOnRoad, bool baseAdIsReady, const std::string& adPlacement,
                        int adLayer);
    void TrackAdStart(const std::string& viewReason, ADTYPE adType, int adLayer, const std::string& placement);
    // kind: "Interstitial", "RewardAd" or "OpenAd"; the reason as stored when the ad started.
    void TrackAdEnd(const std::string& viewReason, const std::string& adKind, RewardResultType result, float revenue,
                    const std::string& networkName);
    void TrackAdShowButton(const std::string& viewReason, const std::string& adType);
    void TrackAdClickButton(const std::string& viewReason, const std::string& adType);
    void TrackAdRewardTap(int clickCount);
    void TrackAdCoinsGet(int clickCount);
    void TrackAdRemove(int clickRemoveCount);
    void TrackAdSpinTableStart(int clickCount, const std::string& result);
    void TrackAdTotemBoxOpen(int clickCount, const std::string& result);
    void TrackAdGiftBoxOpen(int clickCount, const std::string& result);
    void TrackAdTap(const std::string& viewReason, const std::string& adType, const std::string& adId);

    // ---- purchases
    void TrackInitiatePurchase(const std::string& source, const std::string& packageId, float payAmount,
                               const std::string& activityId, int buyNum);
    // `product` carries the price information; nothing is sent without it.
    void TrackPurchaseResult(const std::string& source, const std::string& packageId, const platform::Product* product,
                             const std::string& status, const std::string& failedReason, bool isFirstPay,
                             const std::string& activityId);
    void TrackOpenShopcart(int level, const std::string& source);
    void TrackStarterClickIcon(int clickCount);
    void TrackStarterClickPurchase(int clickCount);
    void TrackStarterClickClose(int clickCount);
    void TrackStageClickIcon(int clickCount, const std::string& stageId);
    void TrackStageClickPurchase(int clickCount, const std::string& stageId);
    void TrackStageClickClose(int clickCount, const std::string& stageId);
    void TrackSaleClickIcon(int clickCount, const std::string& saleId);
    void TrackSaleClickPurchase(int clickCount, const std::string& saleId, bool boardIsActive);
    void TrackSaleClickClose(int clickCount, const std::string& saleId);
    void TrackHardLevelClickPurchase(int clickCount);
    void TrackHardLevelClickClose(int clickCount);
    void TrackSaleAutoPanel(const std::string& eventId, int showCount, const std::string& source);

    // ---- season pass, wheel, sign-in, boxes and rewards
    void TrackSeasonShow(const std::string& seasonName, int seasonPlayTimes);
    void TrackSeasonClick(const std::string& seasonName, int seasonPlayTimes, int seasonDay, int unlockLevel,
                          int getFreeLevel, int getPayLevel);
    void TrackSeasonGetReward(const std::string& seasonName, int seasonPlayTimes, int getFreeLevel, int getPayLevel);
    void TrackSeasonClickPurchase(const std::string& seasonName, int seasonPlayTimes, int unlockLevel);
    void TrackSpinTableOpen(int clickCount, int ticketNum);
    void TrackSpinTableStart(int spinCount, const std::string& result);
    void TrackDailyBonus(int signCount, const std::string& rewardList);
    void TrackGetReward(const std::string& result);
    void TrackTotemBoxOpen(int openCount, const std::string& result);
    void TrackGiftBoxOpen(int openCount, const std::string& result);
    void TrackGetNewAvatar(int avatarLevel, int avatarCount, const std::string& getSource);
    void TrackClickPackpage(int clickCount);
    void TrackMissReward(int level, int trueLevel, const RewardCheckData& data);

    // ---- event zones
    void TrackDungeonTap(int dungeonTapCount, const std::string& dungeonName, int appearNum);
    void TrackDungeonBoardShow(const std::string& dungeonName, int appearNum, int showTimes);
    void TrackDungeonBoardClose(const std::string& dungeonName, int appearNum, int closeTimes);
    void TrackDungeonEnter(int enterTimes, const std::string& dungeonName, int appearNum);
    void TrackDungeonStart(int lifeCount, const std::string& dungeonName, int level, int trueLevel, int challengeTimes,
                           int appearNum);
    void TrackDungeonGiveUp(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                            int challengeTimes, int appearNum);
    void TrackDungeonFailed(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                            int challengeTimes, int appearNum);
    void TrackDungeonSucceed(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                             int challengeTimes, const std::string& reward, int appearNum, int succeedTimes);
    void TrackDungeonReborn(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                            int challengeTimes, const std::string& rebornType, int rebornTimes, int appearNum);
    void TrackExitDungeon(const std::string& dungeonName, int appearNum, int level, int trueLevel, int lifeCount,
                          int exitTimes);
    // The run's totals come from the zone statistics of the player data.
    void TrackDungeonEnd(const std::string& endWay, const std::string& dungeonName, int appearNum, int level,
                         int trueLevel, int lifeCount);

    // ---- map, settings, profile, tutorial and feedback
    void TrackTapActivity(const std::string& activityId, const std::string& source);
    void TrackShowActivity(const std::string& activityId, const std::string& source);
    void TrackTapAvatar(int level, int trueLevel, int avatarClickCount);
    void TrackTapSave(bool isNewAvatar);
    void TrackLanguageButtonClick(int clickCount);
    void TrackLanguageClickSave(const std::string& languageBefore, const std::string& languageAfter);
    // Sent for PlayerDataManager::VersionUpgraded, which SubscribeUpgradeReport listens to.
    void TrackUpdate(const std::string& updateBefore, const std::string& updateAfter);
    // The player data raises the upgrade three seconds after the load and the running hub reports
    // it (an upgrade is no reason to start one). One subscription per App: the event outlives it.
    static void SubscribeUpgradeReport();
    void TrackNewVersion(int clickUpdateCount);
    void TrackGuideStart(int guideStep);
    void TrackFeedbackClick(const std::string& feedbackSource);
    void TrackFeedbackSubmit(const std::string& feedbackSource, const std::string& feedbackContent, int starNum);

    // ---- user properties
    void SetReportProperty(bool isReport);
    void SetGotCloudConfigProperty(bool isGetCloud);
    void SetConfigVersionProperty(const std::string& configVersion);
    void SetConfigUpdateTimeProperty(const std::string& updateTime);
    void SetConfigEnvNameProperty(const std::string& envName);
    void SetAdGroupProperty(const std::string& adGroup);
    void SetLitAdLevelProperty(int litAdLevel);
    void SetLanguageTestProperty(const std::string& group);
    void SetUserGroupProperty(const std::string& userGroup);
    void SetGameModeProperty(const std::string& segmentName);
    void SetUserCountryNumberProperty(const std::string& currencyCode);
    void SetUserCountryNumber2Property(const std::string& region);
    void SetAdResourceProperty(const std::string& networkName);
    void SetLanguageProperty(const std::string& language);
    void SetInstallVersionProperty(const std::string& version);
    void SetDevicePerformanceProperty(int level);
    void SetAccountProperty(const std::string& accountId, const std::string& accountName);

    // ---- accepted and sent nowhere (their callers rely only on their existence)
    void TrackTreasureMapSpeedUp(const std::string&) {}
    void TrackTreasureMapExplore(int, int, const std::string&) {}
    void TrackTaskRefresh(int) {}
    void TrackTaskBoxReward(const std::string&, int, const std::string&, int, int) {}
    void SetLevelBoxButtonTestProperty(const std::string&) {}
    void TrackRootConfigLoadTime(float) {}
    void TrackConfigLoadTime(float) {}
    void SetShockProperty(bool) {}
    void SetFreeEditionProperty(bool) {}
    void TrackFps(int, bool) {}
    void TrackSceneChange(const std::string&, const std::string&) {}
    void TrackSceneLoaded() {}
    void TrackEnterSelectLevel() {}
    void TrackPanelClose(const std::string&, const std::string&) {}
    void TrackGuideEnd(int) {}
    void TrackEarlyLevelTurn(const std::string&, int, int) {}

    // ---- attribution, install referrer and milestones
    void InitAttribution(bool unused);
    void Tracking_InstallReferrerAPI(const std::string& referrerStr, long long clickT, long long InstallT);
    void TrackRetention(int lifeTimeDays);
    void TrackAdImpression(const platform::AdInfo& info);
    void SetIpCountryProperties(const std::string& ip, const std::string& country);

private:
    // Sends a Track… report: the app-analytics event, then (switch on) the event-analytics one.
    void Send(std::string_view event, const AnalyticsParams& p);
    void SendEvents(std::string_view event, const AnalyticsParams& p);
    enum class UserOp { Set, SetOnce };
    // A user-property report: an app-analytics event named after the property, then (switch on)
    // the event-analytics user property.
    void SendProperty(std::string_view property, const AnalyticsParams& p, UserOp op);
    // Most properties carry one value under their own name.
    void SendTextProperty(std::string_view property, const std::string& value, UserOp op);
    void SendIntProperty(std::string_view property, int value, UserOp op);
    void DungeonLevelReport(std::string_view event, int lifeCount, const std::string& dungeonName, int level,
                            int trueLevel, int challengeTimes, int appearNum);
    void AdViewMilestones(ADTYPE adType);
    void LevelMilestones(const std::string& levelType, int level);
    void PurchaseAttribution(const std::string& packageId, const platform::Product& product, bool isFirstPay,
                             const std::string& activityId);
    void OnReferrerCollected(const platform::InstallReferrerResult& result);

    bool isInited = false;
    // Whether InitAttribution obtained the second attribution SDK's client (the SDK itself is
    // reached through platform::Sdk, which may swap backends in tests).
    bool attributionClient = false;
    int referrerHandler_ = 0;
};

}  // namespace Pellora
