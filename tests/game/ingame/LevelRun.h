#pragma once
// One authored level played by the bot from a fresh profile, headless at fixed 1/60 s steps, in
// the level scene as the game loads it. For tests and the level benchmark (no test framework).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "LevelBot.h"
#include "game/board/LevelDataLoader.h"
#include "game/data/CoreStartup.h"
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
    int budget = 0;      // shots the launcher started with
    int score = 0;       // the level's score once it ended, the pay for shots left included
    int stars[3] = {0, 0, 0};  // the level's star thresholds
};

// How the bot plays a level: perfect (the default) or human-like, and on the level's own budget
// or on `budget` shots instead (to measure how many shots a level takes).
struct BotSetup {
    std::optional<LevelBot::Human> human;
    int budget = 0;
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
                                        int seed = 0, const std::function<void()>& atEnd = {},
                                        const BotSetup& setup = {}) {
    platform::TestApp::Settings settings;
    settings.width = 540;
    settings.height = 960;
    platform::TestApp app(settings);
    [[maybe_unused]] platform::TestSdk sdk = platform::TestSdk::Install();
    // What a launch sets up before its first scene: the shared state's first fill and the meta
    // game's generator. Without it they keep what the process's previous profile left (a result
    // screen seen, the meta draws made), and a board would play otherwise after other levels.
    CoreStartup::Run();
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
    if (setup.human) bot.SetHuman(*setup.human);
    if (!app.RunUntil([&] { return bot.Ready(); }, 10, frame)) return out;
    out.opened = true;
    if (const auto& data = GameScreen::Instance()->levelData) {
        out.stars[0] = data->Star1Score;
        out.stars[1] = data->Star2Score;
        out.stars[2] = data->Star3Score;
    }
    // The board stays the one the level drew: only the count of shots changes.
    if (setup.budget > 0) launcher->NumBubblesLeft = setup.budget;
    out.budget = launcher->NumBubblesLeft;
    out.play = bot.Play(maxSeconds);
    if (out.play.won || out.play.lost) out.ended = app.RunUntil([] { return LevelEndScreenOpen(); }, 30, frame);
    out.score = logic->GameState.Score;
    if (atEnd) atEnd();
    return out;
}

// One profile played through levels one after another, as a player who plays them in order: what
// each level leaves (the unlock level, stars, offers already shown) is there for the next, so the
// offers and popups that depend on progress are met. The caller registers what the levels need
// (the whole game, for the offers of later levels).
class ProfileRun {
public:
    ProfileRun() : app_(Phone()), sdk_(platform::TestSdk::Install()) {
        platform::SceneManager::LoadScene("Logo");
        app_.Step(LevelBot::Frame);
        app_.Step(LevelBot::Frame);
        AnalyticsServerManager::Instance();
    }
    ProfileRun(const ProfileRun&) = delete;
    ProfileRun& operator=(const ProfileRun&) = delete;

    platform::TestApp& app() { return app_; }
    double stuckSeconds = 60;  // for the bot of each level

    // Plays `level` as the selected level of the normal mode on this profile, to its end screen.
    // `beforePlay`, when set, runs once the level scene is up, before the bot starts.
    LevelRunResult Play(int level, double maxSeconds = 600, const std::function<void()>& beforePlay = {}) {
        const double frame = LevelBot::Frame;
        LevelRunResult out;
        PlayerDataManager::Instance()->SetCurSelectLevel(level);
        platform::SceneManager::LoadScene("GameScreen");
        app_.Step(frame);  // the load happens at the end of this frame
        if (!app_.RunUntil([] { return GameScreen::Instance() && GameScreen::Instance()->Level(); }, 5, frame)) return out;
        auto* logic = GameLogic::Instance();
        auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
        auto* input = platform::FindObjectOfType<InputDetector>();
        if (!logic || !launcher || !input) return out;
        LevelBot bot(app_, *logic, *launcher, *input);
        bot.stuckSeconds = stuckSeconds;
        out.opened = true;
        if (beforePlay) beforePlay();
        out.play = bot.Play(maxSeconds);
        if (out.play.won || out.play.lost) out.ended = app_.RunUntil([] { return LevelEndScreenOpen(); }, 30, frame);
        return out;
    }

private:
    static platform::TestApp::Settings Phone() {
        platform::TestApp::Settings s;
        s.width = 540;
        s.height = 960;
        return s;
    }

    platform::TestApp app_;
    platform::TestSdk sdk_;
};

}  // namespace Pellora::Testing
