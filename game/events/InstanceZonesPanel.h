#pragma once
// The popup on the level map that announces an event zone (panel 46): title, words, the target
// reward, the zone's portal; "enter" changes to the zone's map, "close" lets the map's queue go on.
#include <string>

#include "game/data/PlayerDataEnums.h"
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Transform;
}

namespace Pellora {

class InstanceZonesPanel : public BaseUI<InstanceZonesPanel> {
public:
    InstanceZonesPanel() = default;
    PLATFORM_FIELDS(InstanceZonesPanel, BaseUI<InstanceZonesPanel>)

    // Kinds "normal", "weekend" (phases "start", "end"), "activity", "treasureMap".
    void SetShow(const std::string& kind, const std::string& phase, InstanceZoneId zone);
    using BaseUI<InstanceZonesPanel>::OnClose;
    void OnClose() override;
    void Enter();
    void Close();

    InstanceZoneId zone = InstanceZoneId::Bee;
    bool entered = false;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::Transform> bg, title, btnClose, btnEnter, bgVfxs, icons, targetReward;
    bool shown_ = false;
};

}  // namespace Pellora
