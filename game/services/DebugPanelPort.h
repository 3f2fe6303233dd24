#pragma once
// What the services and the turn engine show on the debug panel (settings, above them).
#include <string>

#include "game/base/Port.h"

namespace Pellora {

class DebugPanelPort {
public:
    virtual ~DebugPanelPort() = default;
    // A line on the panel when one is open. Default: nothing.
    virtual void DebugText(const std::string& text) = 0;
    // The panel is open. Default: false.
    virtual bool IsDebugPanelOpen() = 0;
    // Adds a won level's values to the panel's totals. Default: nothing.
    virtual void DebugScoreShow(int shots, float passTime, int maxCombo, int misses, int falls) = 0;
};

DebugPanelPort& DebugOutput();
Port<DebugPanelPort>& DebugPanelPortSlot();

}  // namespace Pellora
