#include "game/map/SelectLevelPanel.h"

#include "game/base/SpriteList.h"
#include "game/framework/BaseUIPanel.h"

namespace Pellora {

void SelectLevelPanel::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    Golds = ReadSpriteList(props, "Golds", Golds);
}

void SelectLevelPanel::Awake() {
    AdoptInstance(this);
    if (Instance() != this) return;
    // With no popup open the back key asks whether to quit, unless the waiting overlay is up.
    BaseUIPanel::SetScreenBackKey(this, {[](BaseUIPanel& panels) {
        if (panels.IsPanelOpen(PanelId::LoadingPanel)) return false;
        panels.OpenPanel(PanelId::SurePanel, {"quit game"}, true);
        return true;
    }});
}

void SelectLevelPanel::OnDestroy() { ReleaseInstance(this); }

void SelectLevelPanel::PanelsShow() { PanelsShowRequested.Invoke(); }

}  // namespace Pellora
