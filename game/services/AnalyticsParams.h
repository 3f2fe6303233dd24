#pragma once
// The two forms of one report's parameters, built side by side so that both back ends get the
// same names in the same order. The app-analytics SDK takes 64-bit integers, doubles and flags as
// "True"/"False"; the event-analytics SDK takes 32-bit integers, floats and booleans.
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/sdk/SdkValue.h"

namespace Pellora {

class AnalyticsParams {
public:
    AnalyticsParams& Text(std::string_view name, std::string_view value) {
        Both(name, platform::SdkValue(value), platform::SdkValue(value));
        return *this;
    }
    AnalyticsParams& Int(std::string_view name, int value) {
        Both(name, platform::SdkValue(static_cast<long long>(value)), platform::SdkValue(value));
        return *this;
    }
    AnalyticsParams& Number(std::string_view name, float value) {
        Both(name, platform::SdkValue(static_cast<double>(value)), platform::SdkValue(value));
        return *this;
    }
    AnalyticsParams& Flag(std::string_view name, bool value) {
        Both(name, platform::SdkValue(FlagText(value)), platform::SdkValue(value));
        return *this;
    }
    // Flags that both SDKs receive as "True"/"False".
    AnalyticsParams& FlagAsText(std::string_view name, bool value) { return Text(name, FlagText(value)); }
    // Date-times go to the event-analytics SDK only.
    AnalyticsParams& Date(std::string_view name, platform::DateTime value) {
        events.emplace_back(std::string(name), platform::SdkValue(value));
        return *this;
    }
    AnalyticsParams& AppOnly(std::string_view name, platform::SdkValue value) {
        app.emplace_back(std::string(name), std::move(value));
        return *this;
    }
    AnalyticsParams& EventsOnly(std::string_view name, platform::SdkValue value) {
        events.emplace_back(std::string(name), std::move(value));
        return *this;
    }

    static const char* FlagText(bool value) { return value ? "True" : "False"; }

    platform::SdkProperties app;     // app-analytics parameter list
    platform::SdkProperties events;  // event-analytics property map

private:
    void Both(std::string_view name, platform::SdkValue appValue, platform::SdkValue eventValue) {
        app.emplace_back(std::string(name), std::move(appValue));
        events.emplace_back(std::string(name), std::move(eventValue));
    }
};

}  // namespace Pellora
