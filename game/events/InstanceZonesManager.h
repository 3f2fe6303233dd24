#pragma once
// The event-zone map. This stand-in holds what the framework asks of it: its Instance and the
// close step the back key runs when no popup is open there.
#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Pellora {

class InstanceZonesManager : public platform::Component, public StaticInstance<InstanceZonesManager> {
public:
    // Leaves the event-zone map for the level map.
    virtual void BtnClose();
    platform::Event<> Closing;  // raised by BtnClose before it leaves

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Pellora
