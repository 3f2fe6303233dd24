// What the shop shows before anything is bought: each row's goods in the order Gold, Gems,
// Prop1-4 with zeros left out, the badges and rows that follow the ad-free flag, the season and
// the beginner box, the compact layout, and stage offers found by their stage, never by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"

namespace Pellora::test {
namespace {

TEST(ShopGoods, RewardListIsGoldGemsThenBoostersWithoutZeros) {
    struct Case {
        CsvRow row;
        bool withGems;
        std::vector<std::string> rewards;
    };
    const Case cases[] = {
        {{{"Gold", "5"}, {"Gems", "0"}, {"Prop1", "0"}, {"Prop2", "3"}, {"Prop3", "0"}, {"Prop4", "1"}}, true, {"0;5", "2;3", "4;1"}},
        {{{"Gold", "0"}, {"Gems", "7"}, {"Prop1", "1"}, {"Prop2", "0"}, {"Prop3", "0"}, {"Prop4", "0"}}, true, {"7;7", "1;1"}},
        {{{"Gold", "100"}, {"Gems", "7"}, {"Prop3", "2"}}, false, {"0;100", "3;2"}},  // a stage offer has no gems
        {{{"Gold", "0"}, {"Gems", "0"}, {"Prop1", "0"}, {"Prop2", "0"}, {"Prop3", "0"}, {"Prop4", "0"}}, true, {}},
        {{{"Gold", "lots"}, {"Gems", "2"}}, true, {"7;2"}},  // a cell that is no number gives nothing
    };
    platform::TestApp app;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rewards));
        EXPECT_EQ(ShopGoods::BuildRewardList(c.row, c.withGems), c.rewards);
    }
    EXPECT_TRUE(app.log().Contains("'lots' is no number"));
}

// A weighted cell draws each amount by its weight; the generator is the shared one, seeded from
// the clock at each draw, so the test moves the clock.
TEST(ShopGoods, WeightedCellsDrawByWeight) {
    platform::TestApp app;
    int fives = 0, tens = 0;
    for (int i = 0; i < 2000; ++i) {
        app.AdvanceClock(0.37);
        const int n = ShopGoods::RollAmount("5:70;10:30");
        (n == 5 ? fives : n == 10 ? tens : (ADD_FAILURE() << n, fives)) += 1;
    }
    EXPECT_NEAR(fives / 2000.0, 0.7, 0.05);
    EXPECT_EQ(fives + tens, 2000);
    EXPECT_EQ(ShopGoods::RollAmount("0"), 0);
    EXPECT_EQ(ShopGoods::RollAmount("12"), 12);
}

class ShopRows : public ShopTest {
protected:
    ShopPanel* OpenShop(std::vector<std::string> args = {}) {
        if (args.empty()) Open(PanelId::ShopPanel, false);
        else panels->OpenPanel(PanelId::ShopPanel, args, false);
        Run(0.1);
        return ShopPanel::Instance();
    }
    static std::vector<std::string> ShownRows(ShopPanel* shop) {
        std::vector<std::string> out;
        for (int i = 0; i < shop->Content()->childCount(); ++i)
            if (shop->Content()->GetChild(i)->gameObject()->activeSelf()) out.push_back(shop->Content()->GetChild(i)->gameObject()->name);
        return out;
    }
};

TEST_F(ShopRows, AnAdFreePlayerSeesNoBadgesNoRemoveAdsRowAndTheListLower) {
    for (bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        pd()->SetIsRemoveAdsPlayer(adFree);
        ShopPanel* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(Shown(shop->Row("shop6"), "ad"), !adFree) << "a pack that also removes ads";
        EXPECT_EQ(Shown(shop->Row("shop8"), "ad"), !adFree);
        EXPECT_FALSE(Shown(shop->Row("shop9"), "ad"));
        EXPECT_EQ(shop->Row("shop8")->gameObject()->activeSelf(), !adFree);
        platform::Transform* title = shop->transform()->Find("bg/title");
        EXPECT_EQ(Shown(title, "Text2"), adFree);
        EXPECT_EQ(Shown(title, "Image"), adFree);
        if (adFree) {
            EXPECT_EQ(TextAt(title, "Text2"), PreData::Instance()->GetText(10162));
            auto* view = dynamic_cast<platform::RectTransform*>(shop->transform()->Find("bg/Scroll View"));
            EXPECT_EQ(view->anchoredPosition(), (platform::Vector2{0, -224}));
        }
        platform::DestroyImmediate(shop->gameObject());
    }
}

TEST_F(ShopRows, EveryRowShowsItsTableRow) {
    sdk.store.SetPrice("com.pellora.bubble.gold1", 0.79, "EUR");  // the store's price, in the player's currency
    ShopPanel* shop = OpenShop();
    EXPECT_EQ(TextAt(shop->Row("shop2"), "s1/Text"), "6,500");
    EXPECT_EQ(TextAt(shop->Row("shop2"), "s6/Text"), "x10");
    EXPECT_EQ(TextAt(shop->Row("shop2"), "s2/Text"), "x1");
    EXPECT_FALSE(Shown(shop->Row("shop2"), "s4")) << "only the row's two boosters";
    EXPECT_EQ(TextAt(shop->Row("shop1"), "title/Text"), PreData::Instance()->GetText(20040));
    EXPECT_EQ(TextAt(shop->Row("shop9"), "btn_buy/Text"), platform::Format(PreData::Instance()->GetText(10075), "0.79 EUR"));
    EXPECT_EQ(TextAt(shop->Row("shop8"), "Text"), PreData::Instance()->GetText(20274));
}

// The pass is on sale only while a season runs and it is not bought; from day 16 on 0 days are left.
TEST_F(ShopRows, TheSeasonPassRowFollowsTheSeason) {
    struct Case {
        int seasonDay;  // 0: no season
        bool paid;
        bool shown;
        int daysLeft;
    };
    for (Case c : {Case{0, false, false, 0}, Case{1, false, true, 15}, Case{20, false, true, 0}, Case{3, true, false, 0}}) {
        SCOPED_TRACE(c.seasonDay);
        pd()->SetSeasonTime(c.seasonDay == 0 ? "-1" : Common::ToDateText(platform::DateTime::Now().AddDays(1 - c.seasonDay)));
        pd()->SetIsPaySeason(c.paid);
        ShopPanel* shop = OpenShop();
        EXPECT_EQ(shop->Row("shop0")->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextAt(shop->Row("shop0"), "time/Text"), platform::Format(PreData::Instance()->GetText(20069), c.daysLeft));
        }
        platform::DestroyImmediate(shop->gameObject());
    }
}

// The compact layout shows its sections by row name: "shop4" stands in for "shop1" once the
// beginner box is bought.
TEST_F(ShopRows, TheCompactLayoutSwapsTheBeginnerBoxForItsSuccessor) {
    TuningOverride tuning([](Tuning& t) { t.CompactShopSections = "1=2=3=4"; });
    ShopPanel* shop = OpenShop({"small"});
    EXPECT_EQ(ShownRows(shop), (std::vector<std::string>{"shop1", "shop2", "shop3"}));
    EXPECT_TRUE(Shown(shop->transform(), "bg/btn_more"));
    shop->BtnBuy(shop->Row("shop1")->Find("btn_buy"));
    Run(0.3);
    EXPECT_EQ(pd()->BeginnerBox(), 1);
    EXPECT_FALSE(shop->Row("shop1")->gameObject()->activeSelf());
    EXPECT_TRUE(shop->Row("shop4")->gameObject()->activeSelf());
    platform::DestroyImmediate(shop->gameObject());
    EXPECT_EQ(ShownRows(OpenShop({"small"})), (std::vector<std::string>{"shop2", "shop3", "shop4"}));
}

// Two open offers stand at positions 2 and 3, the later one first; buying the second listed
// takes it out of both stored lists, and the compact layout shows the older offer in place of row 3.
TEST_F(ShopRows, StageOffersAreFoundByTheirStage) {
    const std::string t0 = Common::NowText();
    pd()->SetStageReward("50;100");
    pd()->SetStageRewardTime(t0 + ";" + t0);
    ShopPanel* shop = OpenShop();
    EXPECT_EQ(shop->Content()->GetChild(2)->gameObject()->name, "activity_StageReward100");
    EXPECT_EQ(shop->Content()->GetChild(3)->gameObject()->name, "activity_StageReward50");
    EXPECT_EQ(shop->Row("shop3")->GetSiblingIndex(), 5) << "the rows keep their names when offers come in";
    EXPECT_EQ(TextAt(shop->Row("activity_StageReward100"), "title/Text"), platform::Format(PreData::Instance()->GetText(20213), "100"));

    shop->BtnBuy(shop->Row("activity_StageReward100")->Find("btn_buy"));
    Run(0.3);
    EXPECT_EQ(pd()->StageReward(), "50");
    EXPECT_EQ(pd()->StageRewardTime(), t0);
    EXPECT_FALSE(shop->Row("activity_StageReward100")->gameObject()->activeSelf());
    EXPECT_EQ(shop->stageIds, (std::vector<std::string>{"50"}));
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_EQ(RewardRequests()[0].rewards, ShopGoods::BuildRewardList((*PreData::Instance()->Activity())[4], false));
    platform::DestroyImmediate(shop->gameObject());

    pd()->SetStageReward("50;100");
    pd()->SetStageRewardTime(t0 + ";" + t0);
    TuningOverride tuning([](Tuning& t) { t.CompactShopSections = "1=2=3=4"; });
    shop = OpenShop({"small"});
    EXPECT_EQ(ShownRows(shop), (std::vector<std::string>{"shop1", "activity_StageReward50", "shop2"}));
    EXPECT_FALSE(app.log().Contains("compact layout names"));
}

// An offer that runs out while the shop is open leaves it at once.
TEST_F(ShopRows, AnOfferThatRunsOutLeavesTheOpenShop) {
    const std::string t0 = Common::NowText();
    pd()->SetStageReward("50;100");
    pd()->SetStageRewardTime(t0 + ";" + t0);
    ShopPanel* shop = OpenShop();
    shop->UpdateStageRewardShow("over", 0);
    Run(0.1);
    EXPECT_EQ(shop->Row("activity_StageReward50"), nullptr);
    EXPECT_EQ(shop->stageIds, (std::vector<std::string>{"100"}));
}

}  // namespace
}  // namespace Pellora::test
