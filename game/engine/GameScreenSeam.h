#pragma once
// The level screen as the turn engine sees it. The screen itself (game/ingame/GameScreen) sits
// above the engine and derives from this; the defaults keep the engine usable on its own
// (tests, benchmarks, tools).
#include "game/framework/BaseScreen.h"
#include "platform/core/Math.h"

namespace Pellora {

class Bubble;

class GameScreenSeam : public BaseScreen {
public:
    GameScreenSeam() = default;

    bool IsInputLocked = false;  // the player may not shoot or press the settings button
    float tileWidth = 1.024f;
    float tileHeight = 0.89f;
    float tileRadius = 1;
    float topLinePosY = 0;
    int maxVisibleTileRow = 12;  // rows between the screen centre and the top edge
    float totalWidth = 1.024f * 11.5f;
    float totalHeight = 0;

    virtual void LockInput() { IsInputLocked = true; }
    virtual void UnlockInput(bool /*nextBubble*/) { IsInputLocked = false; }
    // Pushes the bubbles around an impact away and lets them spring back; answers the damping used.
    virtual float MoveNeighbours(platform::Vector3 /*impact*/, int /*row*/, int /*column*/, float /*strength*/,
                                 bool /*silent*/, float /*duration*/) {
        return 0;
    }
    virtual void ShakeBubble(Bubble* /*bubble*/, platform::Vector3 /*direction*/, float /*amount*/, bool /*skip*/,
                             bool /*reserved*/, float /*duration*/) {}
    virtual void OpenWinPopupAsync() {}
    virtual void OpenLosePopupAsync() {}
    virtual void OnGameRestarted() {}
    virtual void InitializeLevel(bool /*replay*/) {}
    virtual void OnGameContinued() {}
    virtual float GetBottomRowHeight() const { return 0; }
    virtual int GetTopVisibleRowIndex() const { return 0; }
};

}  // namespace Pellora
