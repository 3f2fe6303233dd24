#pragma once
#include <map>

#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

// Event analytics that hands every call to a sink as "EventAnalytics" calls: the desktop writes
// them to the analytics file (or drops them), tests record them. A Track call carries its own
// properties in `props` and the super and dynamic super properties then in force in `context`.
// The distinct id is made once per installation and kept in Prefs under kDistinctIdKey.
class LocalEventAnalytics : public EventAnalytics {
public:
    static constexpr const char* kDistinctIdKey = "sdk.events.distinctId";
    static constexpr const char* kAccountIdKey = "sdk.events.accountId";

    explicit LocalEventAnalytics(SdkCallSink sink);

    void Init(std::string_view appId, std::string_view serverUrl) override;
    bool IsInitialized() const override { return initialized_; }
    void EnableAutoTrack(int flags) override;
    void Track(std::string_view eventName, const SdkProperties& props = {}) override;
    void TimeEvent(std::string_view eventName) override;
    void UserSet(const SdkProperties& props) override { Emit("UserSet", "", props); }
    void UserSetOnce(const SdkProperties& props) override { Emit("UserSetOnce", "", props); }
    void UserAdd(const SdkProperties& props) override { Emit("UserAdd", "", props); }
    void UserAppend(const SdkProperties& props) override { Emit("UserAppend", "", props); }
    void UserUnset(std::string_view name) override { Emit("UserUnset", std::string(name)); }
    void SetSuperProperties(const SdkProperties& props) override;
    void UnsetSuperProperty(std::string_view name) override;
    void ClearSuperProperties() override;
    const SdkProperties& SuperProperties() const override { return super_; }
    void SetDynamicSuperProperties(DynamicProvider provider) override;
    std::string DistinctId() override;
    void Identify(std::string_view distinctId) override;
    void Login(std::string_view accountId) override;
    void Logout() override;
    std::string AccountId() const override;
    void Flush() override { Emit("Flush"); }

private:
    void Emit(std::string method, std::string name = "", SdkProperties props = {}, SdkProperties context = {});

    SdkCallSink sink_;
    bool initialized_ = false;
    std::string distinctId_;
    SdkProperties super_;
    DynamicProvider dynamic_;
    std::map<std::string, double, std::less<>> timedEvents_;  // event -> unscaled start time
};

}  // namespace platform
