/*
 * Moves the main camera vertically so that the lowest bubble row stays in view, and gives input
 * back once the movement is over. ShowScroll plays the opening move and records the starting
 * height, which CheckScrollAndGameGoOn then uses as the upper limit during play, so it has to run
 * first. Both stop any tween already on the camera before starting their own.
 */
#include "game/engine/GameScroll.h"

#include <cmath>

#include "game/board/BubbleGrid.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/base/KestUtils.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Ref;

namespace {
// The screen is passed as a reference and tested after the wait, since it may be gone by then.
platform::Routine UnlockAfter(Ref<GameScreenSeam> screen, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (screen) screen->UnlockInput(true);
}
}  // namespace

void GameScroll::Awake() {}

platform::Camera* GameScroll::MainCamera() const { return platform::Camera::main(); }

void GameScroll::SetGameInfo(std::shared_ptr<BubbleGrid> grid, float tileHeight,
                             const std::vector<std::vector<platform::Vector2>>& tilePositions,
                             Ref<platform::GameObject> topLine) {
    grid_ = std::move(grid);
    tileHeight_ = tileHeight;
    tilePositions_ = tilePositions;
    topLine_ = std::move(topLine);
    IsScrollOnTop = false;
}

void GameScroll::ShowScroll(float delay) {
    platform::Camera* cam = MainCamera();
    if (!cam) return;
    platform::Transform* t = cam->transform();
    startHeight_ = t->position().y;
    platform::Tweens::Kill(t, false);
    float bottomY = gameScreen ? gameScreen->GetBottomRowHeight() : startHeight_;
    // The lower of the two heights wins, so a short board leaves the camera at its start instead
    // of lifting it above.
    float target = std::min(startHeight_, bottomY);
    float dy = target - t->position().y;
    // A 5 unit move takes 0.9 seconds; anything shorter than about 3.1 units takes the 0.56
    // minimum.
    float duration = std::max(std::fabs(dy) * 0.18f, 0.56f);
    float s = duration + delay;
    Hud().ShowBottom(0.4f, std::max(s - 0.15f, 0.0f));
    Hud().ShowTop(0.4f, std::max(s + 0.5f, 0.0f));
    platform::DOMoveY(t, t->position().y + dy, duration)
        .SetEase(platform::Ease::InOutSine)
        .SetDelay(delay)
        .SetOwner(this)
        .OnComplete([this] {
            // The launcher gets its first bubbles before input is unlocked, so the player cannot
            // shoot while it is still empty.
            After(0.3f, [this] {
                GameLogic* logic = GameLogic::Instance();
                if (logic)
                    if (PlayerBubblesSeam* launcher = logic->PlayerBubbles()) launcher->SpawnInitialBubbles();
                if (gameScreen) gameScreen->UnlockInput(false);
            });
        });
}

// Returns the scroll duration plus time, which the caller uses as its wait. Input is unlocked from
// here only if isUnlocked is set.
float GameScroll::CheckScrollAndGameGoOn(float time, bool isUnlocked) {
    platform::Camera* cam = MainCamera();
    float duration = 0;
    if (cam) {
        platform::Transform* t = cam->transform();
        platform::Tweens::Kill(t, false);
        float bottomY = gameScreen ? gameScreen->GetBottomRowHeight() : startHeight_;
        float target = std::min(startHeight_, bottomY);
        IsScrollOnTop = std::fabs(target - startHeight_) <= 0.1f;
        float dy = target - t->position().y;
        if (dy != 0) {
            // Moving 2 units takes 0.55 seconds, so a time of 0.2 returns 0.75. A move of 0.3
            // units is raised to 0.15 seconds.
            duration = std::max(std::fabs(dy) * 0.275f, 0.15f);
            auto move = platform::DOMoveY(t, t->position().y + dy, duration);
            if (isUnlocked)
                move.OnComplete([self = Ref<GameScroll>(this)] {
                    if (self) self->StartCoroutine(UnlockAfter(self->gameScreen, 0.1f));
                });
            return duration + time;
        }
    }
    // Reached when the camera is missing or already in place. With no tween to wait for, the
    // unlock starts its 0.1 second delay at once.
    if (isUnlocked) StartCoroutine(UnlockAfter(gameScreen, 0.1f));
    return duration + time;
}

void GameScroll::Reset() {
    if (platform::Camera* cam = MainCamera()) platform::Tweens::Kill(cam->transform(), false);
}

}  // namespace Pellora
