#pragma once
// The home shell of the level map. This stand-in holds what the framework and the rules ask of
// it: the four drag events it pages its tabs with, the avatar sprites of its template and the
// refresh of its counters.
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class NewSelectLevelPanel : public platform::Component,
                            public StaticInstance<NewSelectLevelPanel>,
                            public platform::IInitializePotentialDragHandler,
                            public platform::IBeginDragHandler,
                            public platform::IDragHandler,
                            public platform::IEndDragHandler {
public:
    NewSelectLevelPanel() = default;
    NewSelectLevelPanel(const NewSelectLevelPanel& o);

    // Refreshes the home screen's counters and badges.
    virtual void UpdateUIShow();
    platform::Event<> UIShowUpdated;  // raised by UpdateUIShow

    // Avatar sprites by index ("headPngs_common", "headPngs_rare", "headPngs_limit").
    std::vector<platform::Sprite*> headPngs_common;
    std::vector<platform::Sprite*> headPngs_rare;
    std::vector<platform::Sprite*> headPngs_limit;

    // Tab paging; the map's own build fills these in.
    void OnInitializePotentialDrag(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Pellora
