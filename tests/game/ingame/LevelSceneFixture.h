#pragma once
// The level scene as the game loads it ("GameScreen"), headless, with recording SDKs: the
// screen, the turn engine, the board and the camera, plus helpers to build a level from rows of
// cell tokens, fire stand-in shots and step until a turn is over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelData.h"
#include "game/board/LevelDataLoader.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShotStandIn.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/IngameComponents.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::test {

// Where level pictures go to be looked at: $PELLORA_LEVEL_SHOT_DIR, else "level-shots"; made when
// missing.
inline std::filesystem::path LevelShotDir() {
    const char* dirEnv = std::getenv("PELLORA_LEVEL_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "level-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

inline platform::TestApp::Settings PhoneScreen() {
    platform::TestApp::Settings s;
    s.width = 540;
    s.height = 960;
    return s;
}

// A level from rows of cell tokens (row i of the picture is grid row i).
inline std::shared_ptr<LevelData> LevelFromRows(const std::vector<std::string>& rows, std::vector<ColorType> colours,
                                                int shots = 30) {
    auto level = std::make_shared<LevelData>();
    level->Rows = static_cast<int>(rows.size());
    level->Columns = 11;
    level->NumBubbles = shots;
    level->AvailableColors = std::move(colours);
    for (const std::string& row : rows) {
        LevelRow lr;
        size_t i = 0;
        while (i < row.size()) {
            while (i < row.size() && row[i] == ' ') ++i;
            if (i >= row.size()) break;
            size_t j = row.find(' ', i);
            if (j == std::string::npos) j = row.size();
            std::string error;
            lr.Tiles.push_back(LevelDataLoader::ParseTileToken(row.substr(i, j - i), &error));
            i = j;
        }
        level->Tiles.push_back(std::move(lr));
    }
    return level;
}

class LevelScene : public ::testing::Test {
protected:
    explicit LevelScene(platform::TestApp::Settings screen = PhoneScreen()) : app(screen) {}

    void SetUp() override {
        RegisterLevelScreenComponents();
        PlayerDataManager::Instance();
        // Reporting starts only in the logo scene, as at a real start-up.
        platform::SceneManager::LoadScene("Logo");
        app.Step(Frame);
        app.Step(Frame);
        AnalyticsServerManager::Instance();
    }

    // Loads the scene; its start builds the selected level.
    void Open(int level = 1) {
        PlayerDataManager::Instance()->SetCurSelectLevel(level);
        // Levels open for a player past their tutorials unless the test is about them.
        if (!withTutorials) PlayerDataManager::Instance()->SetGuideStrs("");
        // The load happens at the end of the frame: a level open before it is still there until then.
        bool reopening = GameScreen::Instance() != nullptr;
        platform::SceneManager::LoadScene("GameScreen");
        if (reopening) app.Step(Frame);
        app.RunUntil([] { return GameScreen::Instance() && GameScreen::Instance()->Level(); }, 1, Frame);
        screen = GameScreen::Instance();
        logic = GameLogic::Instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(logic, nullptr);
    }

    // Rebuilds the scene's level from rows of tokens, as a restart does, and waits for play.
    void Play(const std::vector<std::string>& rows,
              std::vector<ColorType> colours = {ColorType::Red, ColorType::Yellow, ColorType::Blue}, int shots = 30) {
        screen->OnGameRestarted();
        screen->BuildLevel(LevelFromRows(rows, std::move(colours), shots), false);
        logic->StartGame();
        ASSERT_TRUE(WaitForInput());
    }

    // Steps until the player may shoot again and the turn has fully ended.
    bool WaitForInput(double limit = 10) {
        return app.RunUntil(
            [&] { return logic->GameStarted && !screen->IsInputLocked && !logic->isOverReady && logic->WaitResolveTime() <= 0; },
            limit, Frame);
    }

    bool Shoot(ColorType colour, int row, int column) { return ShotStandIn::FireAt(*logic, colour, row, column); }

    // A bubble put into a cell and landed there at once, without a flight.
    Bubble* Land(ColorType colour, int row, int column) {
        Bubble* b = logic->BubbleFactory()->CreateColorBubble(colour);
        if (!b) return nullptr;
        logic->HandleMatches(b, row, column, false);
        return b;
    }

    Bubble* At(int row, int column) const {
        BubbleGrid* grid = screen->Level();
        return grid && row < static_cast<int>(grid->Rows.size()) ? grid->GetBubble(row, column, false) : nullptr;
    }

    int CountBubbles() const {
        int n = 0;
        for (const auto& row : screen->Level()->Rows)
            for (const auto& b : row)
                if (b) ++n;
        return n;
    }

    static constexpr double Frame = 1.0 / 60.0;
    bool withTutorials = false;
    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
    GameScreen* screen = nullptr;
    GameLogic* logic = nullptr;
};

}  // namespace Pellora::test
