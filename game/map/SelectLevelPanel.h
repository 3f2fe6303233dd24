#pragma once
// The level map. This stand-in holds what the framework and the rules ask of it: its Instance
// (the back key asks to quit while it is alive), the next panel of its popup queue, and the gold
// icons of its template.
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class SelectLevelPanel : public platform::Component, public StaticInstance<SelectLevelPanel> {
public:
    SelectLevelPanel() = default;
    SelectLevelPanel(const SelectLevelPanel& o) : platform::Component(o), Golds(o.Golds) {}

    // Opens the next panel of the map's automatic popup queue.
    virtual void PanelsShow();
    // Raised by PanelsShow until the map's queue is built.
    platform::Event<> PanelsShowRequested;

    std::vector<platform::Sprite*> Golds;  // "Golds"; element 3 is the gold icon of sign-in rewards

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Pellora
