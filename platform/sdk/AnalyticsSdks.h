#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/sdk/SdkBackend.h"
#include "platform/sdk/SdkValue.h"

namespace platform {

// The app-analytics SDK: events with a list of typed parameters, and user properties.
class AppAnalytics : public SdkBackend {
public:
    virtual void LogEvent(std::string_view name, const SdkProperties& params = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

// An attribution SDK (the install-attribution SDK and the second attribution SDK share this
// shape): started once with its key, then events with text values, and revenue events.
class AttributionSdk : public SdkBackend {
public:
    virtual void Init(std::string_view key, std::string_view appId = "") = 0;
    virtual void SetAppStoreType(std::string_view store) = 0;
    virtual void Start() = 0;  // "connect" for the second SDK
    virtual bool IsStarted() const = 0;
    virtual void SetCustomerUserId(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view name, const SdkProperties& values = {}) = 0;
    virtual void LogRevenue(std::string_view name, std::string_view currency, double revenue,
                            const SdkProperties& values = {}) = 0;
};

struct InstallReferrerResult {
    std::string referrer;
    int64_t clickTime = 0;    // seconds since 1970
    int64_t installTime = 0;
    std::string error;        // empty on success
    bool isException = false;
};

// The install-referrer reader: Fetch() answers once through collected, on the main thread.
class InstallReferrer : public SdkBackend {
public:
    virtual void SetCacheEnabled(bool enabled) = 0;
    virtual void Fetch() = 0;
    Event<const InstallReferrerResult&> collected;
};

// The social-network SDK: initialisation, app activation and named app events.
class SocialSdk : public SdkBackend {
public:
    // onInitialized runs on the main thread once the SDK is ready.
    virtual void Init(std::function<void()> onInitialized = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                             const SdkProperties& params = {}) = 0;
};

}  // namespace platform
