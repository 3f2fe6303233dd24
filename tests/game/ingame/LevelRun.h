#pragma once
// One authored level played by the bot from a fresh profile, headless at fixed 1/60 s steps, in
// the level scene as the game loads it. For tests and the level benchmark (no test framework).
#include <memory>
#include <string>

#include "LevelBot.h"
#include "game/board/BoardComponents.h"
#include "game/board/LevelDataLoader.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/EngineComponents.h"
#include "game/engine/HudHooks.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/TransitionComponents.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/IngameComponents.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/ServicesComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora::Testing {

struct LevelRunResult {
    bool opened = false;
    LevelBot::Result play;
};

// `level`: a level number, played as the selected level of the normal mode; or, with `file`
// set, that level file ("SignChallenge/3") built into the scene in its place.
inline LevelRunResult PlayAuthoredLevel(int level, const std::string& file = "", double maxSeconds = 600) {
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    [[maybe_unused]] platform::TestSdk sdk = platform::TestSdk::Install();
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterEngineComponents();
    RegisterIngameComponents();
    HudHooks::Reset();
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
    if (!file.empty()) {
        auto data = LevelDataLoader::LoadLevelDataAt(std::string(LevelDataLoader::LevelFolder) + file);
        if (!data) return out;
        screen->OnGameRestarted();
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
    HudHooks::Reset();
    return out;
}

}  // namespace Pellora::Testing
