#pragma once
// The result screen of a level. The back key opens no settings panel while it is open.
// This stand-in holds what the framework reads (its Instance); the level flow builds the rest.
#include "game/framework/BaseUI.h"

namespace Pellora {

class ResultPanel : public BaseUI<ResultPanel> {
public:
    ResultPanel() = default;
    ResultPanel(const ResultPanel& o) : BaseUI<ResultPanel>(o) {}

protected:
    void Awake() override;
};

}  // namespace Pellora
