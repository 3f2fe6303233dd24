/*
 * A bare launcher that keeps just the shot counts: it takes them from the level, updates them with
 * each shot and ends a won level at once.
 */
#include "game/engine/PlayerBubblesSeam.h"

#include "game/board/LevelData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "platform/core/Transform.h"

namespace Pellora {

void PlayerBubblesSeam::Initialize(std::shared_ptr<const LevelData> levelData) {
    NumBubblesLeft = levelData ? levelData->NumBubbles : 0;
    ShootCount = 0;
    Hud().ShotCountChanged(NumBubblesLeft);
}

void PlayerBubblesSeam::SpawnInitialBubbles() {
    // Skipped when play is already under way, so a second call does not start the game again.
    if (GameLogic* logic = gameLogic.get())
        if (!logic->GameStarted) logic->StartGame();
}

platform::Routine PlayerBubblesSeam::SpawnNextBubbles(float /*delay*/) { co_return; }

platform::Vector3 PlayerBubblesSeam::GetMainBasePos() const { return transform()->position(); }

void PlayerBubblesSeam::OnShotFired() {
    // At zero the count stays put, yet ShootCount still goes up.
    if (NumBubblesLeft > 0) --NumBubblesLeft;
    ++ShootCount;
    Hud().ShotCountChanged(NumBubblesLeft);
}

void PlayerBubblesSeam::PlayEndOfGameSequence(bool /*flag*/) {
    GameLogic* logic = gameLogic.get();
    if (!logic) return;
    logic->EndGame2();
    if (GameScreenSeam* screen = logic->GameScreen()) screen->OpenWinPopupAsync();
}

}  // namespace Pellora
