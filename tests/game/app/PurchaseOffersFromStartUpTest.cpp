// The purchase offers reached from a fresh start as a player reaches them: the map's starter
// button and its stage-offer button open the real offers, a hard level's start dialog the help
// pack, the rocket slot with no rocket left the rocket pack and the map's rocket button the streak
// panel; drawn on a plain phone in English and on a notched phone in Russian.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/map/RocketInfoPanel.h"
#include "game/shop/BuyLightningPanel.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/FestivalPanel.h"
#include "game/shop/RemoveAdsPanel.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/SpecialHelpPanel.h"
#include "game/shop/StageRewardPanel.h"
#include "game/shop/StarterBundlePanel.h"
#include "game/shop/StorePurchase.h"
#include "platform/app/TestApp.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using test::Phone;

class PurchaseOffersFromStartUp : public test::PhoneStartUp {
protected:
    PurchaseOffersFromStartUp() {
        StorePurchase::ResetForTests();
        PlayerDataManager* data = pd();
        data->SetCurUnlockLevel(51);
        data->SetCurSelectLevel(51);
        data->SetIsStarterBundlePanelShow(true);  // shown once at a level start: the map keeps its button
        data->SetStageReward("50");
        data->SetStageRewardTime(Common::NowText());
    }
    ~PurchaseOffersFromStartUp() override {
        StorePurchase::ResetForTests();
    }

    platform::Transform* MapButton(const std::string& name) {
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        return map ? map->transform()->Find("Content/UI1/u2/right/" + name) : nullptr;
    }
    void Look(const char* step, platform::Transform* panel) { PhoneStartUp::Look(std::string("offer_") + step, panel); }

};

TEST_P(PurchaseOffersFromStartUp, TheMapsOfferButtonsOpenTheOffersAndABoughtStageOfferGoes) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    PreData* pre = PreData::Instance();

    // ---- the starter bundle, looked at and closed
    ASSERT_NO_FATAL_FAILURE(Tap(MapButton("btn_StarterBundle")));
    ASSERT_TRUE(RunUntil([] { return StarterBundlePanel::Instance() != nullptr; }, 1));
    app.RunFor(0.6, Frame);
    platform::Transform* starter = StarterBundlePanel::Instance()->transform();
    EXPECT_EQ(TextAt(starter, "bg/title/Text"), pre->GetText(20040));
    EXPECT_EQ(TextAt(starter, "bg/Text"), pre->GetText(20214));
    Look("starter", starter);
    ASSERT_NO_FATAL_FAILURE(Tap(starter->Find("bg/btn_close")));
    ASSERT_TRUE(RunUntil([] { return StarterBundlePanel::Instance() == nullptr; }, 1));
    EXPECT_EQ(pd()->StarterCloseCount(), 1);
    app.RunFor(0.5, Frame);

    // ---- the stage offer: its own countdown, bought once
    ASSERT_NO_FATAL_FAILURE(Tap(MapButton("btn_StageReward")));
    ASSERT_TRUE(RunUntil([] { return StageRewardPanel::Instance() != nullptr; }, 1));
    app.RunFor(0.6, Frame);
    StageRewardPanel* stage = StageRewardPanel::Instance();
    EXPECT_EQ(stage->StageId(), 50);
    platform::Transform* root = stage->transform();
    EXPECT_EQ(TextAt(root, "bg/Text").substr(0, 4), "02:5");
    EXPECT_EQ(TextAt(root, "bg/title/Text"), platform::Format(pre->GetText(20213), 50));
    Look("stage", root);
    const int gold = pd()->CurGold();
    ASSERT_NO_FATAL_FAILURE(Tap(root->Find("bg/btn_buy")));
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() != nullptr; }, 2));
    EXPECT_EQ(RewardPanel::Instance()->CurShowData2(), stage ? stage->RewardLists()[4] : std::vector<std::string>{});
    const CsvRow& row = (*pre->Activity())[4];
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + ShopGoods::Amount(row, "Gold")) << "stored before anything flies";
    EXPECT_EQ(pd()->StageReward(), "");
    EXPECT_FALSE(MapButton("btn_StageReward")->gameObject()->activeSelf()) << "the bought offer leaves the map";
    app.RunFor(3, Frame);
    Look("stage_bought", nullptr);  // the reward panel's own layout is its tests' business
}

// The start dialog of a hard level offers the help pack once; closing it goes on to the level.
TEST_P(PurchaseOffersFromStartUp, AHardLevelsStartDialogOffersTheHelpPackAndCloseGoesOnToTheLevel) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    SelectLevelPanel::Instance()->StartGame(15);  // the level's node on the map
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_NO_FATAL_FAILURE(Tap(LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")));
    ASSERT_TRUE(RunUntil([] { return SpecialHelpPanel::Instance() != nullptr; }, 1));
    app.RunFor(0.6, Frame);
    platform::Transform* help = SpecialHelpPanel::Instance()->transform();
    EXPECT_EQ(TextAt(help, "bg/title/Text"), PreData::Instance()->GetText(20211));
    Look("help", help);
    ASSERT_NO_FATAL_FAILURE(Tap(help->Find("bg/btn_close")));
    EXPECT_TRUE(RunUntil([] { return platform::SceneManager::GetActiveScene()->name() == "GameScreen"; }, 5));
    EXPECT_EQ(pd()->Hard_levelCloseCount(), 1);
}

// No rocket left: the start dialog's slot offers the pack. Short of gold the compact shop opens
// and nothing is taken; gold equal to the price buys it, leaves 0 and brings the dialog back with
// the rocket on.
TEST_P(PurchaseOffersFromStartUp, TheRocketPackIsBoughtForGoldFromTheStartDialog) {
    pd()->SetBoosterCount(PropType::Booster_Rocket, 0);
    pd()->SetIsSelect_Rocket(false);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    pd()->SetCurGold(Tuning::Get().LightningPackPrice - 1);  // the price is read at start-up
    SelectLevelPanel::Instance()->StartGame(51);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_NO_FATAL_FAILURE(Tap(LevelPlayPanel::Instance()->transform()->Find("bg/shandian1")));
    ASSERT_TRUE(RunUntil([] { return BuyLightningPanel::Instance() != nullptr; }, 1));
    app.RunFor(0.6, Frame);
    platform::Transform* offer = BuyLightningPanel::Instance()->transform();
    EXPECT_EQ(TextAt(offer, "bg/icon/Text"), platform::Format("x{0}", Tuning::Get().LightningPackCount));
    EXPECT_EQ(TextAt(offer, "bg/btn_buy/Text2"), std::to_string(Tuning::Get().LightningPackPrice));
    Look("rocket_pack", offer);

    ASSERT_NO_FATAL_FAILURE(Tap(offer->Find("bg/btn_buy")));
    app.RunFor(0.5, Frame);
    ASSERT_NE(ShopPanel::Instance(), nullptr) << "short of gold: the compact shop";
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), Tuning::Get().LightningPackPrice - 1);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Rocket), 0);
    driver.Back();  // the player leaves the shop
    app.RunFor(0.5, Frame);

    pd()->SetCurGold(Tuning::Get().LightningPackPrice);
    ASSERT_NE(BuyLightningPanel::Instance(), nullptr) << "the offer waited under the shop";
    ASSERT_NO_FATAL_FAILURE(Tap(offer->Find("bg/btn_buy")));
    EXPECT_EQ(platform::Prefs::GetInt("curGold", -1), 0) << "stored on the tap, before anything moves";
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Rocket), Tuning::Get().LightningPackCount);
    EXPECT_TRUE(pd()->IsSelect_Rocket());
    int reports = 0;
    for (const platform::SdkCall* call : sdk.calls.Find("EventAnalytics", "Track", "get_booster")) {
        std::string booster, source, change;
        for (const auto& [key, value] : call->props) {
            if (key == "booster_name") booster = value.ToText();
            if (key == "source") source = value.ToText();
            if (key == "change_num") change = value.ToText();
        }
        if (booster == "Booster_Rocket" && source.find("BuyLightningPanel") != std::string::npos) {
            ++reports;
            EXPECT_EQ(change, std::to_string(Tuning::Get().LightningPackCount));
        }
    }
    EXPECT_EQ(reports, 1) << "the rockets bought are reported once";
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 1)) << "the start dialog comes back";
    EXPECT_EQ(BaseUIPanel::Instance()->IsPanelOpen(PanelId::LevelPlayPanel2), true) << "in its own layout";
}

// The streak panel from the map's rocket button: ContinuityPass counted up to 5; without network
// the offline notice and no streak.
TEST_P(PurchaseOffersFromStartUp, TheRocketButtonShowsTheStreakUpToFive) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    struct Case { int streak; bool online; float fill; const char* label; };
    const Case cases[] = {{0, true, 0, "x0"}, {3, true, 0.6f, "x3"}, {5, true, 1, "x5"}, {7, true, 1, "x5"}, {7, false, 0, "x0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.streak << (c.online ? " online" : " offline"));
        pd()->SetContinuityPass(c.streak);
        Common::IsNetworkOn = c.online;
        ASSERT_NO_FATAL_FAILURE(Tap(MapButton("btn_shandian")));
        ASSERT_TRUE(RunUntil([] { return RocketInfoPanel::Instance() != nullptr; }, 1));
        app.RunFor(0.6, Frame);
        platform::Transform* info = RocketInfoPanel::Instance()->transform();
        EXPECT_FLOAT_EQ(info->Find("bg/jindus/jindu")->gameObject()->GetComponent<platform::Image>()->fillAmount(), c.fill);
        EXPECT_EQ(TextAt(info, "bg/show/Text"), c.label);
        EXPECT_EQ(info->Find("bg/offlines")->gameObject()->activeSelf(), !c.online);
        if (c.streak == 3 || !c.online) Look(c.online ? "rocket_streak" : "rocket_offline", info);
        ASSERT_NO_FATAL_FAILURE(Tap(info->Find("bg/btn_ok")));
        ASSERT_TRUE(RunUntil([] { return RocketInfoPanel::Instance() == nullptr; }, 1));
        app.RunFor(0.3, Frame);
    }
}

// After enough full-screen advertisements a level start offers the removal of ads; ticked and
// bought, the offer is stored as never again and the player is ad-free.
TEST_P(PurchaseOffersFromStartUp, ALevelStartOffersTheRemovalOfAds) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    pd()->SetHard2LevelHelpShown(51, 1);
    pd()->SetIsRemoveAdsPlayer(false);
    Common::AdShowCount = Common::AdShowLimit;
    SelectLevelPanel::Instance()->StartGame(51);
    ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5));
    app.RunFor(0.5, Frame);
    ASSERT_NO_FATAL_FAILURE(Tap(LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")));
    ASSERT_TRUE(RunUntil([] { return RemoveAdsPanel::Instance() != nullptr; }, 10)) << "the level start offers it";
    app.RunFor(0.6, Frame);
    platform::Transform* offer = RemoveAdsPanel::Instance()->transform();
    EXPECT_EQ(TextAt(offer, "bg/title/Text"), PreData::Instance()->GetText(10191));
    Look("remove_ads", offer);
    ASSERT_NO_FATAL_FAILURE(Tap(offer->Find("bg/tip0/Toggle_tip")));
    ASSERT_NO_FATAL_FAILURE(Tap(offer->Find("bg/btn_buy")));
    ASSERT_TRUE(RunUntil([] { return RemoveAdsPanel::Instance() == nullptr; }, 2));
    EXPECT_EQ(platform::Prefs::GetInt("IsRemoveAdsPlayer", 0), 1);
    EXPECT_EQ(platform::Prefs::GetInt("noShowTip_RemoveAds", 0), 1);
    EXPECT_EQ(Common::AdShowCount, 0);
    EXPECT_GE(Common::AdShowLimit, 3);
    EXPECT_LE(Common::AdShowLimit, 5);
}

// On 31 Dec the map greets with the New Year pack once, then keeps its festival button, which
// opens the pack again.
TEST_P(PurchaseOffersFromStartUp, TheFestivalButtonOpensTheNewYearPack) {
    app.AdvanceClock(350.0 * 86400 + 7200);  // 31 Dec 2026
    pd()->SetFestivalType("00000000000000000000");
    pd()->SetFestivalIsOpen("11111111111111111111");
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 30));
    bool greeted = false;
    for (int i = 0; i < 12; ++i) {
        app.RunFor(1, Frame);
        if (FestivalPanel* festival = FestivalPanel::Instance()) greeted = greeted || festival->IsAutoShow();
        if (BaseUIPanel::Instance()->OpenPanels().empty()) break;
        driver.Back();
    }
    EXPECT_TRUE(greeted) << "the pack greets once by itself";
    EXPECT_EQ(pd()->FestivalType()[1], '1');
    SelectLevelPanel* map = SelectLevelPanel::Instance();
    ASSERT_EQ(map->FestivalBtns.size(), 1u) << "one running festival, one button";
    ASSERT_NO_FATAL_FAILURE(Tap(map->FestivalBtns[0]->transform()));
    ASSERT_TRUE(RunUntil([] { return FestivalPanel::Instance() != nullptr; }, 1));
    app.RunFor(0.6, Frame);
    FestivalPanel* panel = FestivalPanel::Instance();
    EXPECT_EQ(panel->Kind(), FestivalKind::NewYear);
    EXPECT_FALSE(panel->IsAutoShow());
    EXPECT_EQ(TextAt(panel->transform(), "bg/base/title/Text"), PreData::Instance()->GetText(20272));
    Look("festival", panel->transform());
}

INSTANTIATE_TEST_SUITE_P(Phones, PurchaseOffersFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
