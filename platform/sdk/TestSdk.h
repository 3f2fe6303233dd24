#pragma once
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalEventAnalytics.h"
#include "platform/sdk/MemoryNotifications.h"
#include "platform/sdk/OfflineGameService.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/sdk/TestMobileServices.h"
#include "platform/sdk/TestPurchaseStore.h"

namespace platform {

// Every SDK of the running App replaced by its recording backend, all writing to one call log
// (Sdk::CallLog()). The references stay valid while the App lives:
//   TestApp app;
//   auto sdk = TestSdk::Install();
//   sdk.ads.QueueLoadOutcome("unit", AdLoadOutcome::Failed);
struct TestSdk {
    SdkCallLog& calls;
    TestAdMediation& ads;
    TestMobileServices& mobile;
    MemoryNotifications& notifications;
    LocalEventAnalytics& events;
    LocalAppAnalytics& appEvents;
    LocalAttribution& attribution;
    LocalAttribution& attribution2;
    LocalInstallReferrer& referrer;
    LocalSocial& social;
    RemoteConfigClient& remoteConfig;
    ScriptedConfigSource& configSource;
    OfflineGameService& games;
    TestPurchaseStore& store;

    // The referrer answers "utm_source=test" until SetResult says otherwise.
    static TestSdk Install();
};

}  // namespace platform
