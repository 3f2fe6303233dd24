/*
 * Connects the event screens to the rest of the game at start-up. Two small link objects go into
 * port slots, so code that knows only the port can reach the open treasure map or zone screen, and
 * the component classes are registered by name. The links look up the current screen at each call
 * and hold no pointer to it, so screens may come and go after registration.
 */
#include "game/events/EventsComponents.h"

#include "game/events/InstanceZonesData.h"
#include "game/events/InstanceZonesManager.h"
#include "game/events/SeasonPanel.h"
#include "game/events/SeasonPayUnlockPanel.h"
#include "game/events/InstanceZonesPanel.h"
#include "game/events/Panels.h"
#include "game/events/TreasureMapPanel.h"
#include "game/ingame/TreasureMapGuidePort.h"
#include "game/map/ZoneScreenPort.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

namespace {

// The overlay's skip reaches the open treasure map, when there is one.
class TreasureMapGuideLink final : public TreasureMapGuidePort {
public:
    // With no treasure map open the call does nothing.
    void TreasureMapGuide2() override {
        if (TreasureMapPanel* map = TreasureMapPanel::Instance()) map->TreasureMapGuide2();
    }
};

// A tap on the zone's level path starts the level on the zone's map.
class ZoneScreenLink final : public ZoneScreenPort {
public:
    void StartGame(int level) override {
        if (InstanceZonesManager* screen = InstanceZonesManager::Instance()) screen->StartGame(level);
    }
};

}  // namespace

void RegisterEventsComponents() {
    // The links are function statics because they are used through their slots long after this
    // function has returned; plain locals would be gone by then.
    static ZoneScreenLink zoneScreen;
    ZoneScreenPortSlot().Install(zoneScreen);
    static TreasureMapGuideLink treasureMapGuide;
    TreasureMapGuidePortSlot().Install(treasureMapGuide);
    // The text is the name under which the component is found, so renaming a class here must not
    // change the string that templates use.
    platform::ComponentRegistry::Register<InstanceZonesData>("InstanceZonesData");
    platform::ComponentRegistry::Register<InstanceZonesManager>("InstanceZonesManager");
    platform::ComponentRegistry::Register<InstanceZonesPanel>("InstanceZonesPanel");
    platform::ComponentRegistry::Register<Panels>("Panels");
    platform::ComponentRegistry::Register<TreasureMapPanel>("TreasureMapPanel");
    platform::ComponentRegistry::Register<SeasonPanel>("SeasonPanel");
    platform::ComponentRegistry::Register<SeasonPayUnlockPanel>("SeasonPayUnlockPanel");
}

}  // namespace Pellora
