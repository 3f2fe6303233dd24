// A zone level's result screen: replaying the lost frontier level with lives left spends one, and
// the screen's currency bar counts it down (3 -> 2) before the level starts again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/LevelAttempt.h"
#include "game/ingame/HudFixture.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/ingame/ResultPanel.h"
#include "game/rewards/TopUI.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class ZoneResultBar : public HudTest {
protected:
    // Runs after HudTest's constructor and before SetUp, so the mode and zone are already in place
    // when the fixture sets up.
    ZoneResultBar() {
        LevelAttempt::Current().Mode = GameMode::InstanceZones;
        LevelAttempt::Current().Zone = InstanceZoneId::Bee;
        Common::InterstitialShownBeforeResult = true;
    }
};

TEST_F(ZoneResultBar, AReplayCountsTheSpentLifeDownThenRestarts) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Selected and unlocked level are both 3, which makes this the frontier level; 3 lives leave 2
    // after the replay.
    pd->SetInstanceZoneSelectedLevel(InstanceZoneId::Bee, 3);
    pd->SetInstanceZoneUnlockLevel(InstanceZoneId::Bee, 3);
    pd->SetInstanceZoneLives(InstanceZoneId::Bee, 3);
    panels->LoadPref(PanelId::ResultPanel, true);
    ResultPanel* panel = ResultPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->Init("lose", 0);
    Frames(30);
    platform::Transform* bar = panel->transform()->Find("TopUI");
    ASSERT_TRUE(bar && bar->gameObject()->activeInHierarchy());
    ASSERT_NE(bar->gameObject()->GetComponent<TopUI>(), nullptr);
    auto* lives = bar->Find("top/life/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(lives->text(), "3");
    panel->OnReplayButton();
    // No frame has been stepped since the press, so the stored count must drop inside
    // OnReplayButton itself, while the label catches up later.
    EXPECT_EQ(pd->GetInstanceZoneLives(InstanceZoneId::Bee), 2) << "stored before the count";
    std::set<std::string> shown;
    // The label belongs to the panel, so it is read only while this reference still holds after a
    // step. The 27 frames must end before the panel goes, as the label is read once more below.
    platform::Ref<ResultPanel> open(panel);
    for (int i = 0; i < 27 && open; ++i) {
        app.Step(kFrame);
        if (open) shown.insert(lives->text());
    }
    // The set drops repeats and order: it proves that no other text appeared, and the next check
    // that the count ended on 2.
    EXPECT_EQ(shown, (std::set<std::string>{"3", "2"}));
    EXPECT_EQ(lives->text(), "2");
    Frames(60);
    EXPECT_FALSE(open) << "the level starts again";
    // The restart must not spend a second life.
    EXPECT_EQ(pd->GetInstanceZoneLives(InstanceZoneId::Bee), 2);
}

}  // namespace
}  // namespace Pellora::test
