#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkValue.h"

namespace platform {

// One call made on an outside SDK, field by field: which SDK, which operation, the event or key
// name, and the values in the order the caller gave them. Analytics backends build these for
// every call; the desktop writes them to a file, tests keep them in an SdkCallLog.
struct SdkCall {
    std::string sdk;       // "EventAnalytics", "AppAnalytics", "Attribution", "Attribution2", ...
    std::string method;    // "Track", "UserSet", "LogEvent", "LoadAd", ...
    std::string name;      // event name, ad unit, key...; empty when the call has none
    SdkProperties props;   // arguments in call order
    SdkProperties context; // event analytics Track: the super and dynamic super properties then in force

    // "EventAnalytics.Track enter_game {last_open: Int 5}" — for logs and test failures.
    std::string Describe() const;
};

using SdkCallSink = std::function<void(const SdkCall&)>;

// Every call of the recording backends, in order (shared by all of them, so a test sees the
// order across SDKs too).
class SdkCallLog {
public:
    void Add(SdkCall call) { calls_.push_back(std::move(call)); }
    SdkCallSink Sink() {
        return [this](const SdkCall& c) { Add(c); };
    }

    const std::vector<SdkCall>& All() const { return calls_; }
    // Empty method or name match anything.
    std::vector<const SdkCall*> Find(std::string_view sdk, std::string_view method = "", std::string_view name = "") const;
    int Count(std::string_view sdk, std::string_view method = "", std::string_view name = "") const;
    const SdkCall* Last(std::string_view sdk, std::string_view method = "", std::string_view name = "") const;
    void Clear() { calls_.clear(); }
    std::string Describe() const;  // one call a line

private:
    std::vector<SdkCall> calls_;
};

}  // namespace platform
