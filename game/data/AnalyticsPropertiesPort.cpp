/*
 * Gives AnalyticsProperties() a default that swallows every report and knows no player id.
 */
#include "game/data/AnalyticsPropertiesPort.h"

namespace Pellora {
namespace {
class NoAnalyticsProperties final : public AnalyticsPropertiesPort {
    // Empty for every player, so a value derived from the id is the same for all of them.
    std::string GetDistinctId() override { return {}; }
    void SetUserGroupProperty(const std::string&) override {}
    void SetGameModeProperty(const std::string&) override {}
    void SetUserCountryNumberProperty(const std::string&) override {}
    void SetUserCountryNumber2Property(const std::string&) override {}
    void TrackGuideStart(int) override {}
};
}  // namespace

PELLORA_PORT(AnalyticsPropertiesPort, NoAnalyticsProperties)
AnalyticsPropertiesPort& AnalyticsProperties() { return AnalyticsPropertiesPortSlot().Get(); }

}  // namespace Pellora
