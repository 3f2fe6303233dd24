/*
 * Starts the event-analytics SDK and carries reports to it and to the app-analytics SDK. PreInit
 * sets isInited in the logo scene alone, and Send and SendProperty return early without it. They
 * test the reporting switch later, so it holds back just the event-analytics half of a report.
 * Single-value properties are packed into AnalyticsParams and pass through SendProperty. Destory
 * stores a closing snapshot of the player's stock as user properties, while the upgrade
 * subscription lives in a static, apart from the instance.
 */
#include "game/services/AnalyticsServerManager.h"

#include <exception>
#include <memory>

#include "game/base/SingletonLifetime.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/AnalyticsDynamicProperties.h"
#include "game/services/AnalyticsParams.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {
using platform::Log;
using platform::Sdk;
using platform::SdkValue;

namespace {
// Application start, end, crash and installation.
constexpr int kAutoTrackFlags = 51;
}  // namespace

AnalyticsServerManager::~AnalyticsServerManager() {
    // At the App's end the SDK services may already be gone (they are newer than the singletons'
    // owner); asking for them then would build them again while the App tears its systems down.
    platform::AppHost* app = platform::AppHost::Current();
    // A zero handler means that nothing was subscribed. FindSystem is asked first because it tells
    // whether the services still exist without going through Sdk::Referrer().
    if (referrerHandler_ && app && app->FindSystem<Sdk>()) Sdk::Referrer().collected.Remove(referrerHandler_);
}

std::string AnalyticsServerManager::GetDistinctId() { return Sdk::Events().DistinctId(); }

bool AnalyticsServerManager::IsReportOn() { return PlayerDataManager::Instance()->IsReport(); }

// A scene named "Logo" gives "Logo_"; with no active scene the result is just "_".
std::string AnalyticsServerManager::GetScenePrefix() {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    return (scene ? scene->name() : std::string()) + "_";
}

void AnalyticsServerManager::SubscribeUpgradeReport() {
    // Zero stands for "not subscribed", so repeated calls add no second handler and an upgrade is
    // reported once.
    static int upgradeHandler = 0;
    if (upgradeHandler != 0) return;
    upgradeHandler = PlayerDataManager::VersionUpgraded().Add([](std::string before, std::string after) {
        if (HasInstance()) Instance()->TrackUpdate(before, after);
    });
    // Zeroing the id after the removal lets the next App in the same process subscribe again.
    SingletonLifetime::ResetAtAppEnd(&upgradeHandler, [] {
        PlayerDataManager::VersionUpgraded().Remove(upgradeHandler);
        upgradeHandler = 0;
    });
}

void AnalyticsServerManager::PreInit() {
    // Comes before the scene test, so the subscription is made even when the hub stays idle.
    SubscribeUpgradeReport();
    if (GetScenePrefix() != "Logo_") {
        Log::Info("数据分析系统关闭，仅在Logo场景能够启用");
        return;
    }
    // Must be set before TrackEnterGame is called below, which returns at once while it is false.
    isInited = true;

    const platform::ServicesConfig& config = Sdk::Config();
    platform::EventAnalytics& events = Sdk::Events();
    events.EnableAutoTrack(kAutoTrackFlags);
    events.Init(config.GetString("analytics.eventAnalytics.appId"), config.GetString("analytics.eventAnalytics.serverUrl"));
    events.SetSuperProperties({{"mode", "Game"}, {"channel", "GooglePlay"}});
    // The SDK keeps the provider for the life of the process.
    auto provider = std::make_shared<AnalyticsDynamicProperties>();
    // The lambda holds a shared_ptr copy, which keeps the provider alive after PreInit returns.
    events.SetDynamicSuperProperties([provider] { return provider->GetDynamicSuperProperties(); });

    if (IsReportOn()) {
        // One reading of the clock serves both properties, so on a first login the two times are
        // equal.
        platform::DateTime now = platform::DateTime::Now();
        events.UserSetOnce({{"first_login_time", now}});
        events.UserSet({{"last_login_time", now}});
        events.UserAdd({{"total_start_times", 1}});
    }
    Log::Info("AnalyticsServer was inited.");

    try {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        platform::DateTime last;
        // The stored time is still that of the previous entry here. If it lies ten minutes back,
        // TrackEnterGame receives 600.
        if (platform::DateTime::TryParse(pd->CurGameEnterTime(), last)) {
            double seconds = (platform::DateTime::Now() - last).TotalSeconds();
            TrackEnterGame(static_cast<int>(seconds));
        } else {
            Log::Warning("last_entergame_time '" + Log::Cut(pd->CurGameEnterTime()) + "' is no date; no entry report");
        }
        // Written only after the old value was used, and also when that value was no date, so the
        // next start finds a fresh time.
        pd->SetCurGameEnterTime(platform::DateTime::Now().ToString());
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void AnalyticsServerManager::Destory() {
    Log::Info("分析系统关闭");
    // An old hub's late quit handler must not report a second time.
    bool current = HasInstance() && Instance() == this;
    ManagerSingleton::Destory();
    if (!current || !isInited || !IsReportOn()) return;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    Sdk::Events().UserSet({
        {"current_coin", pd->CurGold()},
        {"current_lottery", pd->LotteryNums()},
        {"Booster_Light", pd->GetBoosterCount(PropType::Booster_Light)},
        {"Booster_Fire", pd->GetBoosterCount(PropType::Booster_Fire)},
        {"Booster_Wind", pd->GetBoosterCount(PropType::Booster_Wind)},
        {"Booster_Thunder", pd->GetBoosterCount(PropType::Booster_Thunder)},
        {"Booster_Rocket", pd->GetBoosterCount(PropType::Booster_Rocket)},
        {"current_piece_a", pd->GetTreasureMapFragmentCount(Common::CurLevelMap)},
        {"current_level", pd->CurUnlockLevel()},
    });
}

void AnalyticsServerManager::TrackEnterGame(int secondsSinceLastEntry) {
    if (!isInited) return;
    Sdk::AppEvents().LogEvent("click_coins", {{"mode", "Game"}, {"last_open", static_cast<long long>(secondsSinceLastEntry)}});
    // The app-analytics event above goes out whatever the switch says; only this one depends on
    // it.
    if (IsReportOn()) Sdk::Events().Track("enter_game", {{"last_open", secondsSinceLastEntry}});
}

// The operation names are matched exactly, case included: "UserAdd" adds to a user property, while
// "useradd" would be tracked as an event with that name.
void AnalyticsServerManager::TrackByOperation(const std::string& operation, const platform::SdkProperties& properties) {
    platform::EventAnalytics& events = Sdk::Events();
    if (operation == "UserSet") events.UserSet(properties);
    else if (operation == "UserSetOnce") events.UserSetOnce(properties);
    else if (operation == "UserAdd") events.UserAdd(properties);
    else events.Track(operation, properties);
}

void AnalyticsServerManager::Send(std::string_view event, const AnalyticsParams& p) {
    if (!isInited) return;
    Sdk::AppEvents().LogEvent(event, p.app);
    SendEvents(event, p);
}

// Tests the switch but not isInited, so a caller must have checked that first, as Send does.
void AnalyticsServerManager::SendEvents(std::string_view event, const AnalyticsParams& p) {
    if (IsReportOn()) Sdk::Events().Track(event, p.events);
}

// The property name only labels the app-analytics event; the user property itself is set from the
// keys in p.events. Any op other than SetOnce overwrites the earlier value.
void AnalyticsServerManager::SendProperty(std::string_view property, const AnalyticsParams& p, UserOp op) {
    if (!isInited) return;
    Sdk::AppEvents().LogEvent(property, p.app);
    if (!IsReportOn()) return;
    if (op == UserOp::SetOnce) Sdk::Events().UserSetOnce(p.events);
    else Sdk::Events().UserSet(p.events);
}

void AnalyticsServerManager::SendTextProperty(std::string_view property, const std::string& value, UserOp op) {
    AnalyticsParams p;
    p.Text(property, value);
    SendProperty(property, p, op);
}

void AnalyticsServerManager::SendIntProperty(std::string_view property, int value, UserOp op) {
    AnalyticsParams p;
    p.Int(property, value);
    SendProperty(property, p, op);
}

}  // namespace Pellora
