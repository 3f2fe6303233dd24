#pragma once
// What the shared rules ask of the sign-in panel (daily, above them): its icon lists.
#include <string_view>
#include <vector>

#include "game/base/Port.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class SignInPort {
public:
    virtual ~SignInPort() = default;
    // "Golds", "RewadPngs"; null when the panel is not open or has no such list (the default).
    virtual const std::vector<platform::Sprite*>* SignSprites(std::string_view list) = 0;
};

SignInPort& SignIn();
Port<SignInPort>& SignInPortSlot();

}  // namespace Pellora
