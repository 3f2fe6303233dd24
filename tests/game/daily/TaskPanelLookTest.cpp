// The task board drawn on a plain phone in English and a notched one in Russian: three bars
// expanded, then collapsed, and the lock note. Every text fits its box and the bars do not
// overlap. The pictures go to $PELLORA_TASK_SHOT_DIR (else the test's temp folder) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/daily/TaskPanel.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/PanelTestSupport.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora::test {
namespace {

// The fixture sets up one phone before a panel opens: screen size through the base class, then
// safe area and language. The safe area is held by Device, outside the fixture, so the destructor
// has to put it back.
class TaskBoardLook : public PanelTest, public ::testing::WithParamInterface<Phone> {
protected:
    TaskBoardLook() : PanelTest(ScreenOf(GetParam().width, GetParam().height)) {
        const Phone& p = GetParam();
        // y counts from the bottom edge, so the area starts above the home bar: with height 2400,
        // notch 100 and bar 60 it starts at 60 and is 2240 high.
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
        PlayerDataManager::Instance()->SetSelectLanguage(p.language);
    }
    ~TaskBoardLook() override {
        platform::Device::ResetForTests();
    }
    // With 8 here, level 40 opens the board and level 5 leaves it locked.
    TuningOverride tuning_{[](Tuning& t) { t.TaskBoardUnlockLevel = 8; }};
    void Shoot(const std::string& what) {
        const char* env = std::getenv("PELLORA_TASK_SHOT_DIR");
        // An empty variable counts as unset.
        std::filesystem::path dir = env && *env ? env : testing::TempDir();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(
            (dir / ("task_board_" + what + "_" + GetParam().name + ".png")).string()));
    }
    // A failed ASSERT leaves only this helper, not the calling test.
    void ExpectFits(const std::string& what) {
        TaskPanel* board = TaskPanel::Instance();
        ASSERT_NE(board, nullptr);
        for (const std::string& t : TextsThatDoNotFit(board->transform())) ADD_FAILURE() << what << ": " << t;
        std::vector<Box> bars;
        // Only visible bars are collected, so the same checks serve the collapsed board.
        for (const char* bar : {"easy", "hard", "superHard"})
            if (platform::Transform* t = board->transform()->Find(std::string("bg/board/t1/") + bar); Visible(t))
                bars.push_back(WorldBox(t));
        // j stays below i, so each pair is compared once and no bar with itself.
        for (size_t i = 0; i < bars.size(); ++i)
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(bars[i], bars[j])) << what;
        Box box = WorldBox(board->transform()->Find("bg"));
        for (const Box& b : bars) EXPECT_TRUE(Inside(b, box)) << what << ": a bar outside the box";
        EXPECT_TRUE(Inside(WorldBox(board->transform()->Find("bg/board/btn_open")), box)) << what;
    }
};

TEST_P(TaskBoardLook, ExpandedCollapsedAndLocked) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    pd->SetCurUnlockLevel(40);
    pd->SetTaskArr("0:1_3_35,12,0;1:5_1_3,1,0;2:4_0_9,4,0");
    Open(PanelId::TaskPanel);
    // Long enough for the progress animations to end; the board is busy until then, and the click
    // below could be lost.
    Run(2.5);
    ExpectFits("expanded");
    Shoot("expanded");
    ASSERT_TRUE(driver.Click("UICanvas/TaskPanel/bg/board/btn_open"));
    Run(0.6);
    ExpectFits("collapsed");
    Shoot("collapsed");
    TaskPanel::Instance()->OnClose2();
    Run(0.1);

    // Set while the board is closed, so the next Open shows it for the new level.
    pd->SetCurUnlockLevel(5);
    Open(PanelId::TaskPanel);
    Run(1);
    Shoot("locked");
    for (const std::string& t : TextsThatDoNotFit(TaskPanel::Instance()->transform())) ADD_FAILURE() << "locked: " << t;
    TaskPanel::Instance()->OnClose2();
    Run(0.1);

    // Every task of the day done.
    pd->SetCurUnlockLevel(40);
    pd->SetTaskArr("-1:-1,0,0;-1:-1,0,0;-1:-1,0,0");
    const std::string now = Common::NowText();
    // An empty slot without a finish time would be seeded with a new task at level 40; the three
    // times mark the slots as done today.
    pd->SetTaskDownCountArr(now + ";" + now + ";" + now + ";-1;-1");
    Open(PanelId::TaskPanel);
    Run(1);
    EXPECT_TRUE(Visible(TaskPanel::Instance()->transform()->Find("bg/board/empty")));
    Shoot("empty");
    for (const std::string& t : TextsThatDoNotFit(TaskPanel::Instance()->transform())) ADD_FAILURE() << "empty: " << t;
}

// The phone's name ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Phones, TaskBoardLook, ::testing::Values(kPlainPhone, kNotchedPhone, kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora::test
