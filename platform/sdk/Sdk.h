#pragma once
#include <functional>
#include <memory>

#include "platform/core/AppHost.h"
#include "platform/sdk/SdkCall.h"
#include "platform/sdk/ServicesConfig.h"

namespace platform {

class AdMediation;
class MobileServices;
class LocalNotifications;
class EventAnalytics;
class AppAnalytics;
class AttributionSdk;
class InstallReferrer;
class SocialSdk;
class RemoteConfigClient;
class GameService;
class PurchaseStore;
class MainThreadQueue;
class SdkBackend;
class AnalyticsFile;

// The outside services of the running App. Each accessor gives the current backend, making the
// desktop one on first use; tests install recording backends first (TestSdk::Install()).
// Once a frame, at the start of it, every backend ticks and then the answers queued since the
// last frame are delivered, so SDK events always reach the game on the main thread.
class Sdk : public AppSystem {
public:
    explicit Sdk(AppHost& app);
    ~Sdk() override;

    static Sdk& Get();

    static AdMediation& Ads();
    static MobileServices& Mobile();            // second ad network, remove-ads, store review
    static LocalNotifications& Notifications();
    static EventAnalytics& Events();
    static AppAnalytics& AppEvents();
    static AttributionSdk& Attribution();       // the install-attribution SDK
    static AttributionSdk& Attribution2();      // the second attribution SDK
    static InstallReferrer& Referrer();
    static SocialSdk& Social();
    static RemoteConfigClient& RemoteConfig();
    static GameService& Games();
    static PurchaseStore& Store();

    // Install before the game registers its handlers: handlers stay with the old backend.
    static void SetAds(std::unique_ptr<AdMediation> backend);
    static void SetMobile(std::unique_ptr<MobileServices> backend);
    static void SetNotifications(std::unique_ptr<LocalNotifications> backend);
    static void SetEvents(std::unique_ptr<EventAnalytics> backend);
    static void SetAppEvents(std::unique_ptr<AppAnalytics> backend);
    static void SetAttribution(std::unique_ptr<AttributionSdk> backend);
    static void SetAttribution2(std::unique_ptr<AttributionSdk> backend);
    static void SetReferrer(std::unique_ptr<InstallReferrer> backend);
    static void SetSocial(std::unique_ptr<SocialSdk> backend);
    static void SetRemoteConfig(std::unique_ptr<RemoteConfigClient> backend);
    static void SetGames(std::unique_ptr<GameService> backend);
    static void SetStore(std::unique_ptr<PurchaseStore> backend);

    // services.json as loaded when this App first reached the SDKs (tests may replace it before
    // the desktop backends are made).
    static const ServicesConfig& Config();
    static void SetConfig(ServicesConfig config);
    // The calls of the recording backends (TestSdk) of this App.
    static SdkCallLog& CallLog();

    // Runs fn on the main thread at the start of the next frame. Safe from any thread once the
    // App has reached any SDK on the main thread (the first call there makes the system).
    static void Post(std::function<void()> fn);
    std::shared_ptr<MainThreadQueue> queue() const { return queue_; }

private:
    struct Fallback {};
    explicit Sdk(Fallback);
    void Frame();
    SdkCallSink AnalyticsSink();

    bool headless_ = false;
    int hook_ = 0;
    AppHost* app_ = nullptr;
    std::shared_ptr<MainThreadQueue> queue_;
    ServicesConfig config_;
    bool configLoaded_ = false;
    SdkCallLog callLog_;
    std::shared_ptr<AnalyticsFile> analyticsFile_;  // shared by the desktop analytics backends

    std::unique_ptr<AdMediation> ads_;
    std::unique_ptr<MobileServices> mobile_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<EventAnalytics> events_;
    std::unique_ptr<AppAnalytics> appEvents_;
    std::unique_ptr<AttributionSdk> attribution_;
    std::unique_ptr<AttributionSdk> attribution2_;
    std::unique_ptr<InstallReferrer> referrer_;
    std::unique_ptr<SocialSdk> social_;
    std::unique_ptr<RemoteConfigClient> remoteConfig_;
    std::unique_ptr<GameService> games_;
    std::unique_ptr<PurchaseStore> store_;
};

}  // namespace platform
