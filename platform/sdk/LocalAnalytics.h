#pragma once
#include <string>

#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

// Stand-ins of the smaller analytics SDKs. Each hands every call to a sink (the desktop's
// analytics file, or a test's SdkCallLog) and keeps only the state a caller can ask for.

class LocalAppAnalytics : public AppAnalytics {
public:
    explicit LocalAppAnalytics(SdkCallSink sink) : sink_(std::move(sink)) {}
    void LogEvent(std::string_view name, const SdkProperties& params = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

private:
    SdkCallSink sink_;
};

class LocalAttribution : public AttributionSdk {
public:
    // `sdkName` names the calls: "Attribution" or "Attribution2".
    LocalAttribution(std::string sdkName, SdkCallSink sink) : name_(std::move(sdkName)), sink_(std::move(sink)) {}
    void Init(std::string_view key, std::string_view appId = "") override;
    void SetAppStoreType(std::string_view store) override;
    void Start() override;
    bool IsStarted() const override { return started_; }
    void SetCustomerUserId(std::string_view userId) override;
    void LogEvent(std::string_view name, const SdkProperties& values = {}) override;
    void LogRevenue(std::string_view name, std::string_view currency, double revenue,
                    const SdkProperties& values = {}) override;

private:
    void Emit(std::string method, std::string name, SdkProperties props = {});
    std::string name_;
    SdkCallSink sink_;
    bool started_ = false;
};

// Answers every Fetch with the result given (the desktop's from services.json, a test's own).
class LocalInstallReferrer : public InstallReferrer {
public:
    LocalInstallReferrer(SdkCallSink sink, InstallReferrerResult result) : sink_(std::move(sink)), result_(std::move(result)) {}
    void SetResult(InstallReferrerResult result) { result_ = std::move(result); }
    void SetCacheEnabled(bool enabled) override;
    void Fetch() override;

private:
    SdkCallSink sink_;
    InstallReferrerResult result_;
};

class LocalSocial : public SocialSdk {
public:
    explicit LocalSocial(SdkCallSink sink) : sink_(std::move(sink)) {}
    void Init(std::function<void()> onInitialized = {}) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                     const SdkProperties& params = {}) override;

private:
    SdkCallSink sink_;
    bool initialized_ = false;
};

}  // namespace platform
