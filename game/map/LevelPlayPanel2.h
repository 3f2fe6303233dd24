#pragma once
// The start dialog of the frontier level while the rocket streak runs: the streak bar fills a
// fifth per passed level in a row, and the level starts with one rocket per streak level (at
// most five) plus the one the player selected.
#include "game/map/LevelPlayPanel.h"

namespace Pellora {

class LevelPlayPanel2 : public LevelPlayPanel {
public:
    LevelPlayPanel2() = default;

    void ShowRocketNums() override;
    void UpdateShowRocketNums() override;
    int ShownRockets = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WriteRockets();

    platform::Ref<platform::Transform> bg2_;         // "bg"
    platform::Ref<platform::Transform> reward1_, reward2_, reward3_;  // "bg/jiangli1".."3"
    platform::Ref<platform::Transform> streakBar_;   // "bg/jindus/jindu"
    platform::Ref<platform::Transform> btnPlayAd2_;  // "bg/plays/btn_play2"
};

}  // namespace Pellora
