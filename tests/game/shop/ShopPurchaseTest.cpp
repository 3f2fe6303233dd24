// A real-money row of the shop is paid for only through the store: its goods, flags and reward
// panel come in the store's confirmation and only then, once; a failure, a cancel or a
// confirmation of another product stores nothing and tells the player; a second tap while the
// store is asked does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/framework/InfoShowPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/shop/ShopPanel.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"

namespace Pellora::test {
namespace {

enum class Answer { Confirmed, Failed, Cancelled, SecondTapWhilePending };

class ShopPurchase : public ShopTest {
protected:
    ShopPurchase() { pd()->SetSeasonTime(Common::NowText()); }  // a season runs: its pass is on sale
    ShopPanel* OpenShop() {
        Open(PanelId::ShopPanel, false);
        Run(0.1);
        return ShopPanel::Instance();
    }
    void Tap(ShopPanel* shop, const std::string& row) {
        platform::Transform* button = shop->Row(row) ? shop->Row(row)->Find("btn_buy") : nullptr;
        ASSERT_NE(button, nullptr) << row;
        button->gameObject()->GetComponent<platform::Button>()->Press();
    }
    std::string ProductOf(int row) { return (*PreData::Instance()->Shop())[static_cast<size_t>(row)].at("ShopName"); }
    std::string Notice() {
        InfoShowPanel* info = InfoShowPanel::Instance();
        return info && info->CurrentText() ? info->CurrentText()->text() : "";
    }
};

TEST_F(ShopPurchase, GoodsAndFlagsOnlyInTheStoresConfirmationAndOnce) {
    struct Row {
        const char* name;
        int table;
        std::vector<std::string> rewards;  // what the reward panel presents and credits
        const char* flag;                  // the stored flag the row sets, or null
    };
    const Row rows[] = {
        {"shop9", 9, {"0;1000"}, nullptr},
        {"shop2", 2, {"0;6500", "7;10", "1;1", "2;1"}, nullptr},
        {"shop8", 8, {}, "IsRemoveAdsPlayer"},
        {"shop0", 0, {}, "isPaySeason"},
    };
    for (const Row& row : rows) {
        for (Answer answer : {Answer::Confirmed, Answer::Failed, Answer::Cancelled, Answer::SecondTapWhilePending}) {
            SCOPED_TRACE(std::string(row.name) + " answer " + std::to_string(static_cast<int>(answer)));
            panels->CloseAllPanel();
            Run(3);  // a notice closes itself
            pd()->SetIsRemoveAdsPlayer(false);
            pd()->SetIsPaySeason(false);
            sdk.calls.Clear();
            RewardRequests().clear();
            const int gold = pd()->CurGold(), gems = pd()->LotteryNums(), light = pd()->GetBoosterCount(PropType::Booster_Light);
            const std::string product = ProductOf(row.table);
            if (answer == Answer::Failed) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Fail, platform::PurchaseFailure::PaymentDeclined);
            if (answer == Answer::Cancelled) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Fail, platform::PurchaseFailure::UserCancelled);
            if (answer == Answer::SecondTapWhilePending) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Pending);
            ShopPanel* shop = OpenShop();
            ASSERT_NE(shop, nullptr);
            Tap(shop, row.name);
            EXPECT_TRUE(RewardRequests().empty()) << "nothing before the store answers";
            Run(0.2);
            if (answer == Answer::SecondTapWhilePending) {
                Tap(shop, row.name);
                Tap(shop, "shop9");
                Run(0.2);
                EXPECT_TRUE(RewardRequests().empty());
                if (row.flag) EXPECT_EQ(platform::Prefs::GetInt(row.flag, 0), 0);
                sdk.store.FinishPending(product, true);
                Run(0.2);
            }
            EXPECT_EQ(sdk.calls.Count("Store", "Purchase"), 1) << sdk.calls.Describe();
            EXPECT_EQ(sdk.calls.Count("Store", "Purchase", product), 1);
            const bool bought = answer == Answer::Confirmed || answer == Answer::SecondTapWhilePending;
            const auto& requests = RewardRequests();
            if (bought && !row.rewards.empty()) {
                ASSERT_EQ(requests.size(), 1u);
                EXPECT_EQ(requests[0].rewards, row.rewards);
                EXPECT_EQ(requests[0].source, "shop");
                EXPECT_EQ(requests[0].payment, "Money");
                EXPECT_TRUE(requests[0].isPropNumsAdd) << "the reward panel credits the boosters too";
            } else {
                EXPECT_TRUE(requests.empty());
            }
            // The keys as a restarted game would read them: the goods once, or nothing.
            int addGold = 0, addGems = 0, addLight = 0, addOther = 0;
            for (const std::string& item : row.rewards) {
                const int kind = std::stoi(item), amount = std::stoi(item.substr(item.find(';') + 1));
                (kind == 0 ? addGold : kind == 7 ? addGems : kind == 1 ? addLight : addOther) += bought ? amount : 0;
            }
            EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + addGold);
            EXPECT_EQ(platform::Prefs::GetInt("lotteryNums", 0), gems + addGems);
            EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light), light + addLight);
            if (row.flag) EXPECT_EQ(platform::Prefs::GetInt(row.flag, 0), bought ? 1 : 0);
            if (answer == Answer::Failed) EXPECT_EQ(Notice(), PreData::Instance()->GetText(30400));
            if (answer == Answer::Cancelled) EXPECT_EQ(Notice(), PreData::Instance()->GetText(30401));
            if (bought) EXPECT_EQ(InfoShowPanel::Instance(), nullptr);
            EXPECT_FALSE(StorePurchase::IsPending());
        }
    }
}

// A store that confirms another product than the one asked grants nothing: neither product's
// goods nor flags are stored, the player is told the purchase failed and the mix-up is logged.
TEST_F(ShopPurchase, AConfirmationOfAnotherProductGrantsNothing) {
    struct Case { const char* row; int table, confirmedTable; const char* flag; };
    for (Case c : {Case{"shop9", 9, 2, nullptr}, Case{"shop8", 8, 9, "IsRemoveAdsPlayer"}}) {
        SCOPED_TRACE(c.row);
        panels->CloseAllPanel();
        Run(3);  // a notice closes itself
        RewardRequests().clear();
        const int gold = pd()->CurGold(), gems = pd()->LotteryNums();
        const std::string asked = ProductOf(c.table), confirmed = ProductOf(c.confirmedTable);
        sdk.store.QueueConfirmationOf(asked, confirmed);
        ShopPanel* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        Tap(shop, c.row);
        Run(0.2);
        EXPECT_EQ(sdk.calls.Count("Store", "Purchase", asked), 1);
        EXPECT_TRUE(RewardRequests().empty());
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold);
        EXPECT_EQ(platform::Prefs::GetInt("lotteryNums", 0), gems);
        if (c.flag) {
            EXPECT_EQ(platform::Prefs::GetInt(c.flag, 0), 0);
        }
        EXPECT_EQ(Notice(), PreData::Instance()->GetText(30400));
        EXPECT_TRUE(app.log().Contains("the store confirmed " + confirmed + " for a purchase of " + asked + "; nothing granted"));
        EXPECT_FALSE(StorePurchase::IsPending());
    }
}

// The store may answer after the shop has gone: the money was taken, so the goods are stored.
TEST_F(ShopPurchase, AConfirmationAfterTheShopClosedStillStoresTheGoods) {
    const std::string product = ProductOf(9);
    sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Pending);
    ShopPanel* shop = OpenShop();
    Tap(shop, "shop9");
    Run(0.2);
    platform::DestroyImmediate(shop->gameObject());
    const int gold = pd()->CurGold();
    sdk.store.FinishPending(product, true);
    Run(0.2);
    EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + 1000);
    EXPECT_FALSE(StorePurchase::IsPending());
}

// The local store is the truth: a cloud upload that fails after a purchase is only logged.
TEST_F(ShopPurchase, AFailedCloudSaveAfterAPurchaseIsLogged) {
    pd()->SetIsLogin(true);
    ShopPanel* shop = OpenShop();
    Tap(shop, "shop9");
    Run(1);
    EXPECT_EQ(sdk.calls.Count("Store", "Purchase"), 1);
    EXPECT_TRUE(app.log().Contains("the cloud save failed after a purchase")) << sdk.calls.Describe();
    pd()->SetIsLogin(false);
}

// A season pass bought during a level is stored all the same; the shop closes over the level.
TEST_F(ShopPurchase, ASeasonPassBoughtInALevelIsStored) {
    platform::GameObject::Create("GameScreen")->AddComponent<GameScreen>();
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Tap(shop, "shop0");
    Run(0.5);
    EXPECT_EQ(platform::Prefs::GetInt("isPaySeason", 0), 1);
    EXPECT_FALSE(IsOpen(PanelId::SeasonPanel));
    EXPECT_EQ(ShopPanel::Instance(), nullptr) << "the shop closed";
}

// A pack that also removes ads makes the player ad-free and still shows its goods; the badges go.
TEST_F(ShopPurchase, APackThatRemovesAdsShowsItsGoodsAndDropsTheBadges) {
    ShopPanel* shop = OpenShop();
    ASSERT_TRUE(Shown(shop->Row("shop6"), "ad"));
    Tap(shop, "shop6");
    Run(0.5);
    EXPECT_EQ(platform::Prefs::GetInt("IsRemoveAdsPlayer", 0), 1);
    ASSERT_EQ(RewardRequests().size(), 1u);
    for (int i = 0; i < shop->Content()->childCount(); ++i) EXPECT_FALSE(Shown(shop->Content()->GetChild(i), "ad")) << i;
    EXPECT_FALSE(Shown(shop->Content(), "shop8"));
}

// The second buy entry credits gold and gems through the reward panel and the boosters itself,
// and honours the row's remove-ads flag as the first entry does.
TEST_F(ShopPurchase, TheSecondBuyEntryAddsTheBoostersAndRemovesAds) {
    ShopPanel* shop = OpenShop();
    const int thunder = pd()->GetBoosterCount(PropType::Booster_Thunder);
    shop->BtnBuy2(shop->Row("shop7")->Find("btn_buy"));
    Run(0.5);
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_FALSE(RewardRequests()[0].isPropNumsAdd);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Thunder), thunder + 10);
    EXPECT_EQ(platform::Prefs::GetInt("IsRemoveAdsPlayer", 0), 1);
}

}  // namespace
}  // namespace Pellora::test
