#pragma once
// The start dialog of any level but the frontier with the rocket streak: it shows the stars the
// level has earned so far.
#include "game/map/LevelPlayPanel.h"

namespace Pellora {

class LevelPlayPanel1 : public LevelPlayPanel {
public:
    LevelPlayPanel1() = default;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Transform> bg1_;        // "bg"
    platform::Ref<platform::Transform> btnPlayAd1_;  // "bg/plays/btn_play2"
    platform::Ref<platform::Transform> stars_;      // "bg/stars"
};

}  // namespace Pellora
