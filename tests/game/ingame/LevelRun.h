#pragma once
// One authored level played by the bot from a fresh profile, headless at fixed 1/60 s steps, in
// the level scene as the game loads it. For tests and the level benchmark (no test framework).
#include <functional>
#include <memory>
#include <string>

#include "LevelBot.h"
#include "game/board/LevelDataLoader.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/HudPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/IngameComponents.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::Testing {

struct LevelRunResult {
    bool opened = false;
    LevelBot::Result play;
    bool ended = false;  // the result screen (or the sign-in reward) or the lose offer opened
};

// The screen that ends a played level is up.
inline bool LevelEndScreenOpen() {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    return panels && (panels->IsPanelOpen(PanelId::ResultPanel) || panels->IsPanelOpen(PanelId::SignRewardPanel) ||
                      panels->IsPanelOpen(PanelId::LosePanel1));
}

// `level`: a level number, played as the selected level of the normal mode; or, with `file`
// set, that level file ("SignChallenge/3") built into the scene in its place. A non-zero `seed`
// seeds the shared generator before the level is built (its board seed follows from it), and
// `atEnd`, when set, runs once the level's end screen is up (or has failed to come), before the
// profile goes.
inline LevelRunResult PlayAuthoredLevel(int level, const std::string& file = "", double maxSeconds = 600,
                                        int seed = 0, const std::function<void()>& atEnd = {}) {
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    [[maybe_unused]] platform::TestSdk sdk = platform::TestSdk::Install();
    RegisterLevelScreenComponents();
    const double frame = LevelBot::Frame;
    PlayerDataManager::Instance()->SetCurSelectLevel(level);
    platform::SceneManager::LoadScene("Logo");
    app.Step(frame);
    app.Step(frame);
    AnalyticsServerManager::Instance();
    platform::SceneManager::LoadScene("GameScreen");
    LevelRunResult out;
    if (!app.RunUntil([] { return GameScreen::Instance() && GameScreen::Instance()->Level(); }, 2, frame)) return out;
    GameScreen* screen = GameScreen::Instance();
    if (!file.empty() || seed != 0) {
        auto data = file.empty() ? screen->levelData
                                 : LevelDataLoader::LoadLevelDataAt(std::string(LevelDataLoader::LevelFolder) + file);
        if (!data) return out;
        screen->OnGameRestarted();
        // The board's seed is drawn from the shared generator as the level is built.
        if (seed != 0) platform::Random::InitState(seed);
        screen->BuildLevel(data, false);
    }
    auto* logic = GameLogic::Instance();
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    auto* input = platform::FindObjectOfType<InputDetector>();
    if (!logic || !launcher || !input) return out;
    LevelBot bot(app, *logic, *launcher, *input);
    if (!app.RunUntil([&] { return bot.Ready(); }, 10, frame)) return out;
    out.opened = true;
    out.play = bot.Play(maxSeconds);
    if (out.play.won || out.play.lost) out.ended = app.RunUntil([] { return LevelEndScreenOpen(); }, 30, frame);
    if (atEnd) atEnd();
    return out;
}

}  // namespace Pellora::Testing
