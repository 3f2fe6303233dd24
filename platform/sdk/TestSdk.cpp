#include "platform/sdk/TestSdk.h"

#include <memory>
#include <utility>

namespace platform {
namespace {
template <class T, class Base, class... A>
T& Put(void (*set)(std::unique_ptr<Base>), A&&... args) {
    auto b = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *b;
    set(std::move(b));
    return ref;
}
}  // namespace

TestSdk TestSdk::Install() {
    SdkCallLog& log = Sdk::CallLog();
    log.Clear();
    auto source = std::make_unique<ScriptedConfigSource>();
    ScriptedConfigSource& sourceRef = *source;
    InstallReferrerResult referrer;
    referrer.referrer = "utm_source=test";
    return TestSdk{
        log,
        Put<TestAdMediation>(&Sdk::SetAds, log),
        Put<TestMobileServices>(&Sdk::SetMobile, log),
        Put<MemoryNotifications>(&Sdk::SetNotifications, log.Sink()),
        Put<LocalEventAnalytics>(&Sdk::SetEvents, log.Sink()),
        Put<LocalAppAnalytics>(&Sdk::SetAppEvents, log.Sink()),
        Put<LocalAttribution>(&Sdk::SetAttribution, std::string("Attribution"), log.Sink()),
        Put<LocalAttribution>(&Sdk::SetAttribution2, std::string("Attribution2"), log.Sink()),
        Put<LocalInstallReferrer>(&Sdk::SetReferrer, log.Sink(), referrer),
        Put<LocalSocial>(&Sdk::SetSocial, log.Sink()),
        Put<RemoteConfigClient>(&Sdk::SetRemoteConfig, std::move(source)),
        sourceRef,
        Put<OfflineGameService>(&Sdk::SetGames, log.Sink()),
        Put<TestPurchaseStore>(&Sdk::SetStore, log),
    };
}

}  // namespace platform
