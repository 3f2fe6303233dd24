#pragma once
// What the shared rules of Common need of the services above them (the ad service, the
// notifications and the analytics hub). The services install these functions when they start;
// until then each call gives the default stated beside it, so the rules stay usable and testable on
// their own. Everything is cleared when the App ends.
#include <functional>
#include <string>

#include "game/data/AdResultTypes.h"
#include "platform/core/DateTime.h"

namespace Pellora {

class CommonServiceLinks {
public:
    using RewardCallback = std::function<void(RewardResultType)>;
    struct Functions {
        // ---- ad service. Default: answers Failed_Init at once.
        std::function<void(const std::string& source, RewardCallback cb, const std::string& placement)> ShowRewardedAd;
        // ---- local notifications. Default: nothing.
        std::function<void()> ClearAllNotifications;
        std::function<void(const std::string& text, int hours, int minutes, int seconds)> ScheduleNotificationIn;
        std::function<void(const std::string& text, platform::DateTime when)> ScheduleNotificationAt;
        // ---- analytics hub. Defaults: "" and nothing.
        std::function<std::string()> GetDistinctId;
        std::function<void(const std::string&)> SetUserGroupProperty;
        std::function<void(const std::string&)> SetGameModeProperty;
        std::function<void(bool)> SetFreeEditionProperty;
        std::function<void(const std::string&)> SetUserCountryNumberProperty;
        std::function<void(const std::string&)> SetUserCountryNumber2Property;
        std::function<void(int guideStep)> TrackGuideStart;
    };

    static Functions& Get();

    static void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement);
    static void ClearAllNotifications();
    static void ScheduleNotificationIn(const std::string& text, int hours, int minutes, int seconds);
    static void ScheduleNotificationAt(const std::string& text, platform::DateTime when);
    static std::string GetDistinctId();
    static void SetUserGroupProperty(const std::string& group);
    static void SetGameModeProperty(const std::string& segment);
    static void SetFreeEditionProperty(bool isFree);
    static void SetUserCountryNumberProperty(const std::string& currencyCode);
    static void SetUserCountryNumber2Property(const std::string& region);
    static void TrackGuideStart(int guideStep);
};

}  // namespace Pellora
