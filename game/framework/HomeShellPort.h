#pragma once
// What the pointer pass-through asks of the level map (which sits above the framework): whether
// an object is the home shell, whose buttons take a passed click.
#include "game/base/Port.h"

namespace platform {
class GameObject;
}

namespace Pellora {

class HomeShellPort {
public:
    virtual ~HomeShellPort() = default;
    // Default: false.
    virtual bool IsHomeShell(platform::GameObject* go) = 0;
};

HomeShellPort& HomeShell();
Port<HomeShellPort>& HomeShellPortSlot();

}  // namespace Pellora
