// The swap tip of a replayed level: on the third shot of a level from 4 on, replayed an even
// number of times (at least twice) by a player who has never swapped, the overlay puts its
// spotlight and hand on the swap button; a swap through it ends the tip.
#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/engine/ShooterData.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/LevelSceneFixture.h"
#include "platform/ui/TestDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Pellora::test {
namespace {

class SwapTip : public LevelScene {
protected:
    PlayerBubbles* launcher = nullptr;

    // Opens the level as the given replay of a player with that many swaps so far.
    void OpenReplay(int level, int replays, int swaps) {
        Open(level);
        ASSERT_TRUE(WaitForInput());
        // A board that three shots cannot clear, whatever the level's own.
        Play({"r y b r y b r y b r y", "b r y b r y b r y b r", "y b r y b r y b r y b"});
        launcher = platform::FindObjectOfType<PlayerBubbles>();
        ASSERT_NE(launcher, nullptr);
        Common::LevelRetryCount = replays;
        Common::TotalSwapCount = swaps;
    }
    // A shot straight up through the launcher, as a release of the aim sends it.
    void ShootUp() {
        ASSERT_TRUE(app.RunUntil([&] { return launcher->CurrentBubble() && launcher->CanSwapBubbles(); }, 3, Frame));
        Shooter* shooter = launcher->Shooter.get();
        ASSERT_NE(shooter, nullptr);
        shooter->TraceAimPath({0, 1}, false);
        ShooterData data = shooter->GetShooterData();
        ASSERT_FALSE(data.PathPoint.empty());
        const int before = launcher->ShootCount;
        launcher->ShootBubble(data);
        ASSERT_EQ(launcher->ShootCount, before + 1) << "the launcher took the shot";
    }
};

TEST_F(SwapTip, TheThirdShotOfAnEvenReplayShowsTheSwap) {
    struct Case {
        int level, replays, swaps;
        bool shown;
    };
    for (Case c : {Case{4, 2, 0, true}, Case{9, 4, 0, true}, Case{4, 1, 0, false}, Case{4, 3, 0, false},
                   Case{4, 0, 0, false}, Case{4, 2, 1, false}, Case{3, 2, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", replays " << c.replays << ", swaps " << c.swaps);
        OpenReplay(c.level, c.replays, c.swaps);
        for (int shot = 1; shot <= 3; ++shot) {
            ShootUp();
            if (shot < 3) {
                EXPECT_EQ(GuidePanel::Instance(), nullptr) << "not before the third shot";
                ASSERT_TRUE(WaitForInput());
            }
        }
        app.Step(Frame);
        EXPECT_EQ(launcher->ShootCount, 3);
        EXPECT_EQ(GuidePanel::Instance() != nullptr, c.shown);
        if (c.shown) EXPECT_EQ(Common::CurGuide, GuideType::Exchange);
        if (GuidePanel* open = GuidePanel::Instance()) open->OnClose(true);
        Common::CurGuide = GuideType::Null;
        app.Step(Frame);
    }
}

TEST_F(SwapTip, ASwapThroughTheTipEndsIt) {
    OpenReplay(4, 2, 0);
    for (int shot = 1; shot <= 3; ++shot) {
        ShootUp();
        ASSERT_TRUE(WaitForInput());
    }
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 2, Frame));
    platform::GameObject* swap = platform::GameObject::Find("BubbleSwitchButton");
    ASSERT_NE(swap, nullptr);
    platform::TestDriver driver(app);
    driver.Click(driver.ScreenPoint(swap));
    app.RunFor(0.5, Frame);
    EXPECT_EQ(launcher->SwapBubblesCount, 1);
    EXPECT_EQ(Common::TotalSwapCount, 1);
    EXPECT_EQ(Common::CurGuide, GuideType::Null);
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
}

}  // namespace
}  // namespace Pellora::test
