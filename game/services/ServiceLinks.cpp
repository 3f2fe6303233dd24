#include "game/services/ServiceLinks.h"

#include "game/data/Common.h"
#include "game/data/CommonServiceLinks.h"
#include "game/framework/ServiceHooks.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/LocalNotificationManager.h"
#include "platform/sdk/MobileServices.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {

void ServiceLinks::InstallAds() {
    ServiceHooks::Functions& hooks = ServiceHooks::Get();
    hooks.IsOpenAdAvailable = [] { return AdServerManager::Instance()->IsOpenAdAvailable(); };
    hooks.ShowOpenAd_BackGame = [](const std::string& reason, std::function<void()> action, bool isForce) {
        AdServerManager::Instance()->ShowOpenAd_BackGame(reason, std::move(action), isForce);
    };
    hooks.isOpenBackAd = [] { return AdServerManager::Instance()->IsOpenBackAd(); };
    hooks.IsBottomAdInitialised = [] { return platform::Sdk::Mobile().IsAdvertisingInitialized(); };
    hooks.UpdateBottomMax = [](int max) { AdServerManager::Instance()->UpdateBottomMax(max); };

    CommonServiceLinks::Get().ShowRewardedAd = [](const std::string& source, CommonServiceLinks::RewardCallback cb,
                                                  const std::string& placement) {
        AdServerManager::Instance()->ShowRewardedAd(source, std::move(cb), placement);
    };
}

void ServiceLinks::InstallAnalytics() {
    CommonServiceLinks::Functions& links = CommonServiceLinks::Get();
    links.GetDistinctId = [] { return AnalyticsServerManager::Instance()->GetDistinctId(); };
    links.SetUserGroupProperty = [](const std::string& v) { AnalyticsServerManager::Instance()->SetUserGroupProperty(v); };
    links.SetGameModeProperty = [](const std::string& v) { AnalyticsServerManager::Instance()->SetGameModeProperty(v); };
    links.SetFreeEditionProperty = [](bool v) { AnalyticsServerManager::Instance()->SetFreeEditionProperty(v); };
    links.SetUserCountryNumberProperty = [](const std::string& v) {
        AnalyticsServerManager::Instance()->SetUserCountryNumberProperty(v);
    };
    links.SetUserCountryNumber2Property = [](const std::string& v) {
        AnalyticsServerManager::Instance()->SetUserCountryNumber2Property(v);
    };
    links.TrackGuideStart = [](int step) { AnalyticsServerManager::Instance()->TrackGuideStart(step); };
}

void ServiceLinks::InstallNotifications() {
    CommonServiceLinks::Functions& links = CommonServiceLinks::Get();
    links.ClearAllNotifications = [] { LocalNotificationManager::Instance()->ClearAll(); };
    links.ScheduleNotificationIn = [](const std::string& text, int h, int m, int s) {
        LocalNotificationManager::Instance()->ScheduleIn(text, h, m, s);
    };
    links.ScheduleNotificationAt = [](const std::string& text, platform::DateTime when) {
        LocalNotificationManager::Instance()->ScheduleAt(text, when);
    };
}

void ServiceLinks::InstallSharedRules() {
    ServiceHooks::Functions& hooks = ServiceHooks::Get();
    hooks.GetUserIdHash = [] { return Common::GetUserIdHash(); };
    hooks.CompareVersions = [](const std::string& a, const std::string& b) { return Common::CompareVersions(a, b); };
    hooks.AssignUserGroup = [] { Common::AssignUserGroup(); };
}

void ServiceLinks::InstallAll() {
    InstallAds();
    InstallAnalytics();
    InstallNotifications();
    InstallSharedRules();
}

}  // namespace Pellora
