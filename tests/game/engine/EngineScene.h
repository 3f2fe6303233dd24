#pragma once
// The turn engine over a built board, without the level screen: the board template, a GameLogic
// with the plain screen and launcher seams, and the layout the screen would hand over.
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardScene.h"
#include "game/engine/EngineComponents.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "platform/app/TestApp.h"

namespace Pellora::test {

// Counts what the engine tells the launcher; `bubbleUp` is a bubble still on it to shoot.
class CountingLauncher : public PlayerBubblesSeam {
public:
    int combos = 0, misses = 0;
    bool bubbleUp = false;
    void OnShootCombo() override { ++combos; }
    void OnShootMiss() override { ++misses; }
    bool HasBubblesLeftToShoot() const override { return bubbleUp; }
};

class EngineScene {
public:
    EngineScene() {
        RegisterEngineComponents();
        auto* go = platform::GameObject::Create("GameLogic");
        logic = go->AddComponent<GameLogic>();
        screen = go->AddComponent<GameScreenSeam>();
        launcher = go->AddComponent<CountingLauncher>();
        logic->gameScreen = platform::Ref<GameScreenSeam>(screen);
        logic->playerBubbles = platform::Ref<PlayerBubblesSeam>(launcher);
        launcher->gameLogic = platform::Ref<GameLogic>(logic);
        if (board.factory) {
            logic->bubbleFactory = platform::Ref<BubbleFactory>(board.factory);
            logic->fxPool = board.factory->FxPool;
            board.factory->GameLogic = platform::Ref<BoardLogic>(logic);
        }
    }

    void Build(const std::vector<std::string>& rows, int shots = 20) {
        auto level = Testing::MakeLevel(rows, {ColorType::Red, ColorType::Yellow, ColorType::Blue}, shots);
        board.Build(level, 24680);
        // The board owns the grid; the engine only borrows it here.
        grid = std::shared_ptr<BubbleGrid>(board.grid.get(), [](BubbleGrid*) {});
        logic->SetGameInfo(grid, level, board.tileWidth, board.tileHeight, board.totalWidth,
                           board.tileHeight * level->Rows, board.positions);
        launcher->Initialize(level);
        logic->StartGame();
    }

    Bubble* At(int r, int c) const { return board.grid->GetBubble(r, c, false); }

    // A shot of `colour` put into the cell and landed there at once, without a flight.
    Bubble* Land(ColorType colour, int row, int column) {
        Bubble* b = board.factory ? board.factory->CreateColorBubble(colour) : nullptr;
        if (b) logic->HandleMatches(b, row, column, false);
        return b;
    }

    Testing::BoardScene board;
    std::shared_ptr<BubbleGrid> grid;
    GameLogic* logic = nullptr;
    GameScreenSeam* screen = nullptr;
    CountingLauncher* launcher = nullptr;
};

}  // namespace Pellora::test
