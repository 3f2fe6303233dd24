#pragma once
// The debug panel (panel id 24). This stand-in holds what the services use: its Instance while
// open and the log they write their diagnostics to.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"

namespace Pellora {

class DebugPanel : public BaseUI<DebugPanel> {
public:
    DebugPanel() = default;
    DebugPanel(const DebugPanel& o) : BaseUI<DebugPanel>(o) {}

    // Appends a line to the panel's log (shown in "bg/Text" when the template has one).
    void DebugTextShow(const std::string& text);
    const std::vector<std::string>& Lines() const { return lines_; }

protected:
    void Awake() override;

private:
    std::vector<std::string> lines_;
};

}  // namespace Pellora
