#include "game/map/SelectLevelPanel.h"

#include "game/framework/SpriteList.h"

namespace Pellora {

void SelectLevelPanel::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    Golds = ReadSpriteList(props, "Golds", Golds);
}

void SelectLevelPanel::Awake() { AdoptInstance(this); }

void SelectLevelPanel::OnDestroy() { ReleaseInstance(this); }

void SelectLevelPanel::PanelsShow() { PanelsShowRequested.Invoke(); }

}  // namespace Pellora
