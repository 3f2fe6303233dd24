#pragma once
// The screen of a level. This holds what the framework asks of it (its Instance and the input
// lock the back key respects); the level flow builds on it.
#include "game/base/StaticInstance.h"
#include "game/framework/BaseScreen.h"

namespace Pellora {

class GameScreen : public BaseScreen, public StaticInstance<GameScreen> {
public:
    GameScreen() = default;
    GameScreen(const GameScreen& o) : BaseScreen(o) {}

    bool IsInputLocked = false;  // true while the player's input is locked

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Pellora
