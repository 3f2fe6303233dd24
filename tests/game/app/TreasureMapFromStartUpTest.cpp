// The treasure map reached as a player reaches it: the game starts on a profile holding map
// pieces, the map's button opens the panel, the pieces fly into the jigsaw, the full jigsaw sends
// the explorer out, the clock (moved by the test) runs the walk and the dig, and the chest pays.
// Each step is drawn for a look on a plain phone in English and a notched one in Russian; the
// PNGs go to $PELLORA_SCREENSHOT_DIR, else the test's temp folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/events/TreasureMapPanel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/rewards/ActionsPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/app/StartUpSteps.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using test::Phone;

class TreasureMapFromStartUp : public test::PhoneStartUp {
protected:
    TreasureMapFromStartUp() {
        PlayerDataManager* data = pd();
        data->SetCurUnlockLevel(14);
        data->SetCurSelectLevel(14);
        data->SetGuideOnceStrs_finish("TreasureMap1");  // the first-map walk-through is not what this looks at
    }

    platform::Transform* MapButton() {
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        return map ? map->transform()->Find("Content/UI1/u2/right/btn_treasureMap") : nullptr;
    }
    TreasureMapPanel* TapTheMapButton() {
        platform::Transform* button = MapButton();
        EXPECT_TRUE(button && button->gameObject()->activeInHierarchy()) << "the map shows its treasure-map button";
        if (!button) return nullptr;
        driver.Click(button->gameObject());
        RunUntil([] { return TreasureMapPanel::Instance() != nullptr; }, 1);
        return TreasureMapPanel::Instance();
    }
    platform::Transform* In(const char* path) {
        TreasureMapPanel* panel = TreasureMapPanel::Instance();
        return panel ? panel->Root()->Find(path) : nullptr;
    }
    bool Tap(const char* path) {
        platform::Transform* t = In(path);
        return t && driver.Click(t->gameObject());
    }
    std::string Step() { return pd()->GetTreasureMapStep(0); }
    std::string Record() { return pd()->GetTreasureMapFragmentMask(36); }
    int Laid() {
        const std::string record = Record();
        return static_cast<int>(std::count(record.begin(), record.end(), '1'));
    }

    // Draws the screen and says what of the panel does not fit.
    void Look(const char* step) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    (std::string("treasure_map_") + step + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
        if (TreasureMapPanel* panel = TreasureMapPanel::Instance())
            for (const std::string& bad : test::TextsThatDoNotFit(panel->transform())) ADD_FAILURE() << step << ": " << bad;
    }

};

TEST_P(TreasureMapFromStartUp, PiecesFlyInTheExplorerWalksDigsAndTheChestPays) {
    pd()->SetTreasureMapFragmentCount(0, 30);
    pd()->SetTreasureMapOpenCount(0, 2);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());

    // ---- 30 pieces: laid before anything flies, then they fly in from the bag
    TreasureMapPanel* panel = TapTheMapButton();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Laid(), 30);
    app.RunFor(0.9, Frame);
    Look("1_pieces_flying");
    app.RunFor(2.5, Frame);
    EXPECT_EQ(Step(), "Null");
    Look("2_jigsaw");

    // ---- closing flies them back into the bag; the jigsaw keeps them
    ASSERT_TRUE(Tap("btn_close"));
    ASSERT_TRUE(RunUntil([] { return TreasureMapPanel::Instance() == nullptr; }, 3));
    EXPECT_EQ(Laid(), 30);

    // ---- ten more from a won level complete it; a second after the last lands the explorer goes
    pd()->SetTreasureMapFragmentCount(0, 40);
    ASSERT_NE(SelectLevelPanel::Instance(), nullptr);
    SelectLevelPanel::Instance()->UpdateTreasureMap();
    app.RunFor(0.5, Frame);
    panel = TreasureMapPanel::Instance() ? TreasureMapPanel::Instance() : TapTheMapButton();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Record(), std::string(36, '1'));
    EXPECT_EQ(pd()->GetTreasureMapFragmentCount(0), 4);
    ASSERT_TRUE(RunUntil([&] { return Step() == "Exploring"; }, 5));
    app.RunFor(1, Frame);
    Look("3_exploring");

    // ---- the speed-up's price: one diamond plus one per full hour left
    ASSERT_TRUE(Tap("show/speedUp/btn_speedUp"));
    app.RunFor(0.4, Frame);
    EXPECT_EQ(panel->speedUpPrice, 4);
    Look("3b_speed_up");
    ASSERT_TRUE(Tap("speedUpSelect/btn_close"));
    app.RunFor(0.4, Frame);
    EXPECT_EQ(Step(), "Exploring");

    // ---- the walk lasts the table's four hours: the clock runs them, then the dig's five seconds
    ASSERT_TRUE(Tap("show/speedUp/progress/btn_tip"));  // the player is still looking
    app.AdvanceClock(Common::TreasureMapExploreSeconds(0) - 2);
    ASSERT_TRUE(RunUntil([&] { return Step() == "Excavate"; }, 3.5));
    app.RunFor(1, Frame);
    Look("4_digging");
    ASSERT_TRUE(RunUntil([&] { return Step() == "Receive"; }, 5));
    app.RunFor(1, Frame);
    Look("5_chest");

    // ---- the chest: claimed and paid in one write at the tap
    ASSERT_TRUE(Tap("show/receive/btn_receive"));
    EXPECT_EQ(Step(), "Null");
    EXPECT_EQ(pd()->GetTreasureMapOpenCount(0), 3);
    EXPECT_EQ(pd()->GetTreasureMapPath(0), -1);
    RewardPanel* reward = RewardPanel::Instance();
    ASSERT_NE(reward, nullptr) << "the chest's rewards are presented";
    EXPECT_FALSE(reward->CurShowData2().empty());
    EXPECT_EQ(reward->CurShowData2(), panel->rewardList);
    EXPECT_EQ(reward->CurTypeStr(), "treasureMap");

    // ---- the map burns away and the four pieces left over start the next one
    driver.Back();
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr; }, 2));
    ASSERT_TRUE(RunUntil([&] { return Laid() == 4; }, 4));
    app.RunFor(2, Frame);
    EXPECT_EQ(Step(), "Null");
    Look("6_next_map");
}

// The chest hands its items out one by one, each on screen before the home counters move; the
// counters move only once the player has collected them.
TEST_P(TreasureMapFromStartUp, TheChestShowsEachItemBeforeTheCountersMove) {
    pd()->SetTreasureMapStep(0, "Receive");
    pd()->SetTreasureMapOpenCount(0, 2);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
    ASSERT_NE(home, nullptr);
    auto counters = [&] {
        return TextAt(home->transform(), "TopUI/top/gold/Text") + "|" + TextAt(home->transform(), "TopUI/top/lottery/Text");
    };
    const std::string before = counters();
    ASSERT_EQ(before.find("<none>"), std::string::npos) << before;
    ASSERT_NE(TapTheMapButton(), nullptr);
    app.RunFor(1, Frame);
    ASSERT_TRUE(Tap("show/receive/btn_receive"));
    RewardPanel* reward = RewardPanel::Instance();
    ASSERT_NE(reward, nullptr);
    const std::vector<std::string> items = reward->CurShowData2();
    ASSERT_GE(items.size(), 2u);
    platform::Transform* icon = reward->transform()->Find("bg/effects/treasureMap/icon");
    ASSERT_NE(icon, nullptr);

    std::vector<std::string> seen;  // the amounts that came out of the chest, in turn
    bool looked = false;
    for (int frame = 0; frame < 60 * 15 && !reward->RewardRow()->gameObject()->activeInHierarchy(); ++frame) {
        app.Step(Frame);
        ASSERT_EQ(counters(), before) << "a counter moved while the chest still held items";
        const std::string label = TextAt(icon, "Text");
        if (icon->gameObject()->activeInHierarchy() && icon->localScale().x > 0.5f && (seen.empty() || seen.back() != label))
            seen.push_back(label);
        if (!looked && seen.size() == 2) {
            Look("7_chest_item");
            looked = true;
        }
    }
    ASSERT_TRUE(reward->RewardRow()->gameObject()->activeInHierarchy()) << "the row never showed";
    ASSERT_EQ(seen.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(seen[i], "+" + items[i].substr(items[i].find(';') + 1)) << i;
    EXPECT_EQ(counters(), before);
    app.RunFor(0.5, Frame);
    Look("8_chest_row");

    // Collected, the goods fly to the counters, which count up to what is stored.
    ASSERT_TRUE(test::CollectReward(driver, reward));
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr && !ActionsPanel::Instance(); }, 8));
    app.RunFor(1, Frame);
    EXPECT_EQ(counters(), platform::Format("{0}|{1}", pd()->CurGold(), pd()->LotteryNums()));
}

// Left alone while the explorer walks, the map sends the player on to the next level.
TEST_P(TreasureMapFromStartUp, FiveIdleSecondsStartTheHighestUnlockedLevel) {
    pd()->SetTreasureMapStep(0, "Exploring");
    pd()->SetTreasureMapPath(0, 1);
    const std::string start = Common::ToDateText(platform::DateTime::Now().AddSeconds(-60));
    pd()->SetTreasureMapExploreTime(0, start);
    pd()->SetTreasureMapTime(0, start);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    // the map's own countdown moved nothing on: the walk has hours to go
    ASSERT_EQ(Step(), "Exploring");
    ASSERT_NE(TapTheMapButton(), nullptr);
    app.RunFor(4.5, Frame);
    EXPECT_NE(TreasureMapPanel::Instance(), nullptr);
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 1));
    EXPECT_EQ(Common::SelectedLevel, pd()->CurUnlockLevel());
    ASSERT_TRUE(RunUntil([] { return TreasureMapPanel::Instance() == nullptr; }, 1));
}

// A tap anywhere on the map keeps it open: the five seconds count from the last tap.
TEST_P(TreasureMapFromStartUp, ATapOnTheMapKeepsItOpen) {
    pd()->SetTreasureMapStep(0, "Exploring");
    pd()->SetTreasureMapPath(0, 1);
    const std::string start = Common::ToDateText(platform::DateTime::Now().AddSeconds(-60));
    pd()->SetTreasureMapExploreTime(0, start);
    pd()->SetTreasureMapTime(0, start);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    TreasureMapPanel* panel = TapTheMapButton();
    ASSERT_NE(panel, nullptr);
    platform::Transform* picture = panel->Root()->Find("GoPath");
    ASSERT_NE(picture, nullptr);
    for (int tap = 0; tap < 4; ++tap) {
        app.RunFor(3.5, Frame);
        ASSERT_NE(TreasureMapPanel::Instance(), nullptr) << "closed under the player's taps, tap " << tap;
        driver.Click(picture->gameObject());
    }
    app.RunFor(4.5, Frame);
    EXPECT_NE(TreasureMapPanel::Instance(), nullptr) << "the five seconds count from the last tap";
    EXPECT_EQ(LevelPlayPanel::Instance(), nullptr);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 1)) << "left alone, it goes on";
}

INSTANTIATE_TEST_SUITE_P(Phones, TreasureMapFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
