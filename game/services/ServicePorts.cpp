/*
 * Puts adapters to the ad, notification and analytics managers behind the port interfaces that the
 * lower layers call. The adapters for ads, notifications and properties check HasInstance() at
 * each call and fall back to false, an empty text, nothing or an immediate callback when the
 * manager is not there. The wallet adapter turns one WalletMove into one or two analytics events.
 * InstallServicePorts gives each slot its adapter and subscribes the upgrade report. The adapters
 * keep no state of their own.
 */
#include "game/services/ServicePorts.h"

#include "game/data/AnalyticsPropertiesPort.h"
#include "game/data/NotificationsPort.h"
#include "game/data/RewardedAdPort.h"
#include "game/data/Wallet.h"
#include "game/data/WalletAnalyticsPort.h"
#include "game/framework/OpenAdPort.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/LocalNotificationManager.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {

class ServiceOpenAds final : public OpenAdPort {
    bool IsOpenAdAvailable() override {
        // HasInstance() comes before Instance() so that the question is settled without reaching
        // for a manager that has not started.
        return AdServerManager::HasInstance() && AdServerManager::Instance()->IsOpenAdAvailable();
    }
    void ShowOpenAd_BackGame(const std::string& reason, std::function<void()> action, bool isForce) override {
        if (AdServerManager::HasInstance()) {
            AdServerManager::Instance()->ShowOpenAd_BackGame(reason, std::move(action), isForce);
            return;
        }
        if (action) action();  // no ad service yet: "cannot show one" answers at once
    }
};

// A caller waiting on a reward gets an answer even without a manager: Failed_Init, at once and on
// the same call stack, so the callback may run before ShowRewardedAd returns.
class ServiceRewardedAds final : public RewardedAdPort {
    void ShowRewardedAd(const std::string& source, RewardCallback cb, const std::string& placement) override {
        if (AdServerManager::HasInstance()) {
            AdServerManager::Instance()->ShowRewardedAd(source, std::move(cb), placement);
            return;
        }
        platform::Log::Warning("rewarded ad asked for (" + source + ") before the ad service started");
        if (cb) cb(RewardResultType::Failed_Init);
    }
    bool AdOnScreen() override { return AdServerManager::HasInstance() && AdServerManager::Instance()->RewardedAdOnScreen(); }
    // With no manager there is no rewarded ad to wait for, which is what AdOnScreen answers too,
    // so the action runs straight away.
    void WhenAdClosed(std::function<void()> action) override {
        if (AdServerManager::HasInstance()) AdServerManager::Instance()->WhenRewardedAdClosed(std::move(action));
        else if (action) action();
    }
};

// Without a manager a request is dropped rather than kept, so this adapter does not repeat it once
// the manager starts.
class ServiceNotifications final : public NotificationsPort {
    void ClearAllNotifications() override {
        if (LocalNotificationManager::HasInstance()) LocalNotificationManager::Instance()->ClearAll();
    }
    void ScheduleNotificationIn(const std::string& text, int hours, int minutes, int seconds) override {
        if (LocalNotificationManager::HasInstance())
            LocalNotificationManager::Instance()->ScheduleIn(text, hours, minutes, seconds);
    }
    void ScheduleNotificationAt(const std::string& text, platform::DateTime when) override {
        if (LocalNotificationManager::HasInstance()) LocalNotificationManager::Instance()->ScheduleAt(text, when);
    }
};

class ServiceAnalyticsProperties final : public AnalyticsPropertiesPort {
    // Gives the running hub or null. The members call it twice, once to test and once to use, and
    // hold no pointer between calls.
    static AnalyticsServerManager* Hub() {
        return AnalyticsServerManager::HasInstance() ? AnalyticsServerManager::Instance() : nullptr;
    }
    std::string GetDistinctId() override { return Hub() ? Hub()->GetDistinctId() : std::string(); }
    void SetUserGroupProperty(const std::string& v) override {
        if (Hub()) Hub()->SetUserGroupProperty(v);
    }
    void SetGameModeProperty(const std::string& v) override {
        if (Hub()) Hub()->SetGameModeProperty(v);
    }
    void SetUserCountryNumberProperty(const std::string& v) override {
        if (Hub()) Hub()->SetUserCountryNumberProperty(v);
    }
    void SetUserCountryNumber2Property(const std::string& v) override {
        if (Hub()) Hub()->SetUserCountryNumber2Property(v);
    }
    void TrackGuideStart(int step) override {
        if (Hub()) Hub()->TrackGuideStart(step);
    }
};

// Each change of the wallet as the events that report it: gold and diamonds by their reason,
// goods by how they were paid and where from, an avatar as new and as goods.
class ServiceWalletAnalytics final : public WalletAnalyticsPort {
    void ReportMove(const WalletMove& m) override {
        AnalyticsServerManager* hub = AnalyticsServerManager::Instance();
        // A move without a note has no reason or source to report, so it is left out; this test
        // must come before n binds to *m.note.
        if (!hub || !m.note) return;
        const WalletLevel& l = m.level;
        const WalletNote& n = *m.note;
        switch (m.goods) {
            case PropType::Coin:
                hub->TrackCoinsChange(l.type, l.level, l.trueLevel, n.reason, m.change, m.before, m.after);
                break;
            case PropType::Tickets:
                hub->TrackTicketChange(l.type, l.level, l.trueLevel, n.reason, m.change, m.before, m.after);
                break;
            case PropType::Avatar:
                // An avatar makes two events: the first carries the avatar's id, the second counts
                // it among the goods with the before and after amounts.
                hub->TrackGetNewAvatar(m.avatarId, m.after, n.source);
                hub->TrackBoosterChange(l.type, l.level, l.trueLevel, PropType::Avatar, n.reason, n.source, m.change,
                                        m.before, m.after);
                break;
            default:
                // Only this event and the avatar's take the source; coins and tickets are reported
                // with the reason alone.
                hub->TrackBoosterChange(l.type, l.level, l.trueLevel, m.goods, n.reason, n.source, m.change, m.before,
                                        m.after);
                break;
        }
    }
};

}  // namespace

void InstallServicePorts() {
    // Static, so the adapters outlive this call and stay valid for the slots; a second call
    // installs the same five objects.
    static ServiceOpenAds openAds;
    static ServiceRewardedAds rewardedAds;
    static ServiceNotifications notifications;
    static ServiceAnalyticsProperties analytics;
    static ServiceWalletAnalytics walletAnalytics;
    OpenAdPortSlot().Install(openAds);
    RewardedAdPortSlot().Install(rewardedAds);
    NotificationsPortSlot().Install(notifications);
    AnalyticsPropertiesPortSlot().Install(analytics);
    WalletAnalyticsPortSlot().Install(walletAnalytics);
    AnalyticsServerManager::SubscribeUpgradeReport();
}

}  // namespace Pellora
