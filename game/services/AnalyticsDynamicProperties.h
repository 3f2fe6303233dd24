#pragma once
#include "platform/sdk/SdkValue.h"

namespace Pellora {

// The five properties that ride on every event-analytics event, read afresh from the player data
// each time the SDK records one (nothing is cached, so an event carries the values of its moment).
class AnalyticsDynamicProperties {
public:
    AnalyticsDynamicProperties() = default;
    platform::SdkProperties GetDynamicSuperProperties() const;
};

}  // namespace Pellora
