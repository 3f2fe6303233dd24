#pragma once
// What the shared rules tell the analytics hub (which sits above them): the player's id, the
// user properties of the group rules and the start of a guide.
#include <string>

#include "game/base/Port.h"

namespace Pellora {

class AnalyticsPropertiesPort {
public:
    virtual ~AnalyticsPropertiesPort() = default;
    // Default: "".
    virtual std::string GetDistinctId() = 0;
    // Each default: nothing.
    virtual void SetUserGroupProperty(const std::string& group) = 0;
    virtual void SetGameModeProperty(const std::string& segment) = 0;
    virtual void SetUserCountryNumberProperty(const std::string& currencyCode) = 0;
    virtual void SetUserCountryNumber2Property(const std::string& region) = 0;
    virtual void TrackGuideStart(int guideStep) = 0;
};

AnalyticsPropertiesPort& AnalyticsProperties();
Port<AnalyticsPropertiesPort>& AnalyticsPropertiesPortSlot();

}  // namespace Pellora
