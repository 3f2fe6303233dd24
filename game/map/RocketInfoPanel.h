#pragma once
// What the rocket does and the player's streak of passed levels, counted up to 5 (the same
// measure the start dialog shows beside the rocket). Without network the streak is not known and
// an offline notice stands in its place.
#include "game/framework/BaseUI.h"
#include "game/framework/DialogNodes.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class RocketInfoPanel : public BaseUI<RocketInfoPanel> {
public:
    static constexpr int StreakMax = 5;

    void BtnClose();
    void BtnOk();
    // Also the back key.
    void OnClose() override { ClosePanel(); }
    using BaseUIBase::OnClose;
    void ClosePanel();

protected:
    void Start() override;

private:
    DialogNodes nodes_;  // "bg", "bg/title", "bg/btn_close", "bg/btn_ok"
    platform::Ref<platform::Transform> progressTra;  // "bg/jindus"
    platform::Ref<platform::Transform> offlineTra;   // "bg/offlines"
    bool leaving_ = false;
};

}  // namespace Pellora
