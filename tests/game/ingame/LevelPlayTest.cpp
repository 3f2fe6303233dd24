// A level played in the level scene as the game loads it: shots aimed and released through the
// aim input, the score units and the combo, the goal check, the loss on the last shot with its
// popup, the record of consecutive results, the bot winning level 1 and the lowest crystal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "LevelBot.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/ingame/LevelHud.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/LevelSceneFixture.h"
#include "tests/game/board/AimBoards.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/ui/TestDriver.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {

class LevelPlay : public Pellora::test::LevelScene {
protected:
    void OpenLevel(int level = 1) {
        Open(level);
        launcher = platform::FindObjectOfType<PlayerBubbles>();
        input = platform::FindObjectOfType<InputDetector>();
        ASSERT_NE(launcher, nullptr);
        ASSERT_NE(input, nullptr);
        shooter = launcher->Shooter.get();
        ASSERT_NE(shooter, nullptr);
        ASSERT_TRUE(app.RunUntil([&] { return bot().Ready(); }, 10, Frame));
    }
    LevelBot bot() { return LevelBot(app, *logic, *launcher, *input); }
    // A level from rows of tokens, played once the launcher holds its first bubble.
    void PlayRows(const std::vector<std::string>& rows, int shots = 30) {
        Play(rows, {ColorType::Red, ColorType::Yellow, ColorType::Blue}, shots);
        ASSERT_TRUE(app.RunUntil([&] { return bot().Ready(); }, 10, Frame));
    }
    // Steps past a stand-in shot's flight and landing, then to the end of its turn.
    bool TurnOver() {
        app.RunFor(0.5, Frame);
        return WaitForInput();
    }

    // Aims along `degrees` from the launcher with the mouse and lets go there.
    void ShootWithMouse(float degrees) {
        platform::TestDriver driver(app);
        float rad = degrees * 3.14159265f / 180.0f;
        platform::Vector2 at = platform::Vector2(shooter->transform()->position()) +
                               platform::Vector2{std::cos(rad), std::sin(rad)} * 4.0f;
        platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
        driver.Press({s.x, s.y});
        for (int i = 0; i < 8; ++i) driver.Move({s.x, s.y + (i % 2)});
        aimed = shooter->GetShooterData();
        driver.Release({s.x, s.y});
    }

    PlayerBubbles* launcher = nullptr;
    InputDetector* input = nullptr;
    Shooter* shooter = nullptr;
    ShooterData aimed;
};

}  // namespace

// Level 1 on a fresh profile: the launcher is loaded, the aim follows the mouse, and the shot
// lands in the cell the dots showed.
TEST_F(LevelPlay, MouseShotLandsWhereTheDotsEnd) {
    OpenLevel(1);
    EXPECT_EQ(launcher->NumBubblesLeft, 28);
    ASSERT_NE(launcher->CurrentBubble(), nullptr);
    EXPECT_NE(launcher->SecondaryBubble(), nullptr);
    for (float degrees : {75.0f, 128.0f, 40.0f}) {
        SCOPED_TRACE(degrees);
        int before = launcher->NumBubblesLeft;
        ShootWithMouse(degrees);
        ASSERT_TRUE(aimed.HitTouched);
        EXPECT_EQ(launcher->NumBubblesLeft, before - 1);
        ASSERT_TRUE(WaitForInput());
        EXPECT_EQ(logic->landRow, aimed.Row);
        EXPECT_EQ(logic->landColumn, aimed.Column);
        ASSERT_TRUE(app.RunUntil([&] { return bot().Ready(); }, 5, Frame));
    }
}

// Real flights, straight and off one or two walls, on level 1 as authored and on two boards of
// other outlines (a lozenge hanging from the middle of the top row, and a full board with coins
// in it): the bubble comes to rest in the cell the dots ended at.
TEST_F(LevelPlay, FlightsLandWhereTheDotsEndOnAuthoredBoards) {
    const std::vector<std::string>& lozenge = LozengeBoard();
    const std::vector<std::string>& coins = CoinBoard();
    struct Case {
        const std::vector<std::string>* board;  // none: level 1 as authored
        float degrees;
        int bounces;
    };
    const Case cases[] = {{nullptr, 90, 0},  {nullptr, 45, 1},  {nullptr, 135, 1}, {nullptr, 25, 2},
                          {nullptr, 155, 2}, {&lozenge, 100, 0}, {&lozenge, 60, 1}, {&lozenge, 140, 1},
                          {&lozenge, 24, 2}, {&coins, 70, 0},    {&coins, 40, 1},   {&coins, 158, 2},
                          {&coins, 22, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.board == &lozenge ? "lozenge" : c.board ? "coins" : "level 1") << " at "
                                        << c.degrees << " deg");
        OpenLevel(1);
        if (c.board) {
            Play(*c.board, AimBoardColours());
            ASSERT_TRUE(app.RunUntil([&] { return bot().Ready(); }, 10, Frame));
        }
        ShootWithMouse(c.degrees);
        ASSERT_TRUE(aimed.HitTouched);
        EXPECT_EQ(static_cast<int>(aimed.PathPoint.size()) - 2, c.bounces);
        ASSERT_TRUE(app.RunUntil([&] { return logic->landRow >= 0; }, 5, Frame));
        EXPECT_EQ(logic->landRow, aimed.Row);
        EXPECT_EQ(logic->landColumn, aimed.Column);
    }
}

// Score units per removed bubble by kind, with the combo count.
TEST_F(LevelPlay, ScoreUnits) {
    OpenLevel(1);
    struct Case {
        ScoreType type;
        int combo, unit;
    };
    for (Case c : {Case{ScoreType::ColorBubble, 1, 10}, Case{ScoreType::Blocker, 1, 10}, Case{ScoreType::FallBubble, 1, 20},
                   Case{ScoreType::ColorBubble, 3, 30}, Case{ScoreType::FallBubble, 3, 60}, Case{ScoreType::Settlement, 3, 500},
                   Case{ScoreType::ShootBubble, 3, 0}}) {
        logic->CurComboCount = c.combo;
        EXPECT_EQ(logic->CalculationScore(1, c.type, false), c.unit) << static_cast<int>(c.type) << " x" << c.combo;
    }
    int before = logic->GameState.Score;
    logic->CurComboCount = 2;
    logic->CalculationScore(4, ScoreType::FallBubble, true);
    EXPECT_EQ(logic->GameState.Score, before + 4 * 40);
}

// A shot that removes nothing ends the combo; a shot that pops keeps counting it.
TEST_F(LevelPlay, MissResetsTheCombo) {
    OpenLevel(1);
    PlayRows({"r r r r y y y y b b b", "r r r r y y y y b b b"});
    ASSERT_TRUE(Shoot(ColorType::Red, 2, 1));
    ASSERT_TRUE(TurnOver());
    int combo = logic->CurComboCount;
    EXPECT_GE(combo, 1);
    ASSERT_TRUE(Shoot(ColorType::Blue, 2, 9));  // beside blue: pops again
    ASSERT_TRUE(TurnOver());
    EXPECT_EQ(logic->CurComboCount, combo + 1);
    ASSERT_TRUE(Shoot(ColorType::Blue, 2, 5));  // under yellow only: removes nothing
    ASSERT_TRUE(TurnOver());
    EXPECT_EQ(logic->CurComboCount, 0);
}

// The last shot used up without clearing the goal loses the level; the lose popup follows 0.5 s
// later. Two losses of a level are [L, 0, 1]; a win after them [L, 1, 0].
TEST_F(LevelPlay, LastShotLosesAndTheRecordCounts) {
    double lostAt = -1;
    OpenLevel(1);
    struct LoseHud : LevelHud {
        double popupAt = -1;
        void Lose() override { popupAt = platform::Time::timeAsDouble(); }
    } hud;
    PortOverride<HudPort> over(HudPortSlot(), hud);
    double& popupAt = hud.popupAt;
    PlayRows({"r r r r y y y y b b b", "y y y y b b b b r r r"}, 1);
    Common::LevelResultRecord = {-1, 0, 0};
    ASSERT_EQ(launcher->NumBubblesLeft, 1);
    EXPECT_EQ(launcher->SecondaryBubble(), nullptr);
    ShootWithMouse(90);
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameLost; }, 10, Frame));
    lostAt = platform::Time::timeAsDouble();
    EXPECT_FALSE(logic->GameWon);
    EXPECT_EQ(launcher->NumBubblesLeft, 0);
    ASSERT_TRUE(app.RunUntil([&] { return popupAt >= 0; }, 2, Frame));
    EXPECT_NEAR(popupAt - lostAt, 0.5, 2 * Frame);
    EXPECT_EQ(Common::LevelResultRecord, (std::array<int, 3>{1, 0, 0}));
    logic->EndGame(false, "lose");
    EXPECT_EQ(Common::LevelResultRecord, (std::array<int, 3>{1, 0, 1}));
    logic->EndGame(true, "win");
    EXPECT_EQ(Common::LevelResultRecord, (std::array<int, 3>{1, 1, 0}));
    // A decided level stays decided.
    EXPECT_TRUE(logic->CheckGoals(false));
}

// The bot wins level 1 headless, aiming through the Shooter and releasing through the input.
TEST_F(LevelPlay, BotWinsLevelOne) {
    OpenLevel(1);
    LevelBot::Result r = bot().Play(300);
    EXPECT_TRUE(r.won) << "shots " << r.shots << ", left " << launcher->NumBubblesLeft;
    EXPECT_FALSE(r.lost);
    EXPECT_LE(r.shots, 28);
    std::printf("bot: won %d shots %d frames %d mean %.3f ms max %.3f ms\n", r.won, r.shots, r.frames, r.meanFrameMs, r.maxFrameMs);
    // The HUD hands the win to the result screen.
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() != nullptr; }, 6));
    ASSERT_TRUE(GameUIManager::Instance());
    EXPECT_EQ(GameUIManager::Instance()->ResultStr, "win");
    EXPECT_GE(ResultPanel::Instance()->stars(), 1);
}

// The level while aiming off the right wall, drawn headless for a look. The PNG goes to
// $PELLORA_AIM_SHOT_DIR, else "aim-shots" in the working directory.
TEST_F(LevelPlay, AimingPicture) {
    OpenLevel(8);
    platform::TestDriver driver(app);
    platform::Vector2 at = platform::Vector2(shooter->transform()->position()) + platform::Vector2{3.2f, 2.0f};
    platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
    driver.Press({s.x, s.y});
    for (int i = 0; i < 30; ++i) driver.Move({s.x, s.y});
    const ShooterData& d = shooter->GetShooterData();
    ASSERT_GE(d.PathPoint.size(), 3u);
    EXPECT_FALSE(shooter->IsDotsHidden());
    const char* dirEnv = std::getenv("PELLORA_AIM_SHOT_DIR");
    std::filesystem::path dir = dirEnv ? dirEnv : "aim-shots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.Screenshot((dir / "level_aiming.png").string()));
    driver.Release({s.x, s.y});
}

// A panel opened by its id over a level (the settings, a tip) stops the aim: a held aim is let go
// without a shot and a new press does nothing while it is open.
TEST_F(LevelPlay, PanelOverTheLevelStopsTheAim) {
    OpenLevel(1);
    platform::TestDriver driver(app);
    platform::Vector2 at = platform::Vector2(shooter->transform()->position()) + platform::Vector2{0, 4};
    platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
    driver.Press({s.x, s.y});
    driver.Move({s.x, s.y + 1});
    EXPECT_FALSE(shooter->IsDotsHidden());
    ASSERT_NE(BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false), nullptr);
    app.RunFor(0.1, Frame);
    EXPECT_TRUE(shooter->IsDotsHidden());
    EXPECT_FALSE(input->IsMouseDown());
    int left = launcher->NumBubblesLeft;
    driver.Release({s.x, s.y});
    input->OnPointerDown(*std::make_unique<platform::PointerEventData>());
    app.RunFor(0.2, Frame);
    EXPECT_TRUE(shooter->IsDotsHidden());
    EXPECT_EQ(launcher->NumBubblesLeft, left);
}

// A lost level restarted in the same scene is played again from its start with a full launcher.
TEST_F(LevelPlay, RestartAfterALoss) {
    OpenLevel(1);
    PlayRows({"r r r r y y y y b b b", "y y y y b b b b r r r"}, 1);
    ShootWithMouse(90);
    ASSERT_TRUE(app.RunUntil([&] { return logic->GameLost; }, 10, Frame));
    EXPECT_FALSE(shooter->GetInputEnabled());
    logic->RestartGame();
    ASSERT_TRUE(app.RunUntil([&] { return bot().Ready(); }, 10, Frame));
    EXPECT_FALSE(logic->GameLost);
    EXPECT_TRUE(logic->GameStarted);
    EXPECT_EQ(launcher->NumBubblesLeft, 28);  // level 1 again
    EXPECT_NE(launcher->SecondaryBubble(), nullptr);
    ShootWithMouse(90);
    EXPECT_TRUE(aimed.HitTouched);
    EXPECT_EQ(launcher->NumBubblesLeft, 27);
}

// The lowest crystal-covered bubble is what a tip points at; a field without crystals answers a
// point off the screen.
TEST_F(LevelPlay, LowestCrystal) {
    OpenLevel(1);
    EXPECT_EQ(logic->GetBottomGemPos(), (platform::Vector3{100, 100, 100}));
    PlayRows({"r r@Cover_Crystal r y y y y b b b b", "y y y y b b@Cover_Crystal b b r r r", "r r r r y y y y b b b"});
    Bubble* lower = logic->Level()->GetBubble(1, 5, false);
    ASSERT_NE(lower, nullptr);
    ASSERT_TRUE(lower->HasCover(CoverType::Cover_Crystal));
    EXPECT_EQ(logic->GetBottomGemPos(), lower->transform()->position());

    // The collect-gems tutorial rings it.
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false);
    GuidePanel* guide = GuidePanel::Instance();
    ASSERT_NE(guide, nullptr);
    Common::CurGuide = GuideType::CollectGems;
    guide->GuideShow(true, true, nullptr, false, GuideTipLayout::t1, false, {0, 700, 0}, "gems", true);
    platform::Transform* ring = guide->transform()->Find("bg/Tips/tip1/pos1");
    ASSERT_NE(ring, nullptr);
    platform::Vector3 want = KestUtils::WorldToScreen(lower->transform()->position());
    EXPECT_NEAR(ring->position().x, want.x, 1e-3f);
    EXPECT_NEAR(ring->position().y, want.y, 1e-3f);
}
