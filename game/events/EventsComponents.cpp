#include "game/events/EventsComponents.h"

#include "game/events/InstanceZonesData.h"
#include "game/events/InstanceZonesManager.h"
#include "game/events/InstanceZonesPanel.h"
#include "game/events/Panels.h"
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
    platform::ComponentRegistry::Register<InstanceZonesData>("InstanceZonesData");
    platform::ComponentRegistry::Register<InstanceZonesManager>("InstanceZonesManager");
    platform::ComponentRegistry::Register<InstanceZonesPanel>("InstanceZonesPanel");
    platform::ComponentRegistry::Register<Panels>("Panels");
    platform::ComponentRegistry::Register<TreasureMapPanel>("TreasureMapPanel");
}

}  // namespace Pellora
