#pragma once
// The level start and end tip. The back key leaves a level alone while it is open.
// This stand-in holds what the framework reads (its Instance); the level flow builds the rest.
#include "game/framework/BaseUI.h"

namespace Pellora {

class StartEndTipPanel : public BaseUI<StartEndTipPanel> {
public:
    StartEndTipPanel() = default;
    StartEndTipPanel(const StartEndTipPanel& o) : BaseUI<StartEndTipPanel>(o) {}

protected:
    void Awake() override;
};

}  // namespace Pellora
