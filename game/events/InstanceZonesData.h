#pragma once
// Sits on the zone screen's root: builds the zone's record when the screen is created, before
// the screen's controller starts.
#include "game/data/PlayerDataEnums.h"
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class InstanceZonesData : public platform::Component {
public:
    InstanceZonesData() = default;

    InstanceZoneId instanceZonesType = InstanceZoneId::Bee;  // the zone opened when none is current
    int Life = 3;
    float TimeLimit = -1;

    PLATFORM_FIELDS(InstanceZonesData, platform::Component)

protected:
    void Awake() override;
};

}  // namespace Pellora
