/*
 * Passes calls for ads, notifications and analytics to functions kept in one static table, with a
 * fallback where a slot is empty. Installers reach the table through Get, which also registers its
 * clearing at the end of the App; the forwarding calls read Installed directly and register
 * nothing.
 */
#include "game/data/CommonServiceLinks.h"

#include "game/base/SingletonLifetime.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {
CommonServiceLinks::Functions& Installed() {
    static CommonServiceLinks::Functions functions;
    return functions;
}

// Serves the calls that return nothing: an empty slot drops the call silently.
template <class Fn, class... Args>
void CallIfSet(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}
}  // namespace

// Install through this accessor rather than Installed, or the functions would outlive the App that
// set them.
CommonServiceLinks::Functions& CommonServiceLinks::Get() {
    // Installed functions belong to one App: a test's recording ones must not reach the next.
    SingletonLifetime::ResetAtAppEnd(&Installed(), [] { Installed() = {}; });
    return Installed();
}

void CommonServiceLinks::ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement) {
    if (Installed().ShowRewardedAd) {
        // Moving cb is fine because this branch returns; the fallback below still needs it intact.
        Installed().ShowRewardedAd(source, std::move(cb), placement);
        return;
    }
    platform::Log::Warning("rewarded ad asked for (" + source + ") before the ad service started");
    // Runs before ShowRewardedAd returns, so a caller must be ready for its callback during the
    // call itself. An empty callback is accepted.
    if (cb) cb(RewardResultType::Failed_Init);
}

void CommonServiceLinks::ClearAllNotifications() { CallIfSet(Installed().ClearAllNotifications); }
void CommonServiceLinks::ScheduleNotificationIn(const std::string& text, int hours, int minutes, int seconds) {
    CallIfSet(Installed().ScheduleNotificationIn, text, hours, minutes, seconds);
}
void CommonServiceLinks::ScheduleNotificationAt(const std::string& text, platform::DateTime when) {
    CallIfSet(Installed().ScheduleNotificationAt, text, when);
}
std::string CommonServiceLinks::GetDistinctId() {
    return Installed().GetDistinctId ? Installed().GetDistinctId() : std::string();
}
void CommonServiceLinks::SetUserGroupProperty(const std::string& g) { CallIfSet(Installed().SetUserGroupProperty, g); }
void CommonServiceLinks::SetGameModeProperty(const std::string& s) { CallIfSet(Installed().SetGameModeProperty, s); }
void CommonServiceLinks::SetFreeEditionProperty(bool f) { CallIfSet(Installed().SetFreeEditionProperty, f); }
void CommonServiceLinks::SetUserCountryNumberProperty(const std::string& c) {
    CallIfSet(Installed().SetUserCountryNumberProperty, c);
}
void CommonServiceLinks::SetUserCountryNumber2Property(const std::string& r) {
    CallIfSet(Installed().SetUserCountryNumber2Property, r);
}
void CommonServiceLinks::TrackGuideStart(int step) { CallIfSet(Installed().TrackGuideStart, step); }

}  // namespace Pellora
