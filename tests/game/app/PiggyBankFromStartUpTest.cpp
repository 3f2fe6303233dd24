// The piggy bank reached as a player reaches it: a free-edition player whose won levels have
// put coins in the pig starts the game, taps the map's piggy button, breaks the pig with
// diamonds, and the coins fly to the home screen's gold counter, which ends on the stored gold:
// exactly the pig's coins more. The bank (filling, full, breaking) and the gold panels are drawn
// on a plain phone in English and a notched one in Russian; the PNGs go to
// $PELLORA_SCREENSHOT_DIR, else the test's temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameRegistration.h"
#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/map/LevelPlayPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/Objects.h"
#include "tests/game/ingame/LevelBot.h"
#include "game/rewards/ActionsPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/shop/GoldAdPanels.h"
#include "game/shop/PiggyBankPanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

class PiggyBankFromStartUp : public test::PhoneStartUp {
protected:
    PiggyBankFromStartUp()
        : PhoneStartUp({.beforeRegister = [] {
              // A player of a free country (diamond breaks, the gift gold), as the start-up reads it.
              platform::Prefs::SetString("userGroup", "a");
              platform::Prefs::SetInt("isFree", 1);
          }}) {
        PlayerDataManager* data = pd();
        data->SetCurUnlockLevel(20);
        data->SetCurSelectLevel(20);
        data->SetCurGold(500);
    }

    PiggyBankPanel* TapThePiggyButton() {
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        platform::Transform* button = map ? map->transform()->Find("Content/UI1/u2/right/btn_piggyBank") : nullptr;
        EXPECT_TRUE(button && button->gameObject()->activeInHierarchy()) << "the map shows its piggy button";
        if (!button) return nullptr;
        driver.Click(button->gameObject());
        RunUntil([] { return PiggyBankPanel::Instance() != nullptr; }, 1);
        app.RunFor(0.6, Frame);
        return PiggyBankPanel::Instance();
    }
    void Look(const std::string& step, platform::Transform* panel) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    ("piggy_" + step + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
        if (panel)
            for (const std::string& bad : test::TextsThatDoNotFit(panel)) ADD_FAILURE() << step << ": " << bad;
    }
};

TEST_P(PiggyBankFromStartUp, TheMapsPiggyButtonOpensTheBankAndADiamondBreakPaysItsCoins) {
    pd()->SetLotteryNums(200);
    pd()->SetPiggyBank(Tuning::Get().PiggyBankCapacity > 0 ? 0.3f * Tuning::Get().PiggyBankCapacity : 30);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_TRUE(Edition::Get().IsFree);

    // ---- filling: below half it only shows how far there is to go
    const float capacity = Tuning::Get().PiggyBankCapacity;
    pd()->SetPiggyBank(0.3f * capacity);
    PiggyBankPanel* panel = TapThePiggyButton();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver.Find("UICanvas/PiggyBankPanel/bg/buyPanel/btns/btn_buy2") &&
                 driver.Find("UICanvas/PiggyBankPanel/bg/buyPanel/btns/btn_buy2")->activeInHierarchy());
    Look("1_filling", panel->transform());
    panel->CloseWithClick();
    ASSERT_TRUE(RunUntil([] { return PiggyBankPanel::Instance() == nullptr; }, 2));

    // ---- full: the coins the won levels put in, broken with diamonds
    pd()->SetPiggyBank(capacity);
    panel = TapThePiggyButton();
    ASSERT_NE(panel, nullptr);
    Look("2_full", panel->transform());
    const int coins = static_cast<int>(capacity), gold = pd()->CurGold(), gems = pd()->LotteryNums();
    ASSERT_TRUE(driver.Click(panel->transform()->Find("bg/buyPanel/btns/btn_buy1")->gameObject()));
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + coins) << "stored at the tap, before the pig drops";
    EXPECT_EQ(platform::Prefs::GetInt("lotteryNums", 0), gems - Tuning::Get().PiggyBankDiamondPrice);
    EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("piggyBank", -1), 0);
    // The home counter counts the diamonds off in half a second.
    platform::GameObject* diamonds = driver.Find("UICanvas/NewSelectLevelPanel/TopUI/top/lottery/Text");
    ASSERT_NE(diamonds, nullptr);
    app.RunFor(0.25, Frame);
    const int midway = platform::ParseIntOr(diamonds->GetComponent<platform::Text>()->text(), -1);
    EXPECT_LT(midway, gems);
    EXPECT_GT(midway, gems - Tuning::Get().PiggyBankDiamondPrice);
    app.RunFor(0.3, Frame);
    EXPECT_EQ(diamonds->GetComponent<platform::Text>()->text(), platform::Format("{0}", gems - Tuning::Get().PiggyBankDiamondPrice));
    app.RunFor(0.65, Frame);
    Look("3_breaking", panel->transform());
    ASSERT_TRUE(RunUntil([] { return ActionsPanel::Instance() != nullptr; }, 3)) << "the coins fly";
    app.RunFor(0.3, Frame);
    Look("4_broken", nullptr);
    ASSERT_TRUE(RunUntil([] { return ActionsPanel::Instance() == nullptr && PiggyBankPanel::Instance() == nullptr; }, 8));
    app.RunFor(1, Frame);
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + coins) << "exactly the pig's coins, once";
    platform::GameObject* counter = driver.Find("UICanvas/NewSelectLevelPanel/TopUI/top/gold/Text");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<platform::Text>()->text(), platform::Format("{0}", gold + coins));
}

// The won level's piles drop into the pig; the map's piggy button then shows them.
TEST_P(PiggyBankFromStartUp, AWonLevelsCoinsAreInThePigTheMapOpens) {
    if (GetParam().language != std::string("EN")) GTEST_SKIP() << "one phone plays the level";
    pd()->SetCurUnlockLevel(14);
    pd()->SetCurSelectLevel(14);
    pd()->SetPiggyBank(0);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    SelectLevelPanel::Instance()->StartGame(14);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(driver.Click(LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")->gameObject()));
    ASSERT_TRUE(RunUntil([] { return GameLogic::Instance() && GameLogic::Instance()->GameStarted; }, 20));
    const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 400);
    ASSERT_TRUE(played.won) << played.blockedBy;
    ASSERT_TRUE(RunUntil([] { return ResultPanel::Instance() && ResultPanel::Instance()->StarsDone(); }, 10));
    app.RunFor(3, Frame);
    const float inPig = pd()->PiggyBank();
    EXPECT_GT(inPig, 0) << "the won level's piles landed in the pig";
    ASSERT_TRUE(driver.Click("UICanvas/ResultPanel/bg/Win/btn_close"));
    ASSERT_TRUE(RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 20));
    // the map greets after a win (and offers the next level): sent away
    for (int i = 0; i < 15; ++i) {
        app.RunFor(1, Frame);
        if (BaseUIPanel::Instance()->OpenPanels().empty()) break;
        driver.Back();
    }
    ASSERT_TRUE(BaseUIPanel::Instance()->OpenPanels().empty()) << EnumName(BaseUIPanel::Instance()->OpenPanels().front().first);
    PiggyBankPanel* panel = TapThePiggyButton();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(platform::Format("{0}", inPig),
              driver.Find("UICanvas/PiggyBankPanel/bg/buyPanel/progress/showGold/Text")->GetComponent<platform::Text>()->text());
}

// The first hammer break on the second button counts once and reports no booster; a later
// hammer break reports the hammer it spends.
TEST_P(PiggyBankFromStartUp, OnlyTheLaterHammerBreaksReportTheHammer) {
    pd()->SetBoosterCount(PropType::Hammer, 2);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pd()->SetPiggyBank(Tuning::Get().PiggyBankCapacity);
        PiggyBankPanel* panel = TapThePiggyButton();
        ASSERT_NE(panel, nullptr);
        const int reports = sdk.calls.Count("AppAnalytics", "LogEvent", "use_booster");
        ASSERT_TRUE(driver.Click(panel->transform()->Find("bg/buyPanel/btns/btn_buy2")->gameObject()));
        EXPECT_EQ(pd()->PiggyBankGetNums_Ad(), 1);
        EXPECT_EQ(pd()->GetBoosterCount(PropType::Hammer), 1 - round);
        EXPECT_EQ(sdk.calls.Count("AppAnalytics", "LogEvent", "use_booster"), reports + round);
        ASSERT_TRUE(RunUntil([] { return ActionsPanel::Instance() == nullptr && PiggyBankPanel::Instance() == nullptr; }, 10));
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
}

// The map's gold button opens the free gold for a regular player and the daily ad gold for one
// of the Ad segment; the gift gold (free edition, opened when gold runs short) is drawn too.
TEST_P(PiggyBankFromStartUp, TheMapsGoldButtonOpensTheGoldPanels) {
    pd()->SetIsFree(false);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_FALSE(Edition::Get().IsFree);
    SelectLevelPanel* map = SelectLevelPanel::Instance();
    auto tapGold = [&] {
        platform::Transform* button = map->transform()->Find("Content/UI1/u2/left/btn_adGetGold");
        ASSERT_TRUE(button && button->gameObject()->activeInHierarchy()) << "the map shows its gold button";
        driver.Click(button->gameObject());
    };
    for (PlayerSegment segment : {PlayerSegment::Pay, PlayerSegment::Ad}) {
        Edition::SetSegment(segment);
        map->UpdateFreeGold();
        ASSERT_NO_FATAL_FAILURE(tapGold());
        // the daily panel's free gift opens the reward panel over it at 0.3 s
        app.RunFor(0.25, Frame);
        const PanelId expected = segment == PlayerSegment::Ad ? PanelId::FreeGold2Panel : PanelId::FreeGoldPanel;
        ASSERT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(expected));
        platform::Transform* root = expected == PanelId::FreeGoldPanel ? FreeGoldPanel::Instance()->transform()
                                                                        : driver.Find("UICanvas/FreeGold2Panel")->transform();
        Look(std::string("gold_") + root->gameObject()->name, root);
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
}

// The free gold's cooldown ends while its panel is open: the map counts it down first (its frame
// comes before the panel's), and the open panel leaves its countdown for the ad button.
TEST_P(PiggyBankFromStartUp, AnOpenFreeGoldPanelShowsItsAdAgainWhenTheMapsCountdownEnds) {
    pd()->SetIsFree(false);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    Edition::SetSegment(PlayerSegment::Pay);
    Common::IsNetworkOn = true;
    pd()->SetFreeGoldCount(1);
    pd()->SetFreeGoldStartCountTime(Common::ToDateText(platform::DateTime::Now().AddSeconds(5 - Tuning::Get().FreeGoldCooldownSeconds)));
    SelectLevelPanel* map = SelectLevelPanel::Instance();
    map->UpdateFreeGold();
    platform::Transform* button = map->transform()->Find("Content/UI1/u2/left/btn_adGetGold");
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
    driver.Click(button->gameObject());
    ASSERT_TRUE(RunUntil([] { return FreeGoldPanel::Instance() != nullptr; }, 1));
    app.RunFor(0.6, Frame);
    platform::Transform* panel = FreeGoldPanel::Instance()->transform();
    auto shown = [&](const char* path) { return panel->Find(path)->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown("bg/Text_time"));
    EXPECT_FALSE(shown("bg/btn_ad"));
    app.AdvanceClock(10);
    app.RunFor(0.2, Frame);
    EXPECT_EQ(pd()->FreeGoldStartCountTime(), "-1");
    EXPECT_TRUE(shown("bg/btn_ad")) << "the ad button is back";
    EXPECT_FALSE(shown("bg/Text_time"));
}

// The gift gold as a free-edition player meets it: short of gold for a booster in a level.
TEST_P(PiggyBankFromStartUp, ShortOfGoldForABoosterOpensTheGiftGold) {
    pd()->SetCurUnlockLevel(14);
    pd()->SetCurSelectLevel(14);
    pd()->SetCurGold(0);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_TRUE(Edition::Get().IsFree);
    SelectLevelPanel::Instance()->StartGame(14);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(driver.Click(LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")->gameObject()));
    auto* launcher = static_cast<PlayerBubbles*>(nullptr);
    ASSERT_TRUE(RunUntil([&] { return (launcher = platform::FindObjectOfType<PlayerBubbles>()) && launcher->CanSwapBubbles(); }, 20));
    app.RunFor(4, Frame);  // the start tip goes
    pd()->SetBoosterCount(PropType::Booster_Light, 0);
    pd()->SetCurGold(0);
    ASSERT_NE(InGameBoosterButton::Find(PropType::Booster_Light), nullptr);
    InGameBoosterButton::Find(PropType::Booster_Light)->Button_Pressed(false);
    ASSERT_TRUE(RunUntil([] { return BuyPropPanel::Instance() != nullptr; }, 3));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(driver.Click(BuyPropPanel::Instance()->transform()->Find("bg/btn_buy")->gameObject()));
    ASSERT_TRUE(RunUntil([] { return GiveGoldPanel::Instance() != nullptr; }, 2)) << "the gift gold opens";
    app.RunFor(0.6, Frame);
    Look("gold_GiveGoldPanel", GiveGoldPanel::Instance()->transform());
}

INSTANTIATE_TEST_SUITE_P(Phones, PiggyBankFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
