#pragma once
// Destroys its object `deathtimer` seconds (game time) after its first frame.
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class destroyMe : public platform::Component {
public:
    float deathtimer = 10;

    float Elapsed() const { return timer_; }
    PLATFORM_FIELDS(destroyMe, platform::Component)

protected:
    void Update() override;

private:
    float timer_ = 0;
};

}  // namespace Pellora
