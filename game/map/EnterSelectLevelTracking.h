#pragma once
// Reports the arrival on the level map when it starts (the report itself sends nothing today).
#include "platform/core/Component.h"

namespace Pellora {

class EnterSelectLevelTracking : public platform::Component {
protected:
    void Start() override;
};

}  // namespace Pellora
