/*
 * Fills two tables of functions, ServiceHooks and CommonServiceLinks, with lambdas that forward to
 * the ad, analytics and notification managers, the mobile SDK and Common. The lambdas hold no
 * manager pointer and ask for Instance() when they run. Assigning a slot again just replaces it
 * with an equal lambda, and a static handler id keeps the version-upgrade subscription single, so
 * the installs may run in any order and more than once.
 */
#include "game/services/ServiceLinks.h"

#include "game/data/Common.h"
#include "game/base/SingletonLifetime.h"
#include "game/data/CommonServiceLinks.h"
#include "game/data/PlayerDataManager.h"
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
    // The action is moved on, as the lambda owns its copy and has no further use for it.
    hooks.ShowOpenAd_BackGame = [](const std::string& reason, std::function<void()> action, bool isForce) {
        AdServerManager::Instance()->ShowOpenAd_BackGame(reason, std::move(action), isForce);
    };
    hooks.isOpenBackAd = [] { return AdServerManager::Instance()->IsOpenBackAd(); };
    // Asks the mobile SDK rather than the ad manager, so the answer does not need that manager at
    // all.
    hooks.IsBottomAdInitialised = [] { return platform::Sdk::Mobile().IsAdvertisingInitialized(); };
    hooks.UpdateBottomMax = [](int max) { AdServerManager::Instance()->UpdateBottomMax(max); };

    CommonServiceLinks::Get().ShowRewardedAd = [](const std::string& source, CommonServiceLinks::RewardCallback cb,
                                                  const std::string& placement) {
        AdServerManager::Instance()->ShowRewardedAd(source, std::move(cb), placement);
    };
}

void ServiceLinks::InstallAnalytics() {
    ServiceHooks::Functions& hooks = ServiceHooks::Get();
    // A scene change is no reason to start the hub (outside the logo scene it would stay idle).
    hooks.TrackSceneChange = [](const std::string& from, const std::string& to) {
        if (AnalyticsServerManager::HasInstance()) AnalyticsServerManager::Instance()->TrackSceneChange(from, to);
    };
    hooks.TrackSceneLoaded = [] {
        if (AnalyticsServerManager::HasInstance()) AnalyticsServerManager::Instance()->TrackSceneLoaded();
    };

    // The player data raises the upgrade three seconds after the load and the running hub
    // reports it (an upgrade is no reason to start one). One subscription per App: the event
    // outlives it.
    static int upgradeHandler = 0;
    // Zero stands for not subscribed. The first install stores the id that Add returns; a second
    // one finds it non-zero and adds nothing, so one upgrade gives one report from here.
    if (upgradeHandler == 0) {
        upgradeHandler = PlayerDataManager::VersionUpgraded().Add([](std::string before, std::string after) {
            if (AnalyticsServerManager::HasInstance()) AnalyticsServerManager::Instance()->TrackUpdate(before, after);
        });
        // Removes the handler and puts the id back to 0 when the App ends, so the next App's
        // install subscribes afresh. Without the 0 the check above would stay closed and this
        // handler would not be added again.
        SingletonLifetime::ResetAtAppEnd(&upgradeHandler, [] {
            PlayerDataManager::VersionUpgraded().Remove(upgradeHandler);
            upgradeHandler = 0;
        });
    }

    CommonServiceLinks::Functions& links = CommonServiceLinks::Get();
    // Unlike the scene hooks and the upgrade handler above, these links ask for Instance() without
    // first testing HasInstance().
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

// These hooks go to static functions of Common, so they need no manager object.
void ServiceLinks::InstallSharedRules() {
    ServiceHooks::Functions& hooks = ServiceHooks::Get();
    hooks.GetUserIdHash = [] { return Common::GetUserIdHash(); };
    hooks.CompareVersions = [](const std::string& a, const std::string& b) { return Common::CompareVersions(a, b); };
    hooks.AssignUserGroup = [] { Common::AssignUserGroup(); };
}

// The order is free: no install reads what another wrote.
void ServiceLinks::InstallAll() {
    InstallAds();
    InstallAnalytics();
    InstallNotifications();
    InstallSharedRules();
}

}  // namespace Pellora
