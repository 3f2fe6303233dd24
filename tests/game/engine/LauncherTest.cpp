// The launcher: shots left with the loop penalty, the two queued bubbles, swapping, a shot fired
// through the aim, the next bubble brought up, the few-shots warning and shots added at 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "AimScene.h"
#include "RecordingHud.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/Cover_Mirror.h"
#include "game/engine/GameLogic.h"
#include "platform/render/SpriteRenderer.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {

// The launcher with no turn engine or level screen under it: the scene answers for them.
class TestLauncher : public PlayerBubbles {
public:
    struct Links {
        std::function<bool()> GameLost, IsInputLocked;
        std::function<void()> ReviveGame, LockInput, UnlockInput;
        std::function<float(Bubble*, const ShooterData&, bool, bool)> Shoot;
    };
    Links links;

protected:
    bool GameLost() const override { return links.GameLost ? links.GameLost() : PlayerBubbles::GameLost(); }
    void ReviveGame() override { links.ReviveGame ? links.ReviveGame() : PlayerBubbles::ReviveGame(); }
    float Fly(Bubble* b, const ShooterData& d, bool special, bool booster) override {
        return links.Shoot ? links.Shoot(b, d, special, booster) : PlayerBubbles::Fly(b, d, special, booster);
    }
    bool InputLocked() const override { return links.IsInputLocked ? links.IsInputLocked() : PlayerBubbles::InputLocked(); }
    void LockInput() override { links.LockInput ? links.LockInput() : PlayerBubbles::LockInput(); }
    void UnlockInput() override { links.UnlockInput ? links.UnlockInput() : PlayerBubbles::UnlockInput(); }
};

class LauncherScene {
public:
    explicit LauncherScene(std::shared_ptr<LevelData> level = nullptr, int loops = 0) {
        PlayerDataManager::Instance()->SetLoopLevelCount(loops);
        if (level)
            aim.Build(level);
        else
            aim.Build("1");
        auto* go = platform::GameObject::Create("PlayerBubbles");
        auto* primary = platform::GameObject::Create("primaryBubblePivot", go->transform());
        primary->transform()->SetPosition(aim.shooter->transform()->position());
        auto* secondary = platform::GameObject::Create("secondaryBubblePivot", go->transform());
        secondary->transform()->SetPosition(aim.shooter->transform()->position() + platform::Vector3(-1.5f, -0.4f, 0));
        secondary->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
        launcher = go->AddComponent<TestLauncher>();
        launcher->BubbleFactory = platform::Ref<BubbleFactory>(aim.board.factory);
        launcher->Shooter = platform::Ref<Shooter>(aim.shooter);
        launcher->primaryBubblePivot = platform::Ref<platform::Transform>(primary->transform());
        launcher->secondaryBubblePivot = platform::Ref<platform::Transform>(secondary->transform());
        launcher->links.IsInputLocked = [this] { return locked; };
        launcher->links.LockInput = [this] { locked = true; };
        launcher->links.UnlockInput = [this] { locked = false; };
        launcher->links.Shoot = [this](Bubble*, const ShooterData& d, bool, bool) {
            shots.push_back(d);
            return 0.5f;
        };
        aim.shooter->PlayerBubbles = platform::Ref<PlayerBubbles>(launcher);
        auto* det = platform::GameObject::Create("InputDetector");
        detector = det->AddComponent<InputDetector>();
        detector->shooter = platform::Ref<Shooter>(aim.shooter);
        detector->playerBubbles = platform::Ref<PlayerBubbles>(launcher);
        launcher->Initialize(aim.board.level);
        launcher->SpawnInitialBubbles();
        launcher->OnGameStarted();
        Frames(30);
    }
    ~LauncherScene() {
        PlayerDataManager::Instance()->SetLoopLevelCount(0);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) aim.app.Step(1.0 / 60);
    }
    // Aim straight up through the shooter and let go.
    void Shoot(float degrees = 90) {
        aim.Aim(degrees);
        aim.shooter->HandleTouchUp();
    }

    AimScene aim;
    TestLauncher* launcher = nullptr;
    InputDetector* detector = nullptr;
    bool locked = false;
    std::vector<ShooterData> shots;
    Pellora::test::RecordingHud hud;
};

std::shared_ptr<LevelData> LevelWithShots(int shots) {
    auto level = MakeLevel({"r r y y b b r r y y b", "r r y y b b r r y y b"},
                           {ColorType::Red, ColorType::Yellow, ColorType::Blue}, shots);
    return level;
}

}  // namespace

// Each pass of the level loop costs shots: the first loop 2, the fifth and later 6, and a level
// never starts with fewer than 1.
TEST(Launcher, LoopPenalty) {
    struct Case {
        int numBubbles, loops, left;
    };
    for (Case c : {Case{28, 0, 28}, Case{28, 1, 26}, Case{28, 2, 25}, Case{28, 4, 23}, Case{28, 5, 22},
                   Case{28, 9, 22}, Case{6, 5, 1}, Case{3, 5, 1}, Case{1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.numBubbles << " shots, loop " << c.loops);
        LauncherScene s(LevelWithShots(c.numBubbles), c.loops);
        EXPECT_EQ(s.launcher->NumBubblesLeft, c.left);
        EXPECT_NE(s.launcher->CurrentBubble(), nullptr);
        EXPECT_EQ(s.launcher->SecondaryBubble() != nullptr, c.left > 1);
    }
}

// A shot released through the aim goes to the flight with the pulled-back path, costs one shot,
// locks the input and clears the launcher until the next bubble comes up.
TEST(Launcher, ShotThroughTheAim) {
    LauncherScene s;
    const std::vector<bool>& topBar = s.hud.topBar;
    s.hud.topBar.clear();  // from the shot on
    Bubble* fired = s.launcher->CurrentBubble();
    Bubble* next = s.launcher->SecondaryBubble();
    ASSERT_NE(fired, nullptr);
    ASSERT_NE(next, nullptr);
    int before = s.launcher->NumBubblesLeft;
    s.Shoot();
    ASSERT_EQ(s.shots.size(), 1u);
    EXPECT_EQ(s.shots[0].PathPoint.front().x, s.aim.Launcher().x);
    EXPECT_EQ(s.launcher->NumBubblesLeft, before - 1);
    EXPECT_EQ(s.launcher->ShootCount, 1);
    EXPECT_TRUE(s.locked);
    EXPECT_EQ(s.launcher->CurrentBubble(), nullptr);
    EXPECT_EQ(s.launcher->LastShootBubble.get(), fired);
    ASSERT_GE(topBar.size(), 2u);  // the top bar gives way while aiming and comes back after
    EXPECT_TRUE(topBar.front());
    EXPECT_FALSE(topBar.back());
    EXPECT_FALSE(Common::FirstShootTime == platform::DateTime{});

    // Locked: a second release shoots nothing.
    s.Shoot();
    EXPECT_EQ(s.shots.size(), 1u);

    s.locked = false;
    s.launcher->StartCoroutine(s.launcher->SpawnNextBubbles(0));
    s.Frames(30);
    EXPECT_EQ(s.launcher->CurrentBubble(), next);
    EXPECT_NE(s.launcher->SecondaryBubble(), nullptr);
    EXPECT_NE(s.launcher->SecondaryBubble(), next);
    EXPECT_FALSE(s.launcher->IsAppearing());
}

// Swap exchanges the two bubbles; the aim is off while it runs and on again after.
TEST(Launcher, Swap) {
    LauncherScene s;
    const std::vector<platform::Color>& swapColours = s.hud.swapColours;
    Bubble* a = s.launcher->CurrentBubble();
    Bubble* b = s.launcher->SecondaryBubble();
    s.detector->Button_SwapSecondaryBubble();
    EXPECT_FALSE(s.aim.shooter->GetInputEnabled());
    EXPECT_TRUE(s.launcher->IsBusy());
    EXPECT_EQ(s.launcher->CurColorBubbleType, b->FirstColorOrNull());
    s.Frames(40);
    EXPECT_EQ(s.launcher->CurrentBubble(), b);
    EXPECT_EQ(s.launcher->SecondaryBubble(), a);
    EXPECT_TRUE(s.aim.shooter->GetInputEnabled());
    EXPECT_EQ(s.launcher->SwapBubblesCount, 1);
    // The tap pressed the swap button; its light takes the new launcher colour.
    ASSERT_FALSE(s.hud.swapModes.empty());
    EXPECT_EQ(s.hud.swapModes.front(), SwapButtonMode::TOUCH);
    ASSERT_FALSE(swapColours.empty());
    platform::Color want = BubbleSettingColor::GetColor(b->FirstColorOrNull());
    EXPECT_FLOAT_EQ(swapColours.back().r, want.r);
    EXPECT_FLOAT_EQ(swapColours.back().g, want.g);
    EXPECT_FLOAT_EQ(swapColours.back().b, want.b);
}

// With one shot left there is no secondary bubble and the swap button does nothing.
TEST(Launcher, OneShotLeftHasNoSwap) {
    LauncherScene s(LevelWithShots(2));
    s.Shoot();
    s.locked = false;
    s.launcher->StartCoroutine(s.launcher->SpawnNextBubbles(0));
    s.Frames(30);
    ASSERT_EQ(s.launcher->NumBubblesLeft, 1);
    Bubble* only = s.launcher->CurrentBubble();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(s.launcher->SecondaryBubble(), nullptr);
    s.detector->Button_SwapSecondaryBubble();
    s.launcher->SwapBubbleInput_SecondaryBubble();
    s.Frames(40);
    EXPECT_EQ(s.launcher->CurrentBubble(), only);
    EXPECT_TRUE(s.aim.shooter->GetInputEnabled());
    EXPECT_EQ(s.launcher->SwapBubblesCount, 0);
    EXPECT_TRUE(std::count(s.hud.swapModes.begin(), s.hud.swapModes.end(), SwapButtonMode::TOUCH) == 0)
        << "a button that swaps nothing is not pressed";

    // The last shot: nothing is left to shoot.
    s.Shoot();
    EXPECT_EQ(s.launcher->NumBubblesLeft, 0);
    EXPECT_FALSE(s.launcher->HasBubblesLeftToShoot());
}

// A swap pressed while the next bubble is still coming up turns the aim back on and does nothing.
TEST(Launcher, SwapWhileAppearingIsRefused) {
    LauncherScene s;
    s.Shoot();
    s.locked = false;
    s.launcher->StartCoroutine(s.launcher->SpawnNextBubbles(0.2f));
    s.Frames(2);
    ASSERT_TRUE(s.launcher->IsAppearing());
    s.aim.shooter->SetInputEnabled(false);
    s.launcher->SwapBubbles();
    EXPECT_TRUE(s.aim.shooter->GetInputEnabled());
    EXPECT_EQ(s.launcher->SwapBubblesCount, 0);
}

// At 5 shots or fewer the counter warns once; adding shots up to 15 ends the warning. Shots
// added at 0 bring a lost level back and free the input.
TEST(Launcher, FewShotsWarningAndShotsAdded) {
    LauncherScene s(LevelWithShots(7));
    bool lost = false, revived = false;
    s.launcher->links.GameLost = [&] { return lost; };
    s.launcher->links.ReviveGame = [&] { revived = true; };
    for (int i = 0; i < 2; ++i) {
        s.Shoot();
        s.locked = false;
        s.launcher->StartCoroutine(s.launcher->SpawnNextBubbles(0));
        s.Frames(90);
    }
    EXPECT_EQ(s.launcher->NumBubblesLeft, 5);
    EXPECT_EQ(s.hud.warnings, 1);
    s.launcher->AddShootBubbleNum(10, false);
    EXPECT_EQ(s.launcher->NumBubblesLeft, 15);
    s.launcher->SubShootBubbleNum(15, false);
    EXPECT_EQ(s.launcher->NumBubblesLeft, 0);
    EXPECT_FALSE(s.launcher->HasBubblesLeftToShoot());
    lost = true;
    s.locked = true;
    s.launcher->AddShootBubbleNum(3, true);
    EXPECT_TRUE(revived);
    EXPECT_FALSE(s.locked);
    EXPECT_NE(s.launcher->CurrentBubble(), nullptr);
    EXPECT_NE(s.launcher->SecondaryBubble(), nullptr);
}

// A bought booster's shot costs no shot; a free one, charged in the level, costs one.
TEST(Launcher, ABoughtBoosterShotCostsNoShotAChargedOneCostsOne) {
    struct Case {
        PropType kind;
        bool charged;
        int cost;
    };
    for (Case c : {Case{PropType::Booster_Light, false, 0}, Case{PropType::Booster_Light, true, 1},
                   Case{PropType::Booster_Thunder, false, 0}, Case{PropType::Booster_Thunder, true, 1},
                   Case{PropType::Booster_Wind, false, 0}, Case{PropType::Booster_Wind, true, 1},
                   Case{PropType::Booster_Fire, false, 0}, Case{PropType::Booster_Fire, true, 1}}) {
        SCOPED_TRACE(testing::Message() << "booster " << static_cast<int>(c.kind) << (c.charged ? " charged" : " bought"));
        LauncherScene s;
        s.launcher->isTempBoosterOn_Bomb = c.charged && c.kind == PropType::Booster_Light;
        s.launcher->isTempBoosterOn_Thunder = c.charged && c.kind == PropType::Booster_Thunder;
        s.launcher->isTempBoosterOn_Wind = c.charged && c.kind == PropType::Booster_Wind;
        s.launcher->isTempBoosterOn_Lazer = c.charged && c.kind == PropType::Booster_Fire;
        const int before = s.launcher->NumBubblesLeft;
        s.launcher->CreatePurchasableBoosterBubble(c.kind);
        s.Frames(30);
        ASSERT_TRUE(s.launcher->IsSpecialBubbleActive());
        s.Shoot();
        ASSERT_EQ(s.shots.size(), 1u) << "the booster was fired";
        EXPECT_EQ(s.launcher->NumBubblesLeft, before - c.cost);
    }
}

// A booster put on the launcher turns the mirrors white and their bubbles keep their colour;
// when its shot is over the mirrors take the launcher's colour again.
TEST(Launcher, MirrorsFollowABoosterOnTheLauncher) {
    LauncherScene s(MakeLevel({"r@Cover_Mirror r y y b b r r y y b", "r r y y b b r r y y b"},
                              {ColorType::Red, ColorType::Yellow, ColorType::Blue}, 20));
    auto* go = platform::GameObject::Create("GameLogic");
    auto* logic = go->AddComponent<GameLogic>();
    logic->bubbleFactory = platform::Ref<BubbleFactory>(s.aim.board.factory);
    logic->playerBubbles = platform::Ref<PlayerBubblesSeam>(s.launcher);
    s.launcher->gameLogic = platform::Ref<GameLogic>(logic);
    auto mirror = [&] {
        Bubble* b = s.aim.board.grid->GetBubble(0, 0, false);
        auto* m = b && b->cover ? b->cover->gameObject()->GetComponentInChildren<Cover_Mirror>() : nullptr;
        return m ? m->coverRenderer : nullptr;
    };
    ASSERT_NE(mirror(), nullptr);
    mirror()->SetColor({0.2f, 0.2f, 0.2f, 1});
    s.launcher->CreatePurchasableBoosterBubble(PropType::Booster_Light);
    s.Frames(40);
    EXPECT_GE(mirror()->color().r, 1.0f);
    EXPECT_GE(mirror()->color().b, 1.0f);
    EXPECT_EQ(s.aim.board.grid->GetBubble(0, 0, false)->FirstColorOrNull(), ColorType::Red);

    s.launcher->OnSpecialBubbleShootOver(true);
    s.Frames(40);
    const ColorType launcher = s.launcher->CurColorBubbleType;
    ASSERT_NE(launcher, ColorType::Null);
    EXPECT_EQ(s.aim.board.grid->GetBubble(0, 0, false)->FirstColorOrNull(), launcher);
}
