#pragma once
// What the remote configuration asks of the logo screen (map, above the services).

#include "game/base/Port.h"

namespace Pellora {

class LogoScreenPort {
public:
    virtual ~LogoScreenPort() = default;
    // The logo screen is up. Default: false.
    virtual bool IsLogoPanelOpen() = 0;
};

LogoScreenPort& LogoScreen();
Port<LogoScreenPort>& LogoScreenPortSlot();

}  // namespace Pellora
