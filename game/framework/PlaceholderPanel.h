#pragma once
// The panel class of the minimal templates that stand in for panels not built yet: a backdrop,
// the content box "bg" with a "title", and "bg/btn_close", which closes it like the back key.
// The title is a text of the texts table, in the player's language; a panel opened with
// arguments may name its title and picture by its first argument.
#include <map>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class PlaceholderPanel : public BaseUI<PlaceholderPanel> {
public:
    PlaceholderPanel() = default;

    // Text id of the title by the first argument ("" when opened without one, and for an
    // argument the template does not name).
    std::map<std::string, int> titleTexts;

    // The title and the picture ("bg/icon/<key>", else "bg/icon/default") for these arguments.
    void Show(const std::vector<std::string>& args);

    PLATFORM_FIELDS(PlaceholderPanel, BaseUI<PlaceholderPanel>)

protected:
    void Awake() override;
};

// Wires "bg/btn_close" of a panel to its OnClose (shared with the stand-in panels of other
// folders).
void WireCloseButton(BaseUIBase* panel);

}  // namespace Pellora
