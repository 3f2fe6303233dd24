#pragma once
// The in-level settings and pause panel (panel id 3) that the back key opens during a level.
// This stand-in is what opening it needs; the settings build adds its switches.
#include "game/framework/BaseUI.h"

namespace Pellora {

class SetPanel : public BaseUI<SetPanel> {
public:
    SetPanel() = default;

protected:
    void Awake() override;
};

}  // namespace Pellora
