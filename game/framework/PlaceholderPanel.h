#pragma once
// The panel class of the minimal templates that stand in for panels not built yet: a backdrop,
// the content box "bg" with a "title", and "bg/btn_close", which closes it like the back key.
#include "game/framework/BaseUI.h"

namespace Pellora {

class PlaceholderPanel : public BaseUI<PlaceholderPanel> {
public:
    PlaceholderPanel() = default;
    PlaceholderPanel(const PlaceholderPanel& o) : BaseUI<PlaceholderPanel>(o) {}

protected:
    void Awake() override;
};

// Wires "bg/btn_close" of a panel to its OnClose (shared with the stand-in panels of other
// folders).
void WireCloseButton(BaseUIBase* panel);

}  // namespace Pellora
