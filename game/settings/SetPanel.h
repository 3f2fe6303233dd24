#pragma once
// The in-level pause panel (panel id 3): five switches (music, sound, aiming dots, vibration,
// colour-blind), leave and replay through the confirm dialog once this panel has closed, and in
// developer mode a button that wins the level. Opening it changes nothing stored.
#include "game/framework/BaseUI.h"
#include "game/settings/SureMode.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SetPanel : public BaseUI<SetPanel> {
public:
    SetPanel() = default;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Closes, and once the panel is gone opens the confirm dialog in `mode`.
    void CloseThenAsk(SureMode question);

    platform::Ref<platform::Transform> bgRoot;        // "bg"
    platform::Ref<platform::Transform> btnContinue;   // "bg/btn_continue"
    platform::Ref<platform::Toggle> btnMusic;         // "bg/btn_music"
    platform::Ref<platform::Toggle> btnSound;         // "bg/btn_sound"
    platform::Ref<platform::Toggle> btnTip;           // "bg/btn_tip"
    platform::Ref<platform::Toggle> btnShock;         // "bg/btn_shock"
    platform::Ref<platform::Toggle> btnColor;         // "bg/btn_color"
};

}  // namespace Pellora
