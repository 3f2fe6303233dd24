#pragma once
// The level map. Today a single page of the road: the stops around the highest unlocked level
// (passed ones with their stars, the current one lit with the avatar over it, later ones locked)
// and the Play button. Its Instance (the back key asks to quit while it is alive), the next panel
// of its popup queue and the gold icons of its template are what the framework and the rules ask.
//
// Template: "lvs/lv0".."lvs/lvN" (children "Text", "glow", "lock", "stars/s0..s2"), "marker",
// "plays/btn_play" (child "Text").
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

    static constexpr int StopsBelowCurrent = 2;

    // Opens the next panel of the map's automatic popup queue.
    virtual void PanelsShow();
    // Raised by PanelsShow until the map's queue is built.
    platform::Event<> PanelsShowRequested;

    // Starts a level of the map: it becomes the selected level and the level scene loads.
    void StartGame(int level);
    // The first level shown on the road for this highest unlocked level.
    static int FirstStopFor(int unlockLevel);

    std::vector<platform::Sprite*> Golds;  // "Golds"; element 3 is the gold icon of sign-in rewards

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStops();
};

}  // namespace Pellora
