// The report catalogue of the analytics hub: every event and user property with its names,
// parameter order and kinds. The names are the contract with the analytics services.
#include <algorithm>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/AnalyticsParams.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {
using platform::Format;
using platform::Log;
using platform::Sdk;
using platform::SdkValue;

namespace {
// Common beginning of the level reports. Callers append to the returned object, so these three
// parameters come first and in this order in both lists.
AnalyticsParams LevelContext(const std::string& levelType, int level, int trueLevel) {
    AnalyticsParams p;
    p.Text("level_type", levelType).Int("level", level).Int("true_level", trueLevel);
    return p;
}

// Level context followed by a change of some amount. The numbers are passed on as given, and
// nothing here checks that before plus change equals after: spending 30 of 100 is expected as -30,
// 100 and 70.
AnalyticsParams ChangeReport(const std::string& levelType, int level, int trueLevel, const std::string& reason,
                             int changeNum, int before, int after) {
    AnalyticsParams p = LevelContext(levelType, level, trueLevel);
    p.Text("change_reason", reason).Int("change_num", changeNum).Int("change_before", before).Int("change_after", after);
    return p;
}

// For the many reports made of one counter and one text. The names may be temporary views, because
// AnalyticsParams copies them into strings.
AnalyticsParams CountAndText(std::string_view countName, int count, std::string_view textName, const std::string& text) {
    AnalyticsParams p;
    p.Int(countName, count).Text(textName, text);
    return p;
}

AnalyticsParams OneInt(std::string_view name, int value) {
    AnalyticsParams p;
    p.Int(name, value);
    return p;
}

AnalyticsParams OneText(std::string_view name, const std::string& value) {
    AnalyticsParams p;
    p.Text(name, value);
    return p;
}

// Used for is_first_pay, which the app-analytics SDK receives in lower case. The other flags go
// through AnalyticsParams::FlagText with a capital letter, so swapping the two helpers changes the
// values that arrive.
const char* LowerFlag(bool value) { return value ? "true" : "false"; }
}  // namespace

// ---------------------------------------------------------------- levels

void AnalyticsServerManager::TrackLevelBegin(const LevelBeginReport& r) {
    if (!isInited) return;
    // The first levels also get an event with the number in its name, begin_level_7 for instance,
    // without parameters and for the app-analytics SDK alone. Level 20 is the last, and the level
    // type is not considered.
    if (r.level <= 20) Sdk::AppEvents().LogEvent(Format("begin_level_{0}", r.level));
    AnalyticsParams p = LevelContext(r.level_type, r.level, r.true_level);
    // The order of this chain is the order in both parameter lists, so a new parameter belongs at
    // the end if the existing positions are to stay.
    p.Int("seed", r.seed)
        .Int("repeat", r.repeat)
        .Int("continuou_passed", r.continuou_passed)
        .Int("booster_bomb", r.booster_bomb)
        .Int("booster_levelblast", r.booster_levelblast)
        .Int("booster_nuclearbomb", r.booster_nuclearbomb)
        .Int("booster_lazer", r.booster_lazer)
        .Int("booster_rocket", r.booster_rocket)
        .Int("booster_rocket_free", r.booster_rocket_free)
        .Text("is_skip", r.is_skip);
    SendEvents("begin_level", p);
}

void AnalyticsServerManager::TrackLevelEnd(const LevelEndReport& r) {
    // Sends in three stages instead of through Send: the app-analytics event, the milestones, and
    // then whatever depends on the reporting switch.
    if (!isInited) return;
    AnalyticsParams p = LevelContext(r.level_type, r.level, r.true_level);
    p.Text("result", r.result)
        .Text("quit_source", r.quit_source)
        .Int("repeat", r.repeat)
        .Int("star_num", r.star_num)
        .Int("coin_use", r.coin_use)
        .Int("booster_bomb_use", r.booster_bomb_use)
        .Int("booster_levelblast_use", r.booster_levelblast_use)
        .Int("booster_nuclearbomb_use", r.booster_nuclearbomb_use)
        .Int("booster_lazer_use", r.booster_lazer_use)
        .Int("booster_rocket_use", r.booster_rocket_use)
        .Int("booster_bomb_free_use", r.booster_bomb_free_use)
        .Int("booster_lazer_free_use", r.booster_lazer_free_use)
        .Int("shooter_buy_num", r.shooter_buy_num)
        .Int("exchanges_count", r.exchanges_count)
        .Number("clean_ratio", r.clean_ratio)
        .Int("shooter_cost", r.shooter_cost)
        .Int("score", r.score)
        .Int("shooter_left", r.shooter_left)
        .Int("bubble_left", r.bubble_left)
        .Int("duration", r.duration)
        .Int("continuou_win", r.continuou_win)
        .Int("continuou_lose", r.continuou_lose)
        .Int("seed", r.seed)
        .Int("bounce_count", r.bounce_count)
        .Int("max_combo", r.max_combo)
        .Int("fall_bubbles", r.fall_bubbles)
        .Text("cur_cloud_version", r.cur_cloud_version)
        .Number("end_level_time", r.end_level_time)
        .Int("miss_num", r.miss_num)
        .Text("is_skip", r.is_skip)
        .Int("win_times", r.win_times)
        .Text("level_result", r.level_result);
    Sdk::AppEvents().LogEvent("end_level", p.app);
    // Stands before the switch test because the attribution events go out even when reporting is
    // off.
    LevelMilestones(r.level_type, r.level);
    if (!IsReportOn()) return;
    Sdk::Events().Track("end_level", p.events);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Refreshes the player's profile on a win while the highest unlocked level is a multiple of
    // five: at 10 it is sent, at 12 it is not. The unlocked level counts, not the one played, so
    // replaying level 3 with 10 unlocked also sends it.
    if (r.result == "win" && pd->CurUnlockLevel() % 5 == 0) {
        Sdk::Events().UserSet({{"current_coin", pd->CurGold()},
                               {"current_lottery", pd->LotteryNums()},
                               {"current_level", pd->CurUnlockLevel()}});
    }
}

// The ratio is kept as a float for the event-analytics list and widened to a double for the
// app-analytics one, which Number does by itself.
void AnalyticsServerManager::TrackExitLevel(int exitLevelShooter, float exitLevelCleanRatio) {
    AnalyticsParams p;
    p.Int("exit_level_shooter", exitLevelShooter).Number("exit_level_clean_ratio", exitLevelCleanRatio);
    Send("exit_level", p);
}

void AnalyticsServerManager::TrackGetBubbles(const std::string& levelType, int level, int trueLevel,
                                             const std::string& changeReason, int changeNum, int changeBefore,
                                             int changeAfter, int levelCount) {
    AnalyticsParams p = ChangeReport(levelType, level, trueLevel, changeReason, changeNum, changeBefore, changeAfter);
    // Appended after the shared change report, so level_count is the last parameter.
    p.Int("level_count", levelCount);
    Send("get_bubbles", p);
}

void AnalyticsServerManager::TrackBuyShooter(const std::string& levelType, int level, int trueLevel, int shooterLeft,
                                             int bubbleLeft, const std::string& buyType, const std::string& buySource,
                                             int shooterCost, int exchangesCount, int seed) {
    // Level context first, then the state of the board at the moment of buying, and last the
    // purchase itself with the level's seed.
    AnalyticsParams p = LevelContext(levelType, level, trueLevel);
    p.Int("shooter_left", shooterLeft)
        .Int("bubble_left", bubbleLeft)
        .Text("buy_type", buyType)
        .Text("buy_source", buySource)
        .Int("shooter_cost", shooterCost)
        .Int("exchanges_count", exchangesCount)
        .Int("seed", seed);
    Send("buy_shooter", p);
}

void AnalyticsServerManager::TrackExam(float examEnter, const std::string& examVersion, int examLength, int examTimes,
                                       int lastUserLevel, int curUserLevel, int level, int trueLevel,
                                       const std::string& levelGroup) {
    // Begins with the exam values and has no level type, so it builds its list from scratch
    // instead of using LevelContext. Level and true level follow near the end.
    AnalyticsParams p;
    p.Number("exam_enter", examEnter)
        .Text("exam_version", examVersion)
        .Int("exam_length", examLength)
        .Int("exam_times", examTimes)
        .Int("last_user_level", lastUserLevel)
        .Int("cur_user_level", curUserLevel)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Text("level_group", levelGroup);
    Send("exam", p);
}

void AnalyticsServerManager::SetExamScoreProperty(int curExamScore) {
    // UserOp::Set asks for the newest score to replace the former one.
    SendIntProperty("cur_exam_score", curExamScore, UserOp::Set);
}

void AnalyticsServerManager::SetLevelTestProperty(const std::string& abjLevelTest) {
    SendTextProperty("abj_level_test", abjLevelTest, UserOp::Set);
}

void AnalyticsServerManager::TrackFirstShoot(int level) {
    // Sent for level 1 and anything below it, without parameters and to the app-analytics SDK
    // alone.
    if (level <= 1) Sdk::AppEvents().LogEvent("first_shoot");
}

// ---------------------------------------------------------------- currencies and boosters

void AnalyticsServerManager::TrackCoinsChange(const std::string& levelType, int level, int trueLevel,
                                              const std::string& changeReason, int changeNum, int changeBefore,
                                              int changeAfter) {
    // The event-zone totals are player data, not reports, so they are updated before the isInited
    // test and also count while analytics is not running. TrackDungeonEnd sends them later.
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        // Negative changes are added with their sign: spending 30 and then 20 leaves a total cost
        // of -50. A change of zero goes to the other total and leaves it as it was.
        if (changeNum < 0) pd->SetIZ_total_coin_cost(platform::AddSaturating(pd->IZ_total_coin_cost(), changeNum));
        else pd->SetIZ_total_coin_get(platform::AddSaturating(pd->IZ_total_coin_get(), changeNum));
    }
    if (!isInited) return;
    // The sign picks the event name, and zero counts as get_coins. The scene prefix is put in
    // front of the reason, so the value that arrives is longer than the one passed in.
    Send(changeNum < 0 ? "use_coins" : "get_coins",
         ChangeReport(levelType, level, trueLevel, GetScenePrefix() + changeReason, changeNum, changeBefore, changeAfter));
}

void AnalyticsServerManager::TrackTicketChange(const std::string& levelType, int level, int trueLevel,
                                               const std::string& changeReason, int changeNum, int changeBefore,
                                               int changeAfter) {
    // Zero is reported as use_ticket, unlike coins, where zero falls on the get side. The reason
    // goes out without a scene prefix.
    Send(changeNum > 0 ? "get_ticket" : "use_ticket",
         ChangeReport(levelType, level, trueLevel, changeReason, changeNum, changeBefore, changeAfter));
}

void AnalyticsServerManager::TrackBoosterChange(const std::string& levelType, int level, int trueLevel, PropType booster,
                                                const std::string& changeReason, const std::string& source,
                                                int changeNum, int changeBefore, int changeAfter) {
    // As with coins, the zone counters are kept up to date before the isInited test, one pair of
    // counters for each booster type.
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        if (changeNum >= 0 && changeNum <= 999) pd->SetBoosterGetCount(booster, platform::AddSaturating(pd->GetBoosterGetCount(booster), changeNum));
        else pd->SetBoosterUseCount(booster, platform::AddSaturating(pd->GetBoosterUseCount(booster), changeNum));
    }
    if (!isInited) return;
    AnalyticsParams p = LevelContext(levelType, level, trueLevel);
    // The booster travels by its enum name, so renaming an entry in the name table changes the
    // reports. The scene prefix is added to the source here and not to the reason.
    p.Text("booster_name", EnumName(booster))
        .Text("change_reason", changeReason)
        .Text("source", GetScenePrefix() + source)
        .Int("change_num", changeNum)
        .Int("change_before", changeBefore)
        .Int("change_after", changeAfter);
    // Only a positive change is get_booster; zero is reported as use_booster.
    Send(changeNum > 0 ? "get_booster" : "use_booster", p);
}

// ---------------------------------------------------------------- advertisements

void AnalyticsServerManager::TrackAdRequest(bool adIsReady, int cdTime, int level, int trueLevel,
                                            const std::string& levelType, const std::string& adType, int isOnRoad,
                                            bool baseAdIsReady, const std::string& adPlacement, int adLayer) {
    // Sent for requests that lead to an ad and for those that do not. A rewarded request with
    // nothing ready arrives with both flags false and layer -1.
    AnalyticsParams p;
    p.Flag("ad_is_ready", adIsReady)
        .Int("cd_time", cdTime)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Text("level_type", levelType)
        .Text("ad_type", adType)
        .Int("is_on_road", isOnRoad)
        .Flag("base_ad_is_ready", baseAdIsReady)
        .Text("ad_placement", adPlacement)
        .Int("ad_layer", adLayer);
    Send("ad_request", p);
}

void AnalyticsServerManager::TrackAdStart(const std::string& viewReason, ADTYPE adType, int adLayer,
                                          const std::string& /*placement: sent nowhere*/) {
    // Split by hand instead of using Send, because the milestones in the middle must go out
    // whatever the reporting switch says.
    if (!isInited) return;
    AnalyticsParams p;
    p.Text("view_reason", GetScenePrefix() + viewReason).Text("ad_type", EnumName(adType)).Int("ad_layer", adLayer);
    Sdk::AppEvents().LogEvent("ad_start", p.app);
    // Reads the stored view counts, so the caller has to raise the count of this ad kind before
    // calling TrackAdStart.
    AdViewMilestones(adType);
    if (!IsReportOn()) return;
    Sdk::Events().Track("ad_start", p.events);
    // The next "ad_end" then carries how long the rewarded ad ran.
    if (adType == ADTYPE::reward) Sdk::Events().TimeEvent("ad_end");
}

void AnalyticsServerManager::TrackAdEnd(const std::string& viewReason, const std::string& adKind, RewardResultType result,
                                        float revenue, const std::string& networkName) {
    if (!isInited) return;
    // A negative revenue is reported as 0, so -1 becomes 0 while 0.02 stays as it is.
    float price = std::max(revenue, 0.0f);
    bool complete = result == RewardResultType::Completed;
    AnalyticsParams p;
    // The reason is sent as given, without the scene prefix that TrackAdStart adds. Comparing the
    // two events by view_reason has to allow for that.
    p.Text("view_reason", viewReason);
    // This is the caller's own text, such as RewardAd or Interstitial, whereas ad_start uses the
    // ADTYPE names reward and interstitial.
    p.Text("ad_type", adKind);
    // The two lists are filled separately from here, as they differ in order and in kind. The
    // app-analytics side gets the result as its enum name and the completion as text.
    p.AppOnly("network_name", networkName)
        .AppOnly("price", static_cast<double>(price))
        .AppOnly("view_complete", AnalyticsParams::FlagText(complete))
        .AppOnly("view_result", EnumName(result));
    // The event-analytics side gets the result as a number, so the numeric values of
    // RewardResultType are part of the report and must not be reordered.
    p.EventsOnly("view_complete", complete)
        .EventsOnly("view_result", static_cast<int>(result))
        .EventsOnly("network_name", networkName)
        .EventsOnly("price", price);
    Send("ad_end", p);
}

void AnalyticsServerManager::TrackAdShowButton(const std::string& viewReason, const std::string& adType) {
    // Pairs with ad_click_button below. Both carry the same two parameters, so showing a button
    // and pressing it can be compared by reason and ad type.
    AnalyticsParams p;
    p.Text("view_reason", viewReason).Text("ad_type", adType);
    Send("ad_show_button", p);
}

void AnalyticsServerManager::TrackAdClickButton(const std::string& viewReason, const std::string& adType) {
    AnalyticsParams p;
    p.Text("view_reason", viewReason).Text("ad_type", adType);
    Send("ad_click_button", p);
}

// These counter reports send the number they are given. The counting itself is up to the caller.
void AnalyticsServerManager::TrackAdRewardTap(int clickCount) { Send("ad_reward_tap", OneInt("click_count", clickCount)); }
void AnalyticsServerManager::TrackAdCoinsGet(int clickCount) { Send("ad_coins_get", OneInt("click_count", clickCount)); }
void AnalyticsServerManager::TrackAdRemove(int clickRemoveCount) {
    Send("ad_remove", OneInt("click_remove_count", clickRemoveCount));
}
// The event for a wheel spin paid with an ad has its own name, apart from spintable_start, and its
// counter is called click_count instead of spin_count.
void AnalyticsServerManager::TrackAdSpinTableStart(int clickCount, const std::string& result) {
    Send("ad_spintable_start", CountAndText("click_count", clickCount, "result", result));
}
void AnalyticsServerManager::TrackAdTotemBoxOpen(int clickCount, const std::string& result) {
    Send("ad_totembox_open", CountAndText("click_count", clickCount, "result", result));
}
void AnalyticsServerManager::TrackAdGiftBoxOpen(int clickCount, const std::string& result) {
    Send("ad_giftbox_open", CountAndText("click_count", clickCount, "result", result));
}

void AnalyticsServerManager::TrackAdTap(const std::string& viewReason, const std::string& adType, const std::string& adId) {
    // The only one of the ad button reports that also names the ad, as ad_id after the reason and
    // type.
    AnalyticsParams p;
    p.Text("view_reason", viewReason).Text("ad_type", adType).Text("ad_id", adId);
    Send("ad_tap", p);
}

// ---------------------------------------------------------------- purchases

void AnalyticsServerManager::TrackInitiatePurchase(const std::string& source, const std::string& packageId,
                                                   float payAmount, const std::string& activityId, int buyNum) {
    if (!isInited) return;
    // Taken from the player data at this moment, before the purchase is made. TrackPurchaseResult
    // instead receives the flag from its caller, since the player may count as paying by then.
    bool firstPay = !PlayerDataManager::Instance()->IsPayingPlayer();
    AnalyticsParams p;
    // is_first_pay is added twice, once for each list, because one SDK takes lower-case text and
    // the other a real boolean. Both land in the last position.
    p.Text("source", GetScenePrefix() + source)
        .Text("package_id", packageId)
        .Int("buy_num", buyNum)
        .Number("pay_amount", payAmount)
        .Text("activity_id", activityId)
        .AppOnly("is_first_pay", LowerFlag(firstPay))
        .EventsOnly("is_first_pay", firstPay);
    Sdk::AppEvents().LogEvent("initiate_purchase", p.app);
    // Purchases reach the event-analytics SDK whatever the reporting switch says.
    Sdk::Events().Track("initiate_purchase", p.events);
}

void AnalyticsServerManager::TrackPurchaseResult(const std::string& source, const std::string& packageId,
                                                 const platform::Product* product, const std::string& status,
                                                 const std::string& failedReason, bool isFirstPay,
                                                 const std::string& activityId) {
    // Without a product there is neither a price nor a currency, so a failure with no product
    // attached produces no report at all.
    if (!product || !isInited) return;
    // Covers building and sending alike. If one step throws, the steps after it are left out and
    // the caller notices nothing.
    try {
        // Narrowed to float once and used for both pay_amount and the running total. The
        // attribution event at the end reads the product's own price.
        float price = static_cast<float>(product->price);
        AnalyticsParams p;
        p.Text("source", GetScenePrefix() + source)
            .Text("package_id", packageId)
            .Int("buy_num", 1)
            .Number("pay_amount", price)
            .Text("activity_id", activityId)
            .AppOnly("is_first_pay", LowerFlag(isFirstPay))
            .EventsOnly("is_first_pay", isFirstPay)
            .Text("payment_type", product->currencyCode)
            .Text("status", status)
            .Text("failed_reason", failedReason);
        Sdk::AppEvents().LogEvent("finish_purchase", p.app);
        platform::EventAnalytics& events = Sdk::Events();
        events.Track("finish_purchase", p.events);
        // Everything below is for completed purchases. The comparison is with this exact spelling,
        // so callers must pass Successed; with any other text finish_purchase is sent but the
        // payment properties and the attribution event are not.
        if (status != "Successed") return;
        // Read once, so a first purchase gets the same first_pay_time and last_pay_time.
        platform::DateTime now = platform::DateTime::Now();
        // Set once, so a later purchase wrongly or rightly marked as first cannot move the date.
        if (isFirstPay) events.UserSetOnce({{"first_pay_time", now}});
        events.UserSet({{"last_pay_time", now}});
        // Adds to the value kept by the service: two purchases of 5 give 10. Prices are added as
        // they come, without converting currencies; the code of each one is in payment_type.
        events.UserAdd({{"total_pay_amount", price}});
        PurchaseAttribution(packageId, *product, isFirstPay, activityId);
    } catch (...) {
        // A purchase report must never disturb the purchase flow.
    }
}

void AnalyticsServerManager::TrackOpenShopcart(int level, const std::string& source) {
    AnalyticsParams p;
    // The level goes to the app-analytics list alone, as a 64-bit integer like those Int produces,
    // while the source reaches both lists.
    p.AppOnly("level", static_cast<long long>(level)).Text("source", GetScenePrefix() + source);
    Send("open_shopcart", p);
}

// The icon, purchase and close reports of the starter offer share one parameter, so the event name
// alone tells the steps apart.
void AnalyticsServerManager::TrackStarterClickIcon(int clickCount) { Send("starter_click_icon", OneInt("click_count", clickCount)); }
void AnalyticsServerManager::TrackStarterClickPurchase(int clickCount) {
    Send("starter_click_purchase", OneInt("click_count", clickCount));
}
void AnalyticsServerManager::TrackStarterClickClose(int clickCount) { Send("starter_click_close", OneInt("click_count", clickCount)); }
// Stage offers follow the same three steps as the starter offer, with the stage id added to say
// which offer was touched.
void AnalyticsServerManager::TrackStageClickIcon(int clickCount, const std::string& stageId) {
    Send("stage_click_icon", CountAndText("click_count", clickCount, "stage_id", stageId));
}
void AnalyticsServerManager::TrackStageClickPurchase(int clickCount, const std::string& stageId) {
    Send("stage_click_purchase", CountAndText("click_count", clickCount, "stage_id", stageId));
}
void AnalyticsServerManager::TrackStageClickClose(int clickCount, const std::string& stageId) {
    Send("stage_click_close", CountAndText("click_count", clickCount, "stage_id", stageId));
}
void AnalyticsServerManager::TrackSaleClickIcon(int clickCount, const std::string& saleId) {
    Send("sale_click_icon", CountAndText("click_count", clickCount, "sale_id", saleId));
}
void AnalyticsServerManager::TrackSaleClickPurchase(int clickCount, const std::string& saleId, bool boardIsActive) {
    AnalyticsParams p = CountAndText("click_count", clickCount, "sale_id", saleId);
    // Text for both SDKs, where Flag would send a boolean to the event-analytics one. Changing to
    // Flag would change the kind of an existing property.
    p.FlagAsText("board_is_active", boardIsActive);
    Send("sale_click_purchase", p);
}
void AnalyticsServerManager::TrackSaleClickClose(int clickCount, const std::string& saleId) {
    Send("sale_click_close", CountAndText("click_count", clickCount, "sale_id", saleId));
}
void AnalyticsServerManager::TrackHardLevelClickPurchase(int clickCount) {
    Send("hard_level_click_purchase", OneInt("click_count", clickCount));
}
void AnalyticsServerManager::TrackHardLevelClickClose(int clickCount) {
    Send("hard_level_click_close", OneInt("click_count", clickCount));
}
void AnalyticsServerManager::TrackSaleAutoPanel(const std::string& eventId, int showCount, const std::string& source) {
    // Reports a sale panel that opened by itself, with how often it was shown. The source goes out
    // without a scene prefix.
    AnalyticsParams p;
    p.Text("event_id", eventId).Int("show_count", showCount).Text("source", source);
    Send("event_sale_auto_panel", p);
}

// ---------------------------------------------------------------- season, wheel, sign-in, boxes, rewards

void AnalyticsServerManager::TrackSeasonShow(const std::string& seasonName, int seasonPlayTimes) {
    // The season reports all begin with the name and the play count, so one season can be followed
    // from showing to purchase by the same two parameters.
    AnalyticsParams p;
    p.Text("season_name", seasonName).Int("season_play_times", seasonPlayTimes);
    Send("season_show", p);
}

void AnalyticsServerManager::TrackSeasonClick(const std::string& seasonName, int seasonPlayTimes, int seasonDay,
                                              int unlockLevel, int getFreeLevel, int getPayLevel) {
    AnalyticsParams p;
    // The fullest of the season reports: it adds the day and the unlocked level, then the levels
    // of the free and the paid rewards already taken.
    p.Text("season_name", seasonName)
        .Int("season_play_times", seasonPlayTimes)
        .Int("season_day", seasonDay)
        .Int("unlock_level", unlockLevel)
        .Int("get_free_level", getFreeLevel)
        .Int("get_pay_level", getPayLevel);
    Send("season_click", p);
}

void AnalyticsServerManager::TrackSeasonGetReward(const std::string& seasonName, int seasonPlayTimes, int getFreeLevel,
                                                  int getPayLevel) {
    AnalyticsParams p;
    // Same reward levels as in season_click, but without the day and the unlocked level.
    p.Text("season_name", seasonName)
        .Int("season_play_times", seasonPlayTimes)
        .Int("get_free_level", getFreeLevel)
        .Int("get_pay_level", getPayLevel);
    Send("season_get_reward", p);
}

void AnalyticsServerManager::TrackSeasonClickPurchase(const std::string& seasonName, int seasonPlayTimes, int unlockLevel) {
    AnalyticsParams p;
    p.Text("season_name", seasonName).Int("season_play_times", seasonPlayTimes).Int("unlock_level", unlockLevel);
    Send("season_click_purchase", p);
}

void AnalyticsServerManager::TrackSpinTableOpen(int clickCount, int ticketNum) {
    // Carries the tickets held when the wheel is opened; the spin itself is reported separately by
    // TrackSpinTableStart.
    AnalyticsParams p;
    p.Int("click_count", clickCount).Int("ticket_num", ticketNum);
    Send("spintable_open", p);
}
void AnalyticsServerManager::TrackSpinTableStart(int spinCount, const std::string& result) {
    Send("spintable_start", CountAndText("spin_count", spinCount, "result", result));
}
void AnalyticsServerManager::TrackDailyBonus(int signCount, const std::string& rewardList) {
    // The whole reward list travels as one text, in the form the caller has put it together.
    Send("daily_bonus", CountAndText("sign_count", signCount, "reward_list", rewardList));
}
void AnalyticsServerManager::TrackGetReward(const std::string& result) { Send("get_reward", OneText("result", result)); }
void AnalyticsServerManager::TrackTotemBoxOpen(int openCount, const std::string& result) {
    Send("totembox_open", CountAndText("open_count", openCount, "result", result));
}
void AnalyticsServerManager::TrackGiftBoxOpen(int openCount, const std::string& result) {
    Send("giftbox_open", CountAndText("open_count", openCount, "result", result));
}
void AnalyticsServerManager::TrackGetNewAvatar(int avatarLevel, int avatarCount, const std::string& getSource) {
    // Level and count come before the source here, so CountAndText, which takes a single number,
    // does not fit.
    AnalyticsParams p;
    p.Int("avatar_level", avatarLevel).Int("avatar_count", avatarCount).Text("get_source", getSource);
    Send("get_new_avatar", p);
}
void AnalyticsServerManager::TrackClickPackpage(int clickCount) { Send("click_packpage", OneInt("click_count", clickCount)); }

void AnalyticsServerManager::TrackMissReward(int level, int trueLevel, const RewardCheckData& data) {
    AnalyticsParams p;
    // The source type, reward type and text parameter are marked for the event-analytics list
    // alone. The app-analytics event carries just the two levels and param_int.
    p.Int("level", level)
        .Int("true_level", trueLevel)
        .EventsOnly("source_type", EnumName(data.SourceType))
        .EventsOnly("reward_type", EnumName(data.RewardType))
        .Int("param_int", data.IntParam)
        .EventsOnly("param_str", data.StrParam);
    Send("miss_reward", p);
}

// ---------------------------------------------------------------- event zones

void AnalyticsServerManager::TrackDungeonTap(int dungeonTapCount, const std::string& dungeonName, int appearNum) {
    // The zone reports all carry dungeon_name and appear_num, but their position differs from
    // event to event. Keep the order of each one when editing.
    AnalyticsParams p;
    p.Int("dungeon_tap_count", dungeonTapCount).Text("dungeon_name", dungeonName).Int("appear_num", appearNum);
    Send("dungeon_tap", p);
}

void AnalyticsServerManager::TrackDungeonBoardShow(const std::string& dungeonName, int appearNum, int showTimes) {
    AnalyticsParams p;
    p.Text("dungeon_name", dungeonName).Int("appear_num", appearNum).Int("show_times", showTimes);
    Send("dungeon_board_show", p);
}

void AnalyticsServerManager::TrackDungeonBoardClose(const std::string& dungeonName, int appearNum, int closeTimes) {
    AnalyticsParams p;
    // The counter comes first here, whereas dungeon_board_show has its counter last.
    p.Int("close_times", closeTimes).Text("dungeon_name", dungeonName).Int("appear_num", appearNum);
    Send("dungeon_board_close", p);
}

void AnalyticsServerManager::TrackDungeonEnter(int enterTimes, const std::string& dungeonName, int appearNum) {
    AnalyticsParams p;
    p.Int("enter_times", enterTimes).Text("dungeon_name", dungeonName).Int("appear_num", appearNum);
    Send("dungeon_enter", p);
}

// Common body of the start, give-up and failed reports. A parameter added here appears in all
// three events at once.
void AnalyticsServerManager::DungeonLevelReport(std::string_view event, int lifeCount, const std::string& dungeonName,
                                                int level, int trueLevel, int challengeTimes, int appearNum) {
    AnalyticsParams p;
    p.Int("life_count", lifeCount)
        .Text("dungeon_name", dungeonName)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Int("challenge_times", challengeTimes)
        .Int("appear_num", appearNum);
    Send(event, p);
}

void AnalyticsServerManager::TrackDungeonStart(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                                               int challengeTimes, int appearNum) {
    DungeonLevelReport("dungeon_start", lifeCount, dungeonName, level, trueLevel, challengeTimes, appearNum);
}
void AnalyticsServerManager::TrackDungeonGiveUp(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                                                int challengeTimes, int appearNum) {
    DungeonLevelReport("dungeon_giveup", lifeCount, dungeonName, level, trueLevel, challengeTimes, appearNum);
}
void AnalyticsServerManager::TrackDungeonFailed(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                                                int challengeTimes, int appearNum) {
    DungeonLevelReport("dungeon_failed", lifeCount, dungeonName, level, trueLevel, challengeTimes, appearNum);
}

void AnalyticsServerManager::TrackDungeonSucceed(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                                                 int challengeTimes, const std::string& reward, int appearNum,
                                                 int succeedTimes) {
    AnalyticsParams p;
    // The reward stands between challenge_times and appear_num, which is why this report builds
    // its own list instead of calling DungeonLevelReport.
    p.Int("life_count", lifeCount)
        .Text("dungeon_name", dungeonName)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Int("challenge_times", challengeTimes)
        .Text("reward", reward)
        .Int("appear_num", appearNum)
        .Int("succeed_times", succeedTimes);
    Send("dungeon_succeed", p);
}

void AnalyticsServerManager::TrackDungeonReborn(int lifeCount, const std::string& dungeonName, int level, int trueLevel,
                                                int challengeTimes, const std::string& rebornType, int rebornTimes,
                                                int appearNum) {
    AnalyticsParams p;
    // Like dungeon_succeed, it begins as the shared zone report does but has its own parameters
    // before appear_num.
    p.Int("life_count", lifeCount)
        .Text("dungeon_name", dungeonName)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Int("challenge_times", challengeTimes)
        .Text("reborn_type", rebornType)
        .Int("reborn_times", rebornTimes)
        .Int("appear_num", appearNum);
    Send("dungeon_reborn", p);
}

void AnalyticsServerManager::TrackExitDungeon(const std::string& dungeonName, int appearNum, int level, int trueLevel,
                                              int lifeCount, int exitTimes) {
    AnalyticsParams p;
    // Starts with the zone and puts life_count after the levels, the reverse of the reports above.
    p.Text("dungeon_name", dungeonName)
        .Int("appear_num", appearNum)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Int("life_count", lifeCount)
        .Int("exit_times", exitTimes);
    Send("exit_dungeon", p);
}

void AnalyticsServerManager::TrackDungeonEnd(const std::string& endWay, const std::string& dungeonName, int appearNum,
                                             int level, int trueLevel, int lifeCount) {
    // Returns before the player data is read, as the totals serve nothing but this report.
    if (!isInited) return;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    AnalyticsParams p;
    // Sends the totals gathered during the zone: the ad counts raised when ads are shown, and the
    // coin totals from TrackCoinsChange. total_coin_cost is therefore zero or negative as that
    // method fills it. Nothing is reset here, so a second call would send the same totals again.
    p.Text("end_way", endWay)
        .Text("dungeon_name", dungeonName)
        .Int("appear_num", appearNum)
        .Int("level", level)
        .Int("true_level", trueLevel)
        .Int("life_count", lifeCount)
        .Int("total_rewardAd_show", pd->IZ_total_rewardAd_show())
        .Int("total_interstitialAd_show", pd->IZ_total_interstitialAd_show())
        .Int("total_coin_cost", pd->IZ_total_coin_cost())
        .Int("total_light_cost", pd->IZ_total_light_cost())
        .Int("total_free_light_cost", pd->IZ_total_free_light_cost())
        .Int("total_fire_cost", pd->IZ_total_total_fire_cost())
        .Int("total_free_fire_cost", pd->IZ_total_free_fire_cost())
        .Int("total_thunder_cost", pd->IZ_total_thunder_cost())
        .Int("total_wind_cost", pd->IZ_total_wind_cost())
        .Int("total_coin_get", pd->IZ_total_coin_get())
        .Int("total_light_get", pd->IZ_total_light_get())
        .Int("total_fire_get", pd->IZ_total_fire_get())
        .Int("total_thunder_get", pd->IZ_total_thunder_get())
        .Int("total_wind_get", pd->IZ_total_wind_get())
        .Int("total_light_fragment_get", pd->IZ_total_light_fragment_get())
        .Int("total_fire_fragment_get", pd->IZ_total_fire_fragment_get())
        .Int("total_thunder_fragment_get", pd->IZ_total_thunder_fragment_get())
        .Int("total_wind_fragment_get", pd->IZ_total_wind_fragment_get())
        .Int("total_avtor_fragment_get", pd->IZ_total_avtor_fragment_get())
        .Int("total_avtor_get", pd->IZ_total_avtor_get());
    Send("dungeon_end", p);
}

// ---------------------------------------------------------------- map, settings, profile, tutorial, feedback

void AnalyticsServerManager::TrackTapActivity(const std::string& activityId, const std::string& source) {
    AnalyticsParams p;
    p.Text("activity_id", activityId).Text("source", source);
    Send("tap_activity", p);
}

void AnalyticsServerManager::TrackShowActivity(const std::string& activityId, const std::string& source) {
    if (!isInited) return;
    AnalyticsParams p;
    p.Text("activity_id", activityId).Text("source", source);
    // Showing an activity is logged in the app-analytics SDK alone, while tapping it goes through
    // Send. Hence the isInited test of its own above.
    Sdk::AppEvents().LogEvent("show_activity", p.app);
}

void AnalyticsServerManager::TrackTapAvatar(int level, int trueLevel, int avatarClickCount) {
    AnalyticsParams p;
    // Carries level and true level without the level type, so LevelContext cannot be used.
    p.Int("level", level).Int("true_level", trueLevel).Int("avatar_click_count", avatarClickCount);
    Send("tap_avatar", p);
}

void AnalyticsServerManager::TrackTapSave(bool isNewAvatar) {
    AnalyticsParams p;
    // Both SDKs receive the text True or False here, not a boolean.
    p.FlagAsText("is_new_avatar", isNewAvatar);
    Send("tap_save", p);
}

void AnalyticsServerManager::TrackLanguageButtonClick(int clickCount) {
    Send("language_button_click", OneInt("click_count", clickCount));
}

void AnalyticsServerManager::TrackLanguageClickSave(const std::string& languageBefore, const std::string& languageAfter) {
    AnalyticsParams p;
    // Both languages are sent as given, including the case where the player saves without a change
    // and the two are equal.
    p.Text("language_before", languageBefore).Text("language_after", languageAfter);
    Send("language_click_save", p);
}

void AnalyticsServerManager::TrackUpdate(const std::string& updateBefore, const std::string& updateAfter) {
    AnalyticsParams p;
    // The versions before and after the update, in that order.
    p.Text("update_before", updateBefore).Text("update_after", updateAfter);
    Send("update", p);
}

void AnalyticsServerManager::TrackNewVersion(int clickUpdateCount) {
    Send("new_version", OneInt("click_update_count", clickUpdateCount));
}

void AnalyticsServerManager::TrackGuideStart(int guideStep) {
    Send("guide_start", OneInt("guide_step", guideStep));
    // Starts the timer for guide_complete, so that event carries the time since the last guide
    // step began. TimeEvent goes straight to the SDK, so the two conditions are tested here.
    if (isInited && IsReportOn()) Sdk::Events().TimeEvent("guide_complete");
}

void AnalyticsServerManager::TrackFeedbackClick(const std::string& feedbackSource) {
    Send("feedback_click", OneText("feedback_source", feedbackSource));
}

void AnalyticsServerManager::TrackFeedbackSubmit(const std::string& feedbackSource, const std::string& feedbackContent,
                                                 int starNum) {
    AnalyticsParams p;
    // The player's own words are passed on unchanged, without shortening or filtering, followed by
    // the star rating.
    p.Text("feedback_source", feedbackSource).Text("feedback_content", feedbackContent).Int("star_num", starNum);
    Send("feedback_submit", p);
}

// ---------------------------------------------------------------- user properties

void AnalyticsServerManager::SetReportProperty(bool isReport) {
    // SendProperty takes the name along with both value forms: the app-analytics SDK gets text and
    // the event-analytics SDK a boolean.
    AnalyticsParams p;
    p.Flag("is_report", isReport);
    SendProperty("is_report", p, UserOp::Set);
}

void AnalyticsServerManager::SetGotCloudConfigProperty(bool isGetCloud) {
    AnalyticsParams p;
    // Differs from is_report in two ways: both SDKs get the flag as text, and SetOnce asks to keep
    // the first value.
    p.FlagAsText("is_get_cloud", isGetCloud);
    SendProperty("is_get_cloud", p, UserOp::SetOnce);
}

void AnalyticsServerManager::SetConfigVersionProperty(const std::string& configVersion) {
    // The configuration version, its update time and the environment name all use Set, so they
    // follow the configuration currently in use.
    SendTextProperty("config_version", configVersion, UserOp::Set);
}
void AnalyticsServerManager::SetConfigUpdateTimeProperty(const std::string& updateTime) {
    SendTextProperty("config_version_update_time", updateTime, UserOp::Set);
}
void AnalyticsServerManager::SetConfigEnvNameProperty(const std::string& envName) {
    SendTextProperty("config_env_name", envName, UserOp::Set);
}
void AnalyticsServerManager::SetAdGroupProperty(const std::string& adGroup) {
    SendTextProperty("abj_ad_group", adGroup, UserOp::Set);
}
void AnalyticsServerManager::SetLitAdLevelProperty(int litAdLevel) {
    // Set once, unlike the ad group above, which may be replaced. Changing the operation would
    // alter which value the service keeps for a player.
    SendIntProperty("abj_lit_ad_level", litAdLevel, UserOp::SetOnce);
}
void AnalyticsServerManager::SetLanguageTestProperty(const std::string& group) {
    SendTextProperty("abj_language_test", group, UserOp::Set);
}
void AnalyticsServerManager::SetUserGroupProperty(const std::string& userGroup) {
    // Group, game mode and install version are recorded once, so later calls are not meant to
    // overwrite what the player started with.
    SendTextProperty("user_group", userGroup, UserOp::SetOnce);
}
void AnalyticsServerManager::SetGameModeProperty(const std::string& segmentName) {
    SendTextProperty("game_mode", segmentName, UserOp::SetOnce);
}
void AnalyticsServerManager::SetUserCountryNumberProperty(const std::string& currencyCode) {
    // Holds the currency code, not a number, despite the property name. The region goes into
    // user_country_number2.
    SendTextProperty("user_country_number", currencyCode, UserOp::Set);
}
void AnalyticsServerManager::SetUserCountryNumber2Property(const std::string& region) {
    SendTextProperty("user_country_number2", region, UserOp::Set);
}
void AnalyticsServerManager::SetAdResourceProperty(const std::string& networkName) {
    SendTextProperty("ad_resource", networkName, UserOp::Set);
}
void AnalyticsServerManager::SetLanguageProperty(const std::string& language) {
    // The property name is spelled this way in the reports. Correcting it would start a second
    // property next to the existing one.
    SendTextProperty("setting_languege", language, UserOp::Set);
}
void AnalyticsServerManager::SetInstallVersionProperty(const std::string& version) {
    SendTextProperty("install_version", version, UserOp::SetOnce);
}

void AnalyticsServerManager::SetDevicePerformanceProperty(int level) {
    // 0 is low, 1 is middle, 2 and 3 are both high. Any other level, 4 or -1 for example, gives an
    // empty text, and the property is still sent.
    std::string text = level == 0 ? "low" : level == 1 ? "middle" : (level == 2 || level == 3) ? "high" : "";
    SendTextProperty("device_performance_level", text, UserOp::Set);
    // Logged under the same two conditions that guard the direct event-analytics calls, so the
    // line is missing while reporting is off.
    if (isInited && IsReportOn()) Log::Info("设备性能评级：" + text);
}

void AnalyticsServerManager::SetAccountProperty(const std::string& accountId, const std::string& accountName) {
    if (!isInited) return;
    // The account becomes the user id of the app-analytics SDK. The event-analytics SDK gets it as
    // an ordinary property below, only while reporting is on, and its own id is left alone.
    Sdk::AppEvents().SetUserId(accountId);
    Sdk::AppEvents().SetUserProperty("current_account_name", accountName);
    if (IsReportOn()) Sdk::Events().UserSet({{"current_account_id", accountId}, {"current_account_name", accountName}});
}

}  // namespace Pellora
