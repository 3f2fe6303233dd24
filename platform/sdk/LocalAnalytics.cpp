/*
 * Stands in for the analytics, attribution, referrer and social SDKs by turning their calls into
 * SdkCall records for a sink. Everything passes through Send, so the sink sees one uniform shape:
 * sdk, method, name and properties. Calls that have an answer, such as Fetch and the social Init,
 * record themselves first and then reply through Deliver.
 */
#include "platform/sdk/LocalAnalytics.h"

namespace platform {
namespace {
void Send(const SdkCallSink& sink, std::string sdk, std::string method, std::string name, SdkProperties props = {}) {
    // An empty sink drops the call silently. The context is left empty, and AnalyticsFile omits
    // that key when it writes such a record.
    if (sink) sink(SdkCall{std::move(sdk), std::move(method), std::move(name), std::move(props), {}});
}
}  // namespace

void LocalAppAnalytics::LogEvent(std::string_view name, const SdkProperties& params) {
    Send(sink_, "AppAnalytics", "LogEvent", std::string(name), params);
}

void LocalAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Send(sink_, "AppAnalytics", "SetUserProperty", std::string(name), {{"value", std::string(value)}});
}

void LocalAppAnalytics::SetUserId(std::string_view userId) { Send(sink_, "AppAnalytics", "SetUserId", std::string(userId)); }

void LocalAttribution::Emit(std::string method, std::string name, SdkProperties props) {
    // name_ fills the sdk field, so records from two attribution objects can be told apart by the
    // name each was given.
    Send(sink_, name_, std::move(method), std::move(name), std::move(props));
}

void LocalAttribution::Init(std::string_view key, std::string_view appId) {
    Emit("Init", std::string(key), {{"appId", std::string(appId)}});
}

void LocalAttribution::SetAppStoreType(std::string_view store) { Emit("SetAppStoreType", std::string(store)); }

void LocalAttribution::Start() {
    // Set before the record is sent, so the state is already up to date when the sink runs.
    started_ = true;
    Emit("Start", "");
}

void LocalAttribution::SetCustomerUserId(std::string_view userId) { Emit("SetCustomerUserId", std::string(userId)); }

void LocalAttribution::LogEvent(std::string_view name, const SdkProperties& values) {
    Emit("LogEvent", std::string(name), values);
}

void LocalAttribution::LogRevenue(std::string_view name, std::string_view currency, double revenue,
                                  const SdkProperties& values) {
    SdkProperties props{{"currency", std::string(currency)}, {"revenue", revenue}};
    // The caller's values follow currency and revenue. Nothing is merged: a value also named
    // "currency" would appear as a second entry.
    props.insert(props.end(), values.begin(), values.end());
    Emit("LogRevenue", std::string(name), std::move(props));
}

void LocalInstallReferrer::SetCacheEnabled(bool enabled) {
    Send(sink_, "InstallReferrer", "SetCacheEnabled", "", {{"enabled", enabled}});
}

void LocalInstallReferrer::Fetch() {
    Send(sink_, "InstallReferrer", "Fetch", "");
    // result_ is copied when Fetch is called, so a later change to it does not alter an answer
    // already on its way.
    Deliver([this, r = result_] { collected.Invoke(r); });
}

void LocalSocial::Init(std::function<void()> onInitialized) {
    Send(sink_, "Social", "Init", "");
    Deliver([this, cb = std::move(onInitialized)] {
        // Becomes true only on delivery, not when Init returns, and before the callback, which may
        // be empty.
        initialized_ = true;
        if (cb) cb();
    });
}

void LocalSocial::ActivateApp() { Send(sink_, "Social", "ActivateApp", ""); }

void LocalSocial::LogAppEvent(std::string_view name, std::optional<double> valueToSum, const SdkProperties& params) {
    SdkProperties props;
    // Left out when no value was given, so a missing value stays distinct from an explicit 0.
    if (valueToSum) props.emplace_back("valueToSum", *valueToSum);
    props.insert(props.end(), params.begin(), params.end());
    Send(sink_, "Social", "LogAppEvent", std::string(name), std::move(props));
}

}  // namespace platform
