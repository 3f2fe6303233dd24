#pragma once
// The home shell's bag page is the prop bag itself, which sits above the map with the reward
// panels: the shell hands its page over when it wakes. Without the bag installed the page keeps
// the template's simple list of booster counts.
#include "game/base/Port.h"

namespace platform {
class Transform;
}

namespace Pellora {

class BagPagePort {
public:
    virtual ~BagPagePort() = default;
    // Puts the bag into the shell's bag page in place of the page's simple list.
    virtual void FillBagPage(platform::Transform* page) = 0;
};

class NullBagPage : public BagPagePort {
public:
    void FillBagPage(platform::Transform*) override {}
};

BagPagePort& BagPage();
Port<BagPagePort>& BagPagePortSlot();

}  // namespace Pellora
