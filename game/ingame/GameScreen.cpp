#include "game/ingame/GameScreen.h"

#include "game/framework/BaseUIPanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"

namespace Pellora {

void GameScreen::Awake() {
    BaseScreen::Awake();
    AdoptInstance(this);
    if (Instance() != this) return;
    // The back key waits while input is locked or a start/end tip shows; with no popup open it
    // opens the settings, except on the result.
    platform::Ref<GameScreen> self(this);
    BaseUIPanel::SetScreenBackKey(this, {[](BaseUIPanel& panels) {
                                             if (ResultPanel::Instance()) return false;
                                             panels.LoadPref(PanelId::SetPanel, true);
                                             return true;
                                         },
                                         [self] { return !self || (!self->IsInputLocked && !StartEndTipPanel::Instance()); }});
}

void GameScreen::Start() { BaseScreen::Start(); }

void GameScreen::OnDestroy() { ReleaseInstance(this); }

}  // namespace Pellora
