// The debug panel over a level: each finished level adds its values to the session's totals,
// which stay while the panel is closed and show as a line of its log when it is open.
#include <gtest/gtest.h>

#include "game/framework/PanelTestSupport.h"
#include "game/data/Common.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerDataManager.h"
#include "game/settings/DebugPanel.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class DebugPanelTotals : public PanelTest {
protected:
    DebugPanelTotals() { DebugPanel::ResetTotalsForTests(); }
    ~DebugPanelTotals() override {
        DebugPanel::ResetTotalsForTests();
        Common::IsAdminMode = false;  // opening the panel turns it on for the run
    }
};

TEST_F(DebugPanelTotals, LevelsAddUpAndShowInTheLog) {
    platform::GameObject* go = Open(PanelId::DebugPanel);
    ASSERT_NE(go, nullptr);
    DebugPanel* panel = DebugPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->SetScoreShowText(12, 40.5f, 3, 2, 9);
    panel->SetScoreShowText(20, 61.0f, 5, 0, 14);
    const DebugPanel::ScoreTotals& t = DebugPanel::Totals();
    EXPECT_EQ(t.levels, 2);
    EXPECT_EQ(t.shots, 32);
    EXPECT_FLOAT_EQ(t.passTime, 101.5f);
    EXPECT_EQ(t.maxCombo, 8);
    EXPECT_EQ(t.misses, 2);
    EXPECT_EQ(t.falls, 23);
    ASSERT_EQ(panel->Lines().size(), 2u);
    EXPECT_EQ(panel->Lines().back(), "levels 2  shots 32  time 101s  combo 8  misses 2  falls 23");
    auto* label = go->transform()->Find("bg/Text")->gameObject()->GetComponent<platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text().find("levels 2  shots 32"), std::string::npos);

    // Closed and opened again: the totals carry on.
    panel->OnClose();
    Run(0.5);
    ASSERT_EQ(DebugPanel::Instance(), nullptr);
    Open(PanelId::DebugPanel);
    ASSERT_NE(DebugPanel::Instance(), nullptr);
    DebugPanel::Instance()->SetScoreShowText(1, 2, 1, 1, 1);
    EXPECT_EQ(DebugPanel::Totals().levels, 3);
    EXPECT_EQ(DebugPanel::Totals().shots, 33);
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

class DebugPanelLog : public PanelTest {
protected:
    DebugPanelLog() { DebugPanel::ResetTotalsForTests(); }
    ~DebugPanelLog() override {
        DebugPanel::ResetTotalsForTests();
        Common::IsAdminMode = false;
    }
};

TEST_F(DebugPanelLog, KeepsTheLastTwentyOfAHundredLinesAcrossOpenings) {
    ASSERT_NE(Open(PanelId::DebugPanel), nullptr);
    EXPECT_TRUE(Common::IsAdminMode) << "opening it is the way into admin mode";
    for (int i = 1; i <= 99; ++i) DebugPanel::Instance()->DebugTextShow("line " + std::to_string(i));
    EXPECT_EQ(DebugPanel::Lines().size(), 99u);
    DebugPanel::Instance()->DebugTextShow("line 100");
    ASSERT_EQ(DebugPanel::Lines().size(), 20u);
    EXPECT_EQ(DebugPanel::Lines().front(), "line 81");
    EXPECT_EQ(DebugPanel::Lines().back(), "line 100");
    DebugPanel::Instance()->OnClose();
    Run(0.5);
    platform::GameObject* go = Open(PanelId::DebugPanel);
    ASSERT_NE(go, nullptr);
    auto* label = go->transform()->Find("bg/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(label->text().rfind("line 81\n", 0), 0u) << "the log is shown again when it opens";
}

TEST_F(DebugPanelLog, ALevelJumpTakesOnlyLevelsOfTheMap) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    const int last = Common::GameConfiguration().MaxLevel;
    struct Case {
        int level;
        bool taken;
    };
    const Case cases[] = {{0, false}, {-2, false}, {-1, false}, {last + 1, false}, {1, true}, {37, true}, {last, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        pd->SetCurUnlockLevel(12);
        pd->SetOpenLevelStarCount(5);
        EXPECT_EQ(DebugPanel::SetDebugLevel(c.level), c.taken);
        EXPECT_EQ(pd->CurUnlockLevel(), c.taken ? c.level : 12);
        EXPECT_EQ(pd->OpenLevelStarCount(), c.taken ? 0 : 5);
    }
}

}  // namespace
}  // namespace Pellora::test
