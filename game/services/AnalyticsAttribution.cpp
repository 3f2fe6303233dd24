// The attribution side of the analytics hub: start-up of the two attribution SDKs, the install
// referrer of the first start, the milestone events of ad views and levels, the purchase event,
// the retention event, the ad revenue report and the country properties. None of these is
// subject to the reporting switch.
#include <algorithm>
#include <array>

#include "game/base/KestUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {
using platform::Format;
using platform::Log;
using platform::Sdk;

namespace {
// View counts of one ad kind that get an event of their own, such as adreward_5 or adopen_10.
constexpr std::array kAdKindMilestones{5, 10, 20, 30, 60, 100};
// Milestones for the three kinds added together, reported as ads_5, ads_10 and so on. The fifth
// step is 50 here and 60 in the list above.
constexpr std::array kAdSumMilestones{5, 10, 20, 30, 50, 100};
// The two level lists serve different SDKs and overlap only in part: level 30 is reported to
// attribution alone, level 20 to the social SDK alone, and level 15 to both.
constexpr std::array kAttributionLevels{5, 15, 30, 50, 100, 200};
constexpr std::array kSocialLevels{5, 15, 20, 50, 100, 200, 500, 1000, 2000};

// Matches the exact value only. A count that jumps from 4 to 6 passes the milestone 5 without an
// event, so callers must report after every single step.
template <size_t N>
bool IsMilestone(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void AnalyticsServerManager::InitAttribution(bool /*unused*/) {
    const platform::ServicesConfig& config = Sdk::Config();
    platform::AttributionSdk& second = Sdk::Attribution2();
    second.Init(config.GetString("analytics.attribution2.apiKey"));
    // TrackRetention reads this flag and drops its event while it is false, so it is raised only
    // after Init.
    attributionClient = true;
    second.SetAppStoreType("GooglePlay");
    second.Start();
    KestUtils* timers = KestUtils::Instance();
    timers->DoBeforeTime_Once(1.0f, [] { Log::Info("second attribution SDK initialised"); });

    platform::AttributionSdk& install = Sdk::Attribution();
    install.Init(config.GetString("analytics.attribution.devKey"), config.GetString("analytics.attribution.appId"));
    install.Start();
    // The user id is handed over two seconds after the start. The lambda captures nothing of the
    // hub, so it can still run once the hub is gone.
    timers->DoBeforeTime_Once(2.0f, [] {
        Log::Info("install-attribution SDK initialised");
        // The hub may have been released meanwhile; the id comes from the analytics SDK either way.
        Sdk::Attribution().SetCustomerUserId(Sdk::Events().DistinctId());
    });

    // The referrer is fetched only on the very first start of the game. Anything added below this
    // line is skipped on later starts.
    if (PlayerDataManager::Instance()->GameStartTimes() != 1) return;
    platform::InstallReferrer& referrer = Sdk::Referrer();
    referrer.SetCacheEnabled(true);
    // Removes the handler of an earlier call, so that running InitAttribution twice does not
    // deliver one result twice.
    if (referrerHandler_) referrer.collected.Remove(referrerHandler_);
    // The subscription stands before Fetch so that a quick answer is not missed. The handler looks
    // the hub up on arrival instead of capturing this, since the result may outlive it.
    referrerHandler_ = referrer.collected.Add([](const platform::InstallReferrerResult& result) {
        if (AnalyticsServerManager::HasInstance()) AnalyticsServerManager::Instance()->OnReferrerCollected(result);
    });
    referrer.Fetch();
}

void AnalyticsServerManager::OnReferrerCollected(const platform::InstallReferrerResult& result) {
    if (result.error.empty()) {
        Tracking_InstallReferrerAPI(result.referrer, result.clickTime, result.installTime);
        return;
    }
    Log::Error(Format("Install Referrer142 API Error!\n{0}\nIs Exception: {1}", result.error,
                      result.isException ? "True" : "False"));
}

// Stores the referrer text as a user property that is set once, so a later value does not replace
// the first. The click and install times are accepted but not sent.
void AnalyticsServerManager::Tracking_InstallReferrerAPI(const std::string& referrerStr, long long /*clickT*/,
                                                         long long /*InstallT*/) {
    if (!isInited) return;
    Sdk::Events().UserSetOnce({{"install_param", referrerStr}});
}

// Expects the stored counts to include the current view already. With 5 rewarded, 3 interstitial
// and 2 app-open views, a rewarded ad sends adreward_5, then af_ad_view with an impression value
// of 5, and finally ads_10 for the sum.
void AnalyticsServerManager::AdViewMilestones(ADTYPE adType) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    platform::SdkProperties values{{"af_adrev_ad_type", EnumName(adType)}};
    // Adds the count to the values of af_ad_view and sends the milestone of its kind. It has to
    // run before af_ad_view is logged below, because that event takes the finished list.
    auto kind = [&](int count, const char* prefix) {
        values.emplace_back("af_ad_impression", std::to_string(count));
        if (IsMilestone(kAdKindMilestones, count)) Sdk::Attribution().LogEvent(prefix + std::to_string(count));
    };
    switch (adType) {
        case ADTYPE::reward: kind(pd->RewardAdTotalCount(), "adreward_"); break;
        case ADTYPE::interstitial: kind(pd->InterstitialAdCount(), "adinterstitial_"); break;
        case ADTYPE::open: kind(pd->OpenAdCount(), "adopen_"); break;
        // A banner has no counter, so its af_ad_view would carry the ad type alone.
        case ADTYPE::banner: break;
    }
    Sdk::Attribution().LogEvent("af_ad_view", values);
    // Saturating addition keeps the sum at the integer limit instead of overflowing.
    int sum = platform::AddSaturating(platform::AddSaturating(pd->RewardAdTotalCount(), pd->InterstitialAdCount()),
                                      pd->OpenAdCount());
    if (IsMilestone(kAdSumMilestones, sum)) Sdk::Social().LogAppEvent("ads_" + std::to_string(sum));
}

void AnalyticsServerManager::LevelMilestones(const std::string& levelType, int level) {
    // Other level types, such as those of event zones, send none of the level milestones.
    if (levelType != "Normal") return;
    Sdk::Attribution().LogEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
    if (IsMilestone(kAttributionLevels, level)) Sdk::Attribution().LogEvent("level_" + std::to_string(level));
    if (IsMilestone(kSocialLevels, level)) Sdk::Social().LogAppEvent("level_" + std::to_string(level));
}

// The price goes out as text together with the store's currency code, and the quantity is fixed at
// one. TrackPurchaseResult calls this for successful purchases only.
void AnalyticsServerManager::PurchaseAttribution(const std::string& packageId, const platform::Product& product,
                                                 bool isFirstPay, const std::string& activityId) {
    Sdk::Attribution().LogEvent("af_purchase", {{"af_currency", product.currencyCode},
                                                {"af_revenue", platform::ToText(product.price)},
                                                {"af_quantity", "1"},
                                                {"package_id", packageId},
                                                {"is_first_pay", isFirstPay ? "true" : "false"},
                                                {"activity_id", activityId}});
}

void AnalyticsServerManager::TrackRetention(int lifeTimeDays) {
    Log::Info(Format("kest LifeTime:{0}", lifeTimeDays));
    // Fires on the value 2 exactly, so a player whose reported value goes from 1 to 3 sends no
    // event.
    if (lifeTimeDays != 2) return;
    if (!attributionClient) {
        Log::Warning("Retention: the second attribution SDK is not started yet; the event is dropped");
        return;
    }
    Sdk::Attribution2().LogEvent("Retention");
}

// Passes the revenue on unchanged, labelled as USD, and names AppLovin as the platform for every
// network that served the ad.
void AnalyticsServerManager::TrackAdImpression(const platform::AdInfo& info) {
    if (!isInited) return;
    Sdk::AppEvents().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                {"ad_source", info.networkName},
                                                {"ad_unit_name", info.adUnitId},
                                                {"ad_format", platform::AdFormatName(info.format)},
                                                {"value", info.revenue},
                                                {"currency", "USD"}});
}

void AnalyticsServerManager::SetIpCountryProperties(const std::string& ip, const std::string& country) {
    Sdk::AppEvents().SetUserProperty("cur_ip", ip);
    Sdk::AppEvents().SetUserProperty("cur_country", country);
    // The app-analytics properties above are set regardless of the reporting switch. The
    // event-analytics copy is the part that follows it.
    if (IsReportOn()) Sdk::Events().UserSet({{"cur_ip", ip}, {"cur_country", country}});
}

}  // namespace Pellora
