/*
 * Holds the backends of the running App, makes each one on first use and drives them once a frame.
 * Static accessors go through Get() to the App's Sdk, or to a process-wide fallback when no App
 * runs. Frame() ticks the backends and then drains the queue that their answers are posted to. The
 * config is loaded on first need and feeds several desktop backends as they are made, so a
 * replacement has to come before their first accessor call. currentMutex guards only the pointer
 * to the running App's queue, which lets Post work from other threads.
 */
#include "platform/sdk/Sdk.h"

#include <filesystem>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/DesktopAdMediation.h"
#include "platform/sdk/DesktopMobileServices.h"
#include "platform/sdk/DesktopPurchaseStore.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalEventAnalytics.h"
#include "platform/sdk/MemoryNotifications.h"
#include "platform/sdk/OfflineGameService.h"
#include "platform/sdk/RemoteConfigClient.h"

namespace platform {
namespace {
// The running App's queue, for Post from other threads (which must not look systems up).
std::mutex currentMutex;
std::weak_ptr<MainThreadQueue> currentQueue;
}  // namespace

Sdk::Sdk(AppHost& app) : headless_(app.options().headless), app_(&app), queue_(std::make_shared<MainThreadQueue>()) {
    hook_ = app.AddHook(FramePhase::Input, [this] { Frame(); });
    std::lock_guard lock(currentMutex);
    currentQueue = queue_;
}

// No hook and no currentQueue entry: no frame runs for this instance, so what is posted to its
// queue stays there.
Sdk::Sdk(Fallback) : queue_(std::make_shared<MainThreadQueue>()) {}

Sdk::~Sdk() {
    if (app_) app_->RemoveHook(hook_);
    std::lock_guard lock(currentMutex);
    // Clears the entry only if it is still this Sdk's: another Sdk made in the meantime has put
    // its own queue there.
    if (currentQueue.lock() == queue_) currentQueue.reset();
}

Sdk& Sdk::Get() {
    if (AppHost* app = AppHost::Current()) return app->System<Sdk>();
    // Kept for the process on purpose: callers hold references into it.
    static Sdk* fallback = [] {
        Log::Error("SDK services used without a running App; their answers will never be delivered");
        return new Sdk(Fallback{});
    }();
    return *fallback;
}

void Sdk::Frame() {
    double dt = Time::unscaledDeltaTime();
    // A null entry is a backend that has not been made or installed; ticking does not make it.
    SdkBackend* backends[] = {ads_.get(),      mobile_.get(),  notifications_.get(), events_.get(),
                              appEvents_.get(), attribution_.get(), attribution2_.get(), referrer_.get(),
                              social_.get(),   remoteConfig_.get(), games_.get(),        store_.get()};
    for (SdkBackend* b : backends)
        if (b) b->Tick(dt);
    // Drained after the ticks, so an answer a backend delivers in its Tick reaches the game in the
    // same frame.
    queue_->Drain();
}

const ServicesConfig& Sdk::Config() {
    Sdk& s = Get();
    if (!s.configLoaded_) {
        s.config_ = ServicesConfig::Load();
        s.configLoaded_ = true;
    }
    return s.config_;
}

void Sdk::SetConfig(ServicesConfig config) {
    Sdk& s = Get();
    s.config_ = std::move(config);
    // Marked as loaded, or the next Config() call would overwrite it with the file's values.
    s.configLoaded_ = true;
}

SdkCallLog& Sdk::CallLog() { return Get().callLog_; }

void Sdk::Post(std::function<void()> fn) {
    std::shared_ptr<MainThreadQueue> queue;
    {
        // The lock covers only the copy of the pointer. Get() below may build an Sdk, whose
        // constructor takes this same non-recursive mutex, so holding it there would deadlock.
        std::lock_guard lock(currentMutex);
        queue = currentQueue.lock();
    }
    if (!queue) queue = Get().queue_;
    queue->Post(std::move(fn));
}

// Gives an empty sink when writing is off. The setting is read as each analytics backend is made,
// so a later change does not reach backends that already have their sink.
SdkCallSink Sdk::AnalyticsSink() {
    const ServicesConfig& c = Config();
    if (!c.GetBool("analytics.writeFile", false)) return {};
    if (!analyticsFile_) {
        auto path = std::filesystem::path(Application::persistentDataPath()) / c.GetString("analytics.file", "analytics.jsonl");
        analyticsFile_ = std::make_shared<AnalyticsFile>(path.string());
        Log::Info("analytics: writing reports to " + analyticsFile_->path());
    }
    // The sink shares ownership of the file object, which therefore lives for as long as a backend
    // keeps the sink.
    return [file = analyticsFile_](const SdkCall& call) { file->Write(call); };
}

AdMediation& Sdk::Ads() {
    Sdk& s = Get();
    if (!s.ads_) s.ads_ = std::make_unique<DesktopAdMediation>(DesktopAdMediation::FromConfig(Config(), s.headless_));
    return *s.ads_;
}

MobileServices& Sdk::Mobile() {
    Sdk& s = Get();
    if (!s.mobile_) s.mobile_ = std::make_unique<DesktopMobileServices>(DesktopMobileServices::FromConfig(Config(), s.headless_));
    return *s.mobile_;
}

LocalNotifications& Sdk::Notifications() {
    Sdk& s = Get();
    if (!s.notifications_)
        s.notifications_ = std::make_unique<MemoryNotifications>([](const SdkCall& c) { Log::Info(c.Describe()); });
    return *s.notifications_;
}

EventAnalytics& Sdk::Events() {
    Sdk& s = Get();
    if (!s.events_) s.events_ = std::make_unique<LocalEventAnalytics>(s.AnalyticsSink());
    return *s.events_;
}

AppAnalytics& Sdk::AppEvents() {
    Sdk& s = Get();
    if (!s.appEvents_) s.appEvents_ = std::make_unique<LocalAppAnalytics>(s.AnalyticsSink());
    return *s.appEvents_;
}

AttributionSdk& Sdk::Attribution() {
    Sdk& s = Get();
    if (!s.attribution_) s.attribution_ = std::make_unique<LocalAttribution>("Attribution", s.AnalyticsSink());
    return *s.attribution_;
}

AttributionSdk& Sdk::Attribution2() {
    Sdk& s = Get();
    if (!s.attribution2_) s.attribution2_ = std::make_unique<LocalAttribution>("Attribution2", s.AnalyticsSink());
    return *s.attribution2_;
}

InstallReferrer& Sdk::Referrer() {
    Sdk& s = Get();
    if (!s.referrer_) {
        InstallReferrerResult r;
        r.referrer = Config().GetString("analytics.installReferrer.referrer");
        r.error = Config().GetString("analytics.installReferrer.error");
        r.installTime = Clock::UnixSecondsNow();
        // Both times are the moment of the first Referrer() call, in Unix seconds.
        r.clickTime = r.installTime;
        s.referrer_ = std::make_unique<LocalInstallReferrer>(s.AnalyticsSink(), std::move(r));
    }
    return *s.referrer_;
}

SocialSdk& Sdk::Social() {
    Sdk& s = Get();
    if (!s.social_) s.social_ = std::make_unique<LocalSocial>(s.AnalyticsSink());
    return *s.social_;
}

RemoteConfigClient& Sdk::RemoteConfig() {
    Sdk& s = Get();
    if (!s.remoteConfig_) s.remoteConfig_ = std::make_unique<RemoteConfigClient>(RemoteConfigClient::SourceFromConfig(Config()));
    return *s.remoteConfig_;
}

GameService& Sdk::Games() {
    Sdk& s = Get();
    if (!s.games_) s.games_ = std::make_unique<OfflineGameService>();
    return *s.games_;
}

PurchaseStore& Sdk::Store() {
    Sdk& s = Get();
    if (!s.store_) s.store_ = std::make_unique<DesktopPurchaseStore>(Config());
    return *s.store_;
}

// The old backend is destroyed here, so references from the accessor dangle and its undelivered
// answers are dropped. Installing null makes the next accessor call build the desktop backend
// again. The setters below work alike.
void Sdk::SetAds(std::unique_ptr<AdMediation> b) { Get().ads_ = std::move(b); }
void Sdk::SetMobile(std::unique_ptr<MobileServices> b) { Get().mobile_ = std::move(b); }
void Sdk::SetNotifications(std::unique_ptr<LocalNotifications> b) { Get().notifications_ = std::move(b); }
void Sdk::SetEvents(std::unique_ptr<EventAnalytics> b) { Get().events_ = std::move(b); }
void Sdk::SetAppEvents(std::unique_ptr<AppAnalytics> b) { Get().appEvents_ = std::move(b); }
void Sdk::SetAttribution(std::unique_ptr<AttributionSdk> b) { Get().attribution_ = std::move(b); }
void Sdk::SetAttribution2(std::unique_ptr<AttributionSdk> b) { Get().attribution2_ = std::move(b); }
void Sdk::SetReferrer(std::unique_ptr<InstallReferrer> b) { Get().referrer_ = std::move(b); }
void Sdk::SetSocial(std::unique_ptr<SocialSdk> b) { Get().social_ = std::move(b); }
void Sdk::SetRemoteConfig(std::unique_ptr<RemoteConfigClient> b) { Get().remoteConfig_ = std::move(b); }
void Sdk::SetGames(std::unique_ptr<GameService> b) { Get().games_ = std::move(b); }
void Sdk::SetStore(std::unique_ptr<PurchaseStore> b) { Get().store_ = std::move(b); }

}  // namespace platform
