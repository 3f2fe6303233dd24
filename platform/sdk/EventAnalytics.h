#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkBackend.h"
#include "platform/sdk/SdkValue.h"

namespace platform {

// The event-analytics SDK: events with properties, user properties, super properties that ride
// on every event, a provider of dynamic super properties, timed events, and the installation's
// distinct id (kept across starts).
class EventAnalytics : public SdkBackend {
public:
    using DynamicProvider = std::function<SdkProperties()>;

    virtual void Init(std::string_view appId, std::string_view serverUrl) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableAutoTrack(int flags) = 0;

    virtual void Track(std::string_view eventName, const SdkProperties& props = {}) = 0;
    // The next Track of this event carries "#duration" (seconds since this call).
    virtual void TimeEvent(std::string_view eventName) = 0;

    virtual void UserSet(const SdkProperties& props) = 0;
    virtual void UserSetOnce(const SdkProperties& props) = 0;
    virtual void UserAdd(const SdkProperties& props) = 0;     // numeric increments
    virtual void UserAppend(const SdkProperties& props) = 0;  // list values appended
    virtual void UserUnset(std::string_view name) = 0;

    virtual void SetSuperProperties(const SdkProperties& props) = 0;  // adds or replaces
    virtual void UnsetSuperProperty(std::string_view name) = 0;
    virtual void ClearSuperProperties() = 0;
    virtual const SdkProperties& SuperProperties() const = 0;
    // Asked at every Track; its values override the static super properties of the same name.
    virtual void SetDynamicSuperProperties(DynamicProvider provider) = 0;

    virtual std::string DistinctId() = 0;
    virtual void Identify(std::string_view distinctId) = 0;
    virtual void Login(std::string_view accountId) = 0;
    virtual void Logout() = 0;
    virtual std::string AccountId() const = 0;
    virtual void Flush() = 0;
};

}  // namespace platform
