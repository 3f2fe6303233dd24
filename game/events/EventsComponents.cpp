#include "game/events/EventsComponents.h"

#include "game/events/InstanceZonesManager.h"
#include "game/events/SeasonPanel.h"
#include "game/events/SeasonPayUnlockPanel.h"
#include "game/events/TreasureMapPanel.h"
#include "game/ingame/TreasureMapGuidePort.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

namespace {

// The overlay's skip reaches the open treasure map, when there is one.
class TreasureMapGuideLink final : public TreasureMapGuidePort {
public:
    void TreasureMapGuide2() override {
        if (TreasureMapPanel* map = TreasureMapPanel::Instance()) map->TreasureMapGuide2();
    }
};

}  // namespace

void RegisterEventsComponents() {
    static TreasureMapGuideLink treasureMapGuide;
    TreasureMapGuidePortSlot().Install(treasureMapGuide);
    platform::ComponentRegistry::Register<InstanceZonesManager>("InstanceZonesManager");
    platform::ComponentRegistry::Register<TreasureMapPanel>("TreasureMapPanel");
    platform::ComponentRegistry::Register<SeasonPanel>("SeasonPanel");
    platform::ComponentRegistry::Register<SeasonPayUnlockPanel>("SeasonPayUnlockPanel");
}

}  // namespace Pellora
