// The task board opened as a panel: its list expanded and collapsed, the lock below the unlock
// level, a won level counted once, and finished tasks paid one chest at a time through the
// reward panel, with the store read at each point a kill could cut in.
#include <gtest/gtest.h>

#include <string>

#include "game/base/TextLists.h"
#include "game/daily/TaskPanel.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AdServerManager.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/sdk/TestSdk.h"
#include "platform/core/Format.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

using platform::Transform;

class TaskBoardPanel : public PanelTest {
protected:
    TuningOverride tuning_{[](Tuning& t) { t.TaskBoardUnlockLevel = 8; }};
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // The level map after `level` was won at the frontier.
    void WonAtTheFrontier(int level) {
        Common::SelectedLevel = level;
        Common::PlayedFrontierLevel = true;
        pd()->SetLevelStat(level, LevelStat::WinTimes, pd()->GetLevelStat(level, LevelStat::WinTimes) + 1);
        pd()->SetCurUnlockLevel(level + 1);
    }
    TaskPanel* OpenBoard() {
        Open(PanelId::TaskPanel);
        app.Step(1.0 / 60.0);
        return TaskPanel::Instance();
    }
    Transform* At(const std::string& path) {
        TaskPanel* board = TaskPanel::Instance();
        return board ? board->transform()->Find("bg/board/" + path) : nullptr;
    }
    float Y(const std::string& path) {
        auto* rt = dynamic_cast<platform::RectTransform*>(At(path));
        return rt ? rt->anchoredPosition().y : 1e9f;
    }
    bool Shown(const std::string& path) {
        Transform* t = At(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    std::string StoredSlot(int k) { return SplitText(platform::Prefs::GetString("taskArr"), ';')[static_cast<size_t>(k)]; }
    RewardPanel* Reward() { return RewardPanel::Instance(); }
};

TEST_F(TaskBoardPanel, ThreeBarsExpandBelowEachOtherAndCollapseBehindTheFirst) {
    pd()->SetCurUnlockLevel(40);
    pd()->SetTaskArr("0:4_0_3,0,0;1:1_0_60,0,0;2:0_0_25,0,0");
    TaskPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    Run(0.5);
    EXPECT_FLOAT_EQ(Y("t1/easy"), -5);
    EXPECT_FLOAT_EQ(Y("t1/hard"), -335);
    EXPECT_FLOAT_EQ(Y("t1/superHard"), -665);
    EXPECT_FLOAT_EQ(Y("btn_open"), -809);
    Run(1.5);
    ASSERT_FALSE(board->IsBusy) << "the progress animations have ended";
    ASSERT_TRUE(driver.Click("UICanvas/TaskPanel/bg/board/btn_open"));
    Run(0.5);
    EXPECT_FLOAT_EQ(Y("btn_open"), -149);
    EXPECT_FALSE(Shown("t1/hard"));
    EXPECT_FALSE(Shown("t1/superHard"));
    ASSERT_TRUE(driver.Click("UICanvas/TaskPanel/bg/board/btn_open"));
    Run(0.5);
    EXPECT_FLOAT_EQ(Y("btn_open"), -809);
    EXPECT_TRUE(Shown("t1/superHard"));
}

TEST_F(TaskBoardPanel, OneBarHidesTheOpenButton) {
    pd()->SetCurUnlockLevel(20);
    pd()->SetTaskArr("0:4_0_3,1,0;-1:-1,0,0;-1:-1,0,0");
    OpenBoard();
    Run(2);
    EXPECT_TRUE(Shown("t1/easy"));
    EXPECT_FALSE(Shown("t1/hard"));
    EXPECT_FALSE(Shown("btn_open"));
    auto* label = At("t1/easy/progress_bg/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(label->text(), "1/3");
}

// Below the unlock level the board says where it opens, takes no taps and stores nothing, even
// after a win.
TEST_F(TaskBoardPanel, BelowTheUnlockLevelTheBoardIsLocked) {
    WonAtTheFrontier(4);
    pd()->SetTaskArr("0:4_0_3,0,0;-1:-1,0,0;-1:-1,0,0");
    OpenBoard();
    Run(3);
    EXPECT_TRUE(Shown("lock"));
    auto* tip = At("lock/tip/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_NE(tip->text().find('8'), std::string::npos) << tip->text();
    EXPECT_FALSE(Shown("t1/easy/progress_bg"));
    EXPECT_FALSE(At("t1/easy/TreasureChest/btn_update")->gameObject()->GetComponent<platform::Button>()->interactable());
    EXPECT_EQ(StoredSlot(0), "0:4_0_3,0,0");
    EXPECT_EQ(platform::Prefs::GetString("taskCountedWin", "-1"), "-1");
}

TEST_F(TaskBoardPanel, AtTheUnlockLevelTheTipShowsOnTheFirstVisitOnly) {
    pd()->SetCurUnlockLevel(8);
    OpenBoard();
    EXPECT_TRUE(Shown("unLock"));
    EXPECT_TRUE(pd()->IsTask());
    TaskPanel::Instance()->OnClose2();
    Run(0.1);
    OpenBoard();
    EXPECT_FALSE(Shown("unLock"));
    EXPECT_TRUE(At("t1/easy/TreasureChest/btn_update")->gameObject()->GetComponent<platform::Button>()->interactable());
}

// The gain is stored as the board opens, with the mark of the win, so opening the board again
// (a reload of the map, a language change) shows the same progress.
TEST_F(TaskBoardPanel, AWonLevelCountsOnceHoweverOftenTheBoardOpens) {
    pd()->SetTaskArr("0:4_0_5,1,0;-1:-1,0,0;-1:-1,0,0");
    WonAtTheFrontier(20);
    OpenBoard();
    EXPECT_EQ(StoredSlot(0), "0:4_0_5,2,0");
    EXPECT_EQ(platform::Prefs::GetString("taskCountedWin"), "20:1");
    Run(2);
    for (int visit = 0; visit < 2; ++visit) {
        TaskPanel::Instance()->OnClose2();
        Run(0.1);
        OpenBoard();
        Run(2);
        EXPECT_EQ(StoredSlot(0), "0:4_0_5,2,0") << "visit " << visit;
    }
    WonAtTheFrontier(21);
    TaskPanel::Instance()->OnClose2();
    Run(0.1);
    OpenBoard();
    EXPECT_EQ(StoredSlot(0), "0:4_0_5,3,0") << "the next win counts";
}

TEST_F(TaskBoardPanel, AFinishedTaskPaysItsChestThroughTheRewardPanelAsItsSlotEmpties) {
    pd()->SetTaskArr("0:4_0_3,2,0;-1:-1,0,0;-1:-1,0,0");
    WonAtTheFrontier(20);
    TaskPanel* board = OpenBoard();
    // A kill now: the task is stored finished, so the next visit still pays it.
    EXPECT_EQ(StoredSlot(0), "0:4_0_3,3,0");
    EXPECT_EQ(Reward(), nullptr);
    const int goldBefore = pd()->CurGold();
    Run(1.6);
    // The chest has started: the slot is empty, its time taken, the chest handed over.
    EXPECT_EQ(StoredSlot(0), "-1:-1,0,0");
    EXPECT_NE(SplitText(platform::Prefs::GetString("taskDownCountArr"), ';')[0], "-1");
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->CurTypeStr(), "taskBox");
    const std::vector<std::string>& asked = Reward()->CurShowData2();
    ASSERT_FALSE(asked.empty());
    int gold = platform::ParseIntOr(SplitText(asked.front(), ';')[1], 0);
    EXPECT_EQ(SplitText(asked.front(), ';')[0], "0");
    EXPECT_TRUE(gold >= 14 && gold <= 18) << gold;
    EXPECT_EQ(pd()->CurGold(), goldBefore + gold) << "stored as the chest starts";
    EXPECT_EQ(board->CurTaskDiff, TaskDifficulty::Easy);
    // Hidden while the chest flies, shown when it lands.
    auto* group = Reward()->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    Run(3.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(board->IsBusy);
    Run(1);
    EXPECT_FALSE(Shown("t1/easy")) << "the bar has slid out";
    EXPECT_TRUE(Shown("empty")) << "no task left today";
    driver.Back();  // the back key collects
    Run(0.5);
    EXPECT_FALSE(board->IsBusy) << "collected: the board gives input back";
}

TEST_F(TaskBoardPanel, TwoFinishedTasksPayInTurn) {
    pd()->SetTaskArr("0:4_0_3,2,0;1:4_0_5,4,0;-1:-1,0,0");
    WonAtTheFrontier(40);
    TaskPanel* board = OpenBoard();
    Run(1.6);
    EXPECT_EQ(StoredSlot(0), "-1:-1,0,0");
    EXPECT_EQ(StoredSlot(1), "1:4_0_5,5,0") << "the second waits, stored finished";
    Run(5);
    EXPECT_EQ(StoredSlot(1), "1:4_0_5,5,0") << "until the first is collected";
    driver.Back();  // the back key collects
    Run(0.5);
    EXPECT_EQ(StoredSlot(1), "-1:-1,0,0");
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(board->CurTaskDiff, TaskDifficulty::Hard);
    int gold = platform::ParseIntOr(SplitText(Reward()->CurShowData2().front(), ';')[1], 0);
    EXPECT_TRUE(gold >= 27 && gold <= 34) << gold;
    EXPECT_TRUE(board->IsBusy);
    Run(5);
    driver.Back();  // the back key collects
    Run(0.5);
    EXPECT_FALSE(board->IsBusy);
}

// A refresh, once the player has confirmed one in the dialog, goes straight to the video; a watched
// video replaces the task and hides the button for the day, a video that did not load changes
// nothing and says so.
TEST_F(TaskBoardPanel, AWatchedVideoRefreshesATaskOncePerDay) {
    platform::TestSdk sdk = platform::TestSdk::Install();
    AdServerManager::Instance();
    Run(7);  // the advertisements load
    pd()->SetCurUnlockLevel(20);
    pd()->SetIsRefreshTaskTip(true);
    pd()->SetTaskArr("0:1_2_30,12,0;-1:-1,0,0;-1:-1,0,0");
    TaskPanel* board = OpenBoard();
    Run(2);
    ASSERT_FALSE(board->IsBusy);
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    const std::string button = "UICanvas/TaskPanel/bg/board/t1/easy/TreasureChest/btn_update";
    ASSERT_TRUE(driver.Click(button));
    Run(3);
    TaskSlot slot;
    ASSERT_TRUE(TaskSlot::Parse(StoredSlot(0), slot)) << StoredSlot(0);
    EXPECT_EQ(slot.progress, 0) << "a new task starts from nothing";
    EXPECT_FALSE(slot.type == 1 && slot.sub == 2 && slot.d == 0) << "not the same kind again";
    EXPECT_NE(SplitText(platform::Prefs::GetString("taskUpdateArr"), ';')[0], "-1");
    EXPECT_EQ(pd()->TaskUpdateCount(), 1);
    EXPECT_FALSE(Shown("t1/easy/TreasureChest/btn_update"));
    board->OnClose2();
    Run(0.1);
    OpenBoard();
    Run(2);
    EXPECT_FALSE(Shown("t1/easy/TreasureChest/btn_update")) << "the same day";
    TaskPanel::Instance()->OnClose2();
    Run(0.1);
    app.AdvanceClock(24 * 3600);
    OpenBoard();
    Run(2);
    EXPECT_TRUE(Shown("t1/easy/TreasureChest/btn_update")) << "the next day";
    TaskPanel::Instance()->OnClose2();
    Run(0.1);

    // At the unlock level the board takes taps at once, while its animations never run.
    pd()->SetCurUnlockLevel(8);
    TaskPanel* atUnlock = OpenBoard();
    Run(0.2);
    ASSERT_TRUE(atUnlock->IsBusy);
    ASSERT_TRUE(driver.Click(button));
    Run(3);
    EXPECT_EQ(pd()->TaskUpdateCount(), 2);
}

}  // namespace
}  // namespace Pellora::test
