// The season pass reached from start-up: a level's items fill the map's season block, whose tap
// opens the pass, and a tap on the claim cell pays its reward and stores
// the claim, both still there when the store is reopened as a kill would leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/events/SeasonPanel.h"
#include "game/events/SeasonPayUnlockPanel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

// Drives the season pass through the real start-up: each test writes its preferences before
// loading the Logo scene, runs frames until the map is up, and closes whatever panels opened
// there. The tests then act on the season block or the pass and compare the player's data, the
// stored preferences and the nodes on screen. Animations advance only while the app runs frames,
// so the run times between steps decide which moment of an animation is checked.
class SeasonPassFromStartUp : public test::StartUpGame {
protected:

    // Closes the preferences and opens them again from the same folder, so the value returned
    // comes from what was stored and not from memory. The folder is worked out before the close.
    // The store stays open afterwards, so later reads in the test see the reopened data too; a
    // missing key gives an empty string.
    static std::string StoredAfterReopen(const std::string& key) {
        const std::string dir = std::filesystem::path(platform::Prefs::FilePath()).parent_path().string();
        platform::Prefs::Close();
        EXPECT_TRUE(platform::Prefs::Open(dir));
        return platform::Prefs::GetString(key, "");
    }

    platform::TestDriver driver{app};
};

TEST_F(SeasonPassFromStartUp, ALevelsItemsFillTheBlockAndThePassPaysItsFirstReward) {
    platform::Prefs::SetInt("unlock_level", 40);  // the season block opens past level 30
    platform::Prefs::SetString("seasonTime", Common::ToDateText(platform::DateTime::Now().AddDays(-2)));
    auto scene = [] { return platform::SceneManager::GetActiveScene()->name(); };
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([&] { return scene() == "Logo"; }, 5, Frame));
    ASSERT_TRUE(app.RunUntil([&] { return scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 60, Frame)) << scene();
    app.RunFor(2, Frame);
    // The list is emptied before the open panels are closed, so that closing one leaves nothing
    // listed to come up after it and cover the map.
    SelectLevelPanel::Instance()->PanelShowArr.clear();
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(1, Frame);

    // back on the map from a level that brought three items home
    const std::vector<int> need = *PreData::Instance()->SeasonArrNeed2();
    ASSERT_GT(need.size(), 2u);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    pd->SetCurUnlockLevel_Season(1);
    // One item short of the second threshold, with three more to bring in. If need[1] were 10, the
    // block would start at 9 and the three items would make 12, past the threshold.
    pd->SetSeasonCurLevelGetStarNums(need[1] - 1);
    pd->SetSeasonCollectNums(3);
    pd->SetSeasonPrevLevel(1);
    // Loading the map again makes it take in the items just set, as on a return from a level.
    platform::SceneManager::LoadScene("LevelScreen");
    ASSERT_TRUE(app.RunUntil([&] { return scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 20, Frame));
    app.RunFor(2, Frame);
    // the items went into the block, which reached season level 2 and glows
    EXPECT_EQ(pd->SeasonCollectNums(), 0);
    EXPECT_TRUE(pd->IsCanGet_season());
    // The pass may already be open by itself after the level-up. Only when it is not does the test
    // clear the map and tap the block, which must be uncovered for the click to land.
    if (SeasonPanel::Instance() == nullptr) {
        SelectLevelPanel::Instance()->PanelShowArr.clear();
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
        platform::Transform* block = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u1/season");
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(driver.Click(block->gameObject())) << "the season block is uncovered";
    }
    ASSERT_TRUE(app.RunUntil([] { return SeasonPanel::Instance() != nullptr; }, 5, Frame));
    app.RunFor(1, Frame);
    EXPECT_EQ(PlayerDataManager::Instance()->CurUnlockLevel_Season(), 2);
    SeasonPanel* pass = SeasonPanel::Instance();
    ASSERT_NE(pass, nullptr);
    // The result is left unchecked on purpose: without a mask the wait ends at once, and with one
    // the claim cell has up to ten seconds to be freed.
    app.RunUntil([&] { return !pass->MaskShown(); }, 10, Frame);  // the level-up presentation, if any

    platform::Transform* cell = pass->Row(0)->Find("free");
    ASSERT_TRUE(pass->Row(0)->Find("free/btn_Get")->gameObject()->activeInHierarchy());
    const int gold = PlayerDataManager::Instance()->CurGold();
    const int firstGold = (*PreData::Instance()->SeasonArrFree())[0][0];
    // A reward of zero would let the gold checks below pass without any payment.
    ASSERT_GT(firstGold, 0);
    ASSERT_TRUE(driver.Click(cell->gameObject())) << "the claim cell is uncovered";
    // An untouched player has "0;0" here; the claim on the free cell moves the first number to 1
    // and leaves the second alone.
    EXPECT_EQ(PlayerDataManager::Instance()->SeasonCurGetLevel(), "1;0");
    EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), gold + firstGold);
    EXPECT_EQ(StoredAfterReopen("seasonCurGetLevel"), "1;0");
    // Read after the reopen on the line before, so this is the stored gold and not the value held
    // in memory.
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + firstGold);
    EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::RewardPanel));
}

// The paid track bought with diamonds over the home screen: the home counter counts the price
// off in half a second from what it showed, and the pass's banner lifts its padlock off with a
// burst of sparks before the paid padlocks go.
TEST_F(SeasonPassFromStartUp, TheDiamondUnlockCountsTheHomeCounterDownAndLiftsThePadlock) {
    platform::Prefs::SetInt("unlock_level", 40);
    platform::Prefs::SetInt("lotteryNums", 260);
    platform::Prefs::SetString("seasonTime", Common::ToDateText(platform::DateTime::Now().AddDays(-2)));
    auto scene = [] { return platform::SceneManager::GetActiveScene()->name(); };
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([&] { return scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 60, Frame)) << scene();
    app.RunFor(2, Frame);
    SelectLevelPanel::Instance()->PanelShowArr.clear();
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(1, Frame);
    NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
    ASSERT_NE(home, nullptr);
    home->UpdateUIShow();
    platform::Text* diamonds = home->transform()->Find("TopUI/top/lottery/Text")->gameObject()->GetComponent<platform::Text>();
    ASSERT_EQ(diamonds->text(), "260");

    Edition::SetSegment(PlayerSegment::Free);
    // The price is set before the pass is loaded, and the override is a local that stays in scope
    // for the whole purchase. 260 diamonds less 200 leaves the 60 expected below.
    TuningOverride tuning([](Tuning& t) { t.SeasonPassDiamondPrice = 200; });
    BaseUIPanel::Instance()->LoadPref(PanelId::SeasonPanel, false, true);
    app.RunFor(0.5, Frame);
    SeasonPanel* pass = SeasonPanel::Instance();
    ASSERT_NE(pass, nullptr);
    app.RunUntil([&] { return !pass->MaskShown(); }, 10, Frame);
    pass->BuySeasonPass();
    ASSERT_TRUE(app.RunUntil([] { return SeasonPayUnlockPanel::Instance() != nullptr; }, 2, Frame));
    app.RunFor(0.5, Frame);
    SeasonPayUnlockPanel::Instance()->BuyPassWithDiamonds();
    // No frame has run since the purchase, so the stored balance drops at once while the label on
    // the home screen still has its count to play.
    EXPECT_EQ(platform::Prefs::GetInt("lotteryNums", -1), 60) << "stored at the tap";

    app.RunFor(0.25, Frame);
    // A quarter of a second into a half-second count the label must lie strictly between 60 and
    // 260. Text that is not a number becomes -1 and fails the lower bound.
    const int midway = platform::ParseIntOr(diamonds->text(), -1);
    EXPECT_GT(midway, 60);
    EXPECT_LT(midway, 260);
    platform::Transform* banner = pass->Bg()->Find("unLock");
    platform::Transform* padlock = banner->Find("lock1");
    // The height is sampled during the lift and compared 0.3 seconds later, by which time the
    // count, 0.55 seconds in, has also reached 60.
    const float lifting = padlock->localPosition().y;
    app.RunFor(0.3, Frame);
    EXPECT_EQ(diamonds->text(), "60");
    EXPECT_GT(padlock->localPosition().y, lifting) << "the padlock lifts";
    ASSERT_TRUE(app.RunUntil([&] { return banner->Find("unlock gold")->gameObject()->activeInHierarchy(); }, 1, Frame));
    app.RunFor(0.1, Frame);
    auto* sparks = banner->Find("unlock gold/sparks/0")->gameObject()->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->particleCount(), 0) << "and sparks burst from the pass";

    // Once the presentation has played out, the banner and the first row's paid padlock are both
    // hidden, and the counter still shows 60, so the price was not counted off a second time.
    app.RunFor(3, Frame);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(pass->Row(0)->Find("pay/lock")->gameObject()->activeSelf());
    EXPECT_EQ(diamonds->text(), "60");
}

// Below level 31 the block shows its lock and takes no taps: a tap at level 4 opens no pass and
// pays nothing.
TEST_F(SeasonPassFromStartUp, AtLevelFourTheLockedBlockOpensNoPassAndPaysNothing) {
    platform::Prefs::SetInt("unlock_level", 4);
    auto scene = [] { return platform::SceneManager::GetActiveScene()->name(); };
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([&] { return scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 60, Frame)) << scene();
    app.RunFor(2, Frame);
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(1, Frame);
    platform::Transform* block = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u1/season");
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->Find("progress_lock")->gameObject()->activeInHierarchy());
    PlayerDataManager* pd = PlayerDataManager::Instance();
    const int gold = pd->CurGold(), diamonds = pd->LotteryNums();
    // The click's result is ignored, since a locked block may refuse it; what counts is that a
    // second later no panel is open and the gold, diamonds and claims are unchanged.
    driver.Click(block->gameObject());
    app.RunFor(1, Frame);
    EXPECT_EQ(SeasonPanel::Instance(), nullptr);
    EXPECT_FALSE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::RewardPanel));
    EXPECT_EQ(pd->CurGold(), gold);
    EXPECT_EQ(pd->LotteryNums(), diamonds);
    EXPECT_EQ(pd->SeasonCurGetLevel(), "0;0");
}

}  // namespace
}  // namespace Pellora
