#include "game/ingame/GameScreen.h"

namespace Pellora {

void GameScreen::Awake() {
    BaseScreen::Awake();
    AdoptInstance(this);
}

void GameScreen::Start() { BaseScreen::Start(); }

void GameScreen::OnDestroy() { ReleaseInstance(this); }

}  // namespace Pellora
