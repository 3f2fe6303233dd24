#include "game/map/NewSelectLevelPanel.h"

#include "game/base/SpriteList.h"

namespace Pellora {

NewSelectLevelPanel::NewSelectLevelPanel(const NewSelectLevelPanel& o)
    : platform::Component(o),
      headPngs_common(o.headPngs_common),
      headPngs_rare(o.headPngs_rare),
      headPngs_limit(o.headPngs_limit) {}

void NewSelectLevelPanel::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    headPngs_common = ReadSpriteList(props, "headPngs_common", headPngs_common);
    headPngs_rare = ReadSpriteList(props, "headPngs_rare", headPngs_rare);
    headPngs_limit = ReadSpriteList(props, "headPngs_limit", headPngs_limit);
}

void NewSelectLevelPanel::Awake() { AdoptInstance(this); }

void NewSelectLevelPanel::OnDestroy() { ReleaseInstance(this); }

void NewSelectLevelPanel::UpdateUIShow() { UIShowUpdated.Invoke(); }

void NewSelectLevelPanel::OnInitializePotentialDrag(platform::PointerEventData&) {}
void NewSelectLevelPanel::OnBeginDrag(platform::PointerEventData&) {}
void NewSelectLevelPanel::OnDrag(platform::PointerEventData&) {}
void NewSelectLevelPanel::OnEndDrag(platform::PointerEventData&) {}

}  // namespace Pellora
