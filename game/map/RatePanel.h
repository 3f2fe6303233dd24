#pragma once
// The request to rate the game, offered by the level map's popup queue while the player has
// not rated. Each showing counts in RateShowCount. "Not now", the close button and the back key
// let the map's queue go on; the rate button hands over to the game UI's rate operation instead.
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class RatePanel : public BaseUI<RatePanel> {
public:
    RatePanel() = default;

    using BaseUI<RatePanel>::OnClose;
    void OnClose() override;

protected:
    void Start() override;

private:
    void OnNotNowTap();
    void OnRateTap();

    platform::Ref<platform::Transform> background;  // "bg"
    platform::Ref<platform::Transform> Title;       // "bg/Title", text "Text"
    platform::Ref<platform::Transform> btns;        // "bg/btns": [0] not now, [1] rate
    platform::Ref<platform::Transform> btnClose;    // "bg/btn_close"
};

}  // namespace Pellora
