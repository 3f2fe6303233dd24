// The debug panel's controls change what they name: the segment, the season and its level, the
// skipped rewarded ads, the language, the items typed per kind; its log keeps the last twenty of a
// hundred lines and the totals of the levels played carry on while it is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/settings/DebugPanel.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

// The panel's settings, log and totals live in statics of Common and Edition, which outlive both
// the panel and the test. The fixture therefore resets them before each test, against what earlier
// tests left, and again after it.
class DebugPanelControls : public PanelTest {
protected:
    DebugPanelControls() { Reset(); }
    ~DebugPanelControls() override { Reset(); }
    static void Reset() {
        Common::IsAdminMode = false;  // opening the panel turns it on for the run
        Common::SkipRewardedAds = false;
        Edition::SetFree(false);
        Edition::SetSegment(PlayerSegment::Ad);
        Common::DebugLines.fill("");
        // Five totals, one for each value that SetScoreShowText takes, in the same order.
        Common::DebugScoreTotals.assign(5, 0.0f);
    }
    // Runs a few frames before reading the Instance; the result is null if the panel did not open,
    // so callers assert on it before using the helpers below.
    DebugPanel* OpenPanel() {
        Open(PanelId::DebugPanel, false);
        Run(0.2);
        return DebugPanel::Instance();
    }
    // Asks for the Instance at each call rather than keeping a pointer, so it still works after a
    // test has closed and reopened the panel. The panel must be open and the path must exist.
    platform::Transform* At(const std::string& path) { return DebugPanel::Instance()->transform()->Find(path); }
    platform::Dropdown* Selector(const char* name) {
        return At(std::string("bg/debug/") + name)->gameObject()->GetComponent<platform::Dropdown>();
    }
    platform::InputField* Field(const char* name) {
        return At(std::string("bg/debug/") + name)->gameObject()->GetComponent<platform::InputField>();
    }
    std::string TextAt(const std::string& path) { return At(path)->gameObject()->GetComponent<platform::Text>()->text(); }
    // Invokes the click handler directly, with no pointer event and no frames run, so its effects
    // can be checked at once.
    void Press(const char* name) { At(std::string("bg/debug/") + name)->gameObject()->GetComponent<platform::Button>()->onClick.Invoke(); }
    PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
};

TEST_F(DebugPanelControls, TheSwitchesChangeWhatTheyName) {
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_TRUE(Common::IsAdminMode) << "opening it is the way into admin mode";
    EXPECT_EQ(TextAt("bg/debug/TipText"), "AdminMode:ON");

    struct Segment {
        int index;
        bool freeEdition;
        PlayerSegment segment;
    };
    // The fixture leaves the segment at Ad, which the selector shows as row 2. The order 1, 2, 0
    // therefore changes the row at every step, and no case can pass on the state left by the one
    // before.
    for (const Segment& s : {Segment{1, true, PlayerSegment::Free}, Segment{2, false, PlayerSegment::Ad},
                             Segment{0, false, PlayerSegment::Pay}}) {
        SCOPED_TRACE(s.index);
        Selector("select_model")->SetValue(s.index);
        EXPECT_EQ(Edition::Get().IsFree, s.freeEdition);
        EXPECT_EQ(Edition::Get().Segment, s.segment);
    }

    // Both values differ from what a restart leaves ("-1" and empty), so the checks below prove
    // that choosing a season cleared them.
    pd().SetSeasonTime("12/1/2026 10:00:00 AM");
    pd().SetSeasonAddNew("3");
    Selector("season")->SetValue(2);
    EXPECT_EQ(pd().SeasonCollectTarget(), 2);
    EXPECT_EQ(pd().SeasonTime(), "-1") << "the season starts over with that target";
    EXPECT_EQ(pd().SeasonAddNew(), "");
    // The row number is the level itself: row 7 stores level 7.
    Selector("seasonLevel")->SetValue(7);
    EXPECT_EQ(pd().CurUnlockLevel_Season(), 7);

    Press("btn_ad");
    EXPECT_TRUE(Common::SkipRewardedAds);
    EXPECT_EQ(TextAt("bg/debug/btn_ad/Text"), "激励跳过on");
    // The second press undoes the first; the flag and the button's label have to change together.
    Press("btn_ad");
    EXPECT_FALSE(Common::SkipRewardedAds);
    EXPECT_EQ(TextAt("bg/debug/btn_ad/Text"), "激励跳过off");

    platform::Dropdown* language = Selector("select_language");
    // The row is found by its text, so the test does not depend on the order of the languages.
    for (size_t i = 0; i < language->options.size(); ++i)
        if (language->options[i].text == "RU") language->SetValue(static_cast<int>(i));
    EXPECT_EQ(Common::Language, "RU");
}

// The selectors open on the stored season and segment.
TEST_F(DebugPanelControls, TheSelectorsShowTheStoredState) {
    // Stored before the panel opens, because the selectors take their rows from it then. All three
    // expected rows (1, 12 and 2) differ from 0, so a selector left on its first row fails.
    pd().SetSeasonCollectTarget(1);
    pd().SetCurUnlockLevel_Season(12);
    Edition::SetFree(false);
    Edition::SetSegment(PlayerSegment::Ad);
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_EQ(Selector("season")->value(), 1);
    EXPECT_EQ(Selector("seasonLevel")->value(), 12);
    EXPECT_EQ(Selector("select_model")->value(), 2);
    // No zone is chosen in this test, so the selector rests on the first of its eight rows and its
    // label has to say the same.
    platform::Dropdown* zones = Selector("select_instanceZones");
    ASSERT_EQ(zones->options.size(), 8u);
    EXPECT_EQ(zones->options[0].text, DebugPanel::NoZone);
    EXPECT_EQ(zones->options[7].text, "TreasureMap6");
    EXPECT_EQ(TextAt("bg/debug/select_instanceZones/Label"), DebugPanel::NoZone);
}

// An amount typed for one kind waits for it when another kind is chosen; the field empties.
TEST_F(DebugPanelControls, TypedItemAmountsWaitForTheirKind) {
    DebugPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GoodsKind(), PropType::TreasureFragmentNums);
    // Amounts are kept by row: what is typed while row 6 is chosen goes to slot 6 of PendingGoods
    // and stays there when the row changes.
    Selector("select_goods")->SetValue(6);
    EXPECT_EQ(panel->GoodsKind(), PropType::Fragment_head);
    Field("suiPian1")->SetText("120");
    Selector("select_goods")->SetValue(1);
    EXPECT_EQ(Field("suiPian1")->text(), "");
    Field("suiPian1")->SetText("7");
    Field("suiPian1")->SetText("x");  // not a number: nothing changes
    // Slot 1 holds the 7 typed after switching to row 1, slot 6 the 120 typed before it. The "x"
    // left the 7 in place instead of turning it into 0.
    EXPECT_EQ(panel->PendingGoods(), (std::array<int, 7>{0, 7, 0, 0, 0, 0, 120}));
}

// The id must not be empty and the clipboard is cleared before the press; otherwise an empty id,
// or one copied earlier, would pass without the button doing anything.
TEST_F(DebugPanelControls, CopyIdPutsTheDistinctIdOnTheClipboard) {
    ASSERT_NE(OpenPanel(), nullptr);
    const std::string id = AnalyticsServerManager::Instance()->GetDistinctId();
    ASSERT_FALSE(id.empty());
    platform::Device::SetClipboard("");
    Press("btn_copyId");
    EXPECT_EQ(platform::Device::GetClipboard(), id);
    EXPECT_NE(InfoShowPanel::Instance(), nullptr) << "the copy message";
}

// Each finished level adds its values to the run's totals, which stay while the panel is closed.
TEST_F(DebugPanelControls, TotalsAddUpAndCarryOn) {
    DebugPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetScoreShowText(12, 40.5f, 3, 2, 9);
    panel->SetScoreShowText(20, 61.0f, 5, 0, 14);
    // Each slot is the sum of the two calls: 12 + 20 = 32, 40.5 + 61 = 101.5, 3 + 5 = 8, 2 + 0 = 2
    // and 9 + 14 = 23. These values are exact in a float, so plain equality is enough.
    EXPECT_EQ(Common::DebugScoreTotals, (std::vector<float>{32, 101.5f, 8, 2, 23}));
    EXPECT_EQ(TextAt("bg/score/total/t2"), "101.5");
    EXPECT_EQ(TextAt("bg/score/total/t5"), "23");
    EXPECT_EQ(TextAt("bg/score/cur/t1"), "20") << "the last level's own";
    panel->OnClose();
    Run(0.5);
    // The old panel has to be gone first, or the text read after reopening could be its own label,
    // still filled from before.
    ASSERT_EQ(DebugPanel::Instance(), nullptr);
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt("bg/score/total/t1"), "32") << "shown again when it opens";
    panel->SetScoreShowText(1, 2, 1, 1, 1);
    // 32 + 1 = 33: the reopened panel adds to the kept totals and does not start from zero.
    EXPECT_EQ(Common::DebugScoreTotals[0], 33);
}

TEST_F(DebugPanelControls, TheLogKeepsTheLastTwentyOfAHundredLinesAcrossOpenings) {
    ASSERT_NE(OpenPanel(), nullptr);
    for (int i = 1; i <= 99; ++i) DebugPanel::Instance()->DebugTextShow("line " + std::to_string(i));
    // Lines are joined by breaks with none at the end, so 99 lines hold 98. Nothing has been cut
    // so far; the hundredth line triggers the cut.
    EXPECT_EQ(std::count(Common::DebugLines[0].begin(), Common::DebugLines[0].end(), '\n'), 98);
    DebugPanel::Instance()->DebugTextShow("line 100");
    const std::string& log = Common::DebugLines[0];
    // Of the hundred lines, 81 to 100 remain: twenty lines with 19 breaks between them. The next
    // two checks pin the first and the last of them.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 19);
    EXPECT_EQ(log.rfind("line 81\n", 0), 0u);
    EXPECT_EQ(log.substr(log.size() - 8), "line 100");
    DebugPanel::Instance()->OnClose();
    Run(0.5);
    ASSERT_NE(OpenPanel(), nullptr);
    // The name log refers to the static itself, not to a copy, so the label is compared with what
    // the log holds after the reopening.
    EXPECT_EQ(TextAt("bg/score/ScrollView_Text/Viewport/Content/Text"), log) << "the log is shown again when it opens";
}

TEST_F(DebugPanelControls, ALevelJumpTakesOnlyLevelsOfTheMap) {
    const int last = Common::GameConfiguration().MaxLevel;
    struct Case {
        int level;
        bool taken;
    };
    // Both edges are covered: 1 and the last level are taken, 0 and the one past the last are
    // refused.
    const Case cases[] = {{0, false}, {-2, false}, {-1, false}, {last + 1, false}, {1, true}, {37, true}, {last, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Put back for every case, since a jump that is taken changes both: it stores the level
        // and sets the star count to 0. A refused one must leave 12 and 5 alone.
        pd().SetCurUnlockLevel(12);
        pd().SetOpenLevelStarCount(5);
        EXPECT_EQ(DebugPanel::SetDebugLevel(c.level), c.taken);
        EXPECT_EQ(pd().CurUnlockLevel(), c.taken ? c.level : 12);
        EXPECT_EQ(pd().OpenLevelStarCount(), c.taken ? 0 : 5);
    }
}

}  // namespace
}  // namespace Pellora::test
