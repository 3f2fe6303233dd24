// The free shop: the five-step track paid for watched ads, the two free slots with their daily
// limits, ads and cooldowns, and the goods bought with diamonds. Every claim stores its marks and
// goods before the reward panel shows anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScriptedPorts.h"
#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/InfoShowPanel.h"
#include "game/ingame/FreeShopPort.h"
#include "game/ingame/GameUIManager.h"
#include "game/shop/ShopPanel_Free.h"
#include "platform/core/Format.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora::test {
namespace {

// Drives the free shop page with scripted ads and checks player data, stored prefs, recorded
// reward requests and visible widgets against each other. Where a test needs a starting state, it
// writes the counts and claim mask before OpenFreeShop, then acts through a button or a page
// method. The scripted ad completes inside the call that asks for it and leaves its placement in a
// list, so an empty list after a claim proves that the claim was free. Cooldowns and the track's
// restart pass by Run and by moving the app's clock, with no real waiting.
class FreeShopPage : public ShopTest {
protected:
    // The answer runs the callback synchronously, so an ad's reward is already paid when Press
    // returns. The lambda captures this and therefore must not outlive the fixture.
    FreeShopPage() {
        Edition::SetFree(true);
        ads.answer = [this](const std::string&, RewardedAdPort::RewardCallback cb, const std::string& placement) {
            placements.push_back(placement);
            cb(RewardResultType::Completed);
        };
    }
    // The instance is read after the page has had 0.1 s to run, so callers can check its fields
    // and widgets straight away.
    ShopPanel_Free* OpenFreeShop() {
        Open(PanelId::ShopPanel_Free, false);
        Run(0.1);
        return ShopPanel_Free::Instance();
    }
    // k is the child order under goods1, and the tests use the same k for slotDailyLimits,
    // slotCooldowns and OnFreeSlotButton. Reordering the children would break that match.
    platform::Transform* Slot(ShopPanel_Free* page, int k) {
        return page->transform()->Find("bg/Scroll View/Viewport/Content/goods1")->GetChild(k);
    }
    // Presses the real button instead of calling the page's handler, so the button's wiring is
    // covered too.
    void TapSlot(ShopPanel_Free* page, int k) {
        Slot(page, k)->Find("btn_buy")->gameObject()->GetComponent<platform::Button>()->Press();
        Run(0.1);
    }
    // One character per track step, step 0 first: '1' is claimed, '0' is not.
    static std::string Mask() { return pd()->ShopFree_adRewardGet(); }

    ScriptedRewardedAds ads;
    // Declared after ads, so it is built on a live object and destroyed before that object is.
    PortOverride<RewardedAdPort> adsOverride{RewardedAdPortSlot(), ads};
    std::vector<std::string> placements;
};

// Thresholds 2, 4, 6, 8, 10 (Data/AdCountReward).
TEST_F(FreeShopPage, TheTrackReachesTheStepsItsCountHasPassed) {
    // lastReached is a zero-based step index, or -1 when the count is below the first threshold.
    // claimable needs a reached step whose mask character is still '0'.
    struct Case {
        int count;
        const char* mask;
        int lastReached;
        bool claimable;
    };
    // Count 6 meets 2, 4 and 6, so the last step is 2, and steps 1 and 2 are open. Count 7 still
    // stops at step 2, since 8 is not met, and mask 11100 leaves nothing to claim. Count 30 passes
    // all five thresholds with step 4 open.
    for (Case c : {Case{1, "00000", -1, false}, Case{6, "10000", 2, true}, Case{7, "11100", 2, false}, Case{30, "11110", 4, true}}) {
        SCOPED_TRACE(c.count);
        pd()->SetShopFree_adRewardCount(c.count);
        pd()->SetShopFree_adRewardGet(c.mask);
        ShopPanel_Free* page = OpenFreeShop();
        EXPECT_EQ(page->IsCanAdRewardGet(), c.claimable);
        EXPECT_EQ(page->lastReachedStep, c.lastReached);
        EXPECT_EQ(Pellora::FreeShop().IsCanAdRewardGet(), c.claimable) << "the shop tab badge asks the same";
        auto* receive = page->transform()->Find("bg/Scroll View/Viewport/Content/free_item_ad/btn_receive");
        EXPECT_EQ(receive->gameObject()->GetComponent<platform::CanvasGroup>()->interactable(), c.claimable);
        // The label is capped at the last threshold: a count of 30 reads 10/10.
        EXPECT_EQ(TextAt(page->transform(), "bg/Scroll View/Viewport/Content/free_item_ad/progress/Text"),
                  platform::Format("{0}/10", std::min(c.count, 10)));
        platform::DestroyImmediate(page->gameObject());
    }
}

TEST_F(FreeShopPage, ReceiveAllPaysTheReachedStepsOnceInOneList) {
    // Count 6 reaches steps 0 to 2 and step 0 is already claimed, so steps 1 and 2 are the ones to
    // pay.
    pd()->SetShopFree_adRewardCount(6);
    pd()->SetShopFree_adRewardGet("10000");
    pd()->SetShopFree_adRewardGetLevel(3);
    const int gems = pd()->LotteryNums(), light = pd()->GetBoosterCount(PropType::Booster_Light);
    ShopPanel_Free* page = OpenFreeShop();
    page->ReceiveAllAdRewards();
    // The second call finds the mask at 11100 and must add no request, or the same steps would pay
    // twice.
    page->ReceiveAllAdRewards();
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_EQ(RewardRequests()[0].rewards, (std::vector<std::string>{"7;5", "1;1", "2;1"}));
    EXPECT_EQ(RewardRequests()[0].payment, "Free");
    EXPECT_EQ(platform::Prefs::GetString("shopFree_adRewardGet", ""), "11100");
    // The level rises by one for the whole claim, from 3 to 4, although two steps were paid.
    EXPECT_EQ(platform::Prefs::GetInt("shopFree_adRewardGetLevel", 0), 4);
    EXPECT_EQ(pd()->LotteryNums(), gems + 5);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light), light + 1);
}

// The last claim stores the time and hides the track; ten seconds on it starts again.
TEST_F(FreeShopPage, TheTrackRestartsTheTablesTimeAfterItsLastClaim) {
    const int restart = Tuning::Get().AdTrackRestartSeconds;
    EXPECT_EQ(restart, 86400) << "a day, from the tuning table, not a developer's ten seconds";
    // Four of the five steps are claimed, so claiming step 4 completes the mask and starts the
    // wait.
    pd()->SetShopFree_adRewardCount(10);
    pd()->SetShopFree_adRewardGet("11110");
    ShopPanel_Free* page = OpenFreeShop();
    page->ClaimAdRewardStep(4);
    EXPECT_EQ(Mask(), "11111");
    // "-1" means that no restart time is stored.
    EXPECT_NE(pd()->ShopFree_adRewardTime(), "-1");
    EXPECT_FALSE(Shown(page->transform(), "bg/Scroll View/Viewport/Content/free_item_ad"));
    // 86399 s plus the half second of Run is still short of 86400, so the full mask must stay. The
    // next second crosses the limit.
    app.AdvanceClock(restart - 1);
    Run(0.5);
    EXPECT_EQ(Mask(), "11111");
    app.AdvanceClock(1);
    Run(1);
    EXPECT_EQ(pd()->ShopFree_adRewardCount(), 0);
    EXPECT_EQ(Mask(), "00000");
    EXPECT_EQ(pd()->ShopFree_adRewardTime(), "-1");
    EXPECT_TRUE(Shown(page->transform(), "bg/Scroll View/Viewport/Content/free_item_ad"));
}

// A watched ad anywhere counts for the track and refreshes the open page.
TEST_F(FreeShopPage, AWatchedAdCountsOnTheOpenPage) {
    pd()->SetShopFree_adRewardCount(1);
    ShopPanel_Free* page = OpenFreeShop();
    ASSERT_FALSE(page->IsCanAdRewardGet());
    // The count goes from 1 to 2, which meets the first threshold, so step 0's tip must appear
    // without the page being opened again.
    GameUIManager::ShopFree_adRewardCount();
    EXPECT_EQ(pd()->ShopFree_adRewardCount(), 2);
    EXPECT_EQ(TextAt(page->transform(), "bg/Scroll View/Viewport/Content/free_item_ad/progress/Text"), "2/10");
    EXPECT_TRUE(Shown(page->transform(), "bg/Scroll View/Viewport/Content/free_item_ad/rewards/step0/tip"));
}

// Limit 3: the first claim is free, the second takes an ad and starts the cooldown, the third
// takes the cooldown and an ad and uses the slot up for the day.
TEST_F(FreeShopPage, AFreeSlotsDayFreeClaimThenAdsAndCooldowns) {
    ShopPanel_Free* page = OpenFreeShop();
    const std::string times = PreData::Instance()->GetText(20137);
    ASSERT_EQ(page->slotDailyLimits[0], 3);
    EXPECT_TRUE(page->IsCanFreeGet());
    EXPECT_TRUE(Shown(Slot(page, 0), "btn_buy/tip"));

    TapSlot(page, 0);
    EXPECT_TRUE(placements.empty()) << "the first claim needs no ad";
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_EQ(RewardRequests()[0].payment, "Free");
    // The first five characters are slot 0's record, the claims made and then its cooldown time.
    // "1,-1;" is one claim with no cooldown, so the free claim starts none.
    EXPECT_EQ(pd()->ShopFree_freeBox().substr(0, 5), "1,-1;");
    EXPECT_TRUE(Shown(Slot(page, 0), "btn_buy/show/ad"));
    EXPECT_EQ(TextAt(Slot(page, 0), "Text_adCount"), times + ":2");

    TapSlot(page, 0);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(RewardRequests().back().payment, "Ad");
    EXPECT_FALSE(Shown(Slot(page, 0), "btn_buy")) << "the cooldown runs";
    EXPECT_TRUE(Shown(Slot(page, 0), "Text_countDown"));
    // Stops 5 s before the cooldown's end. The 6 s that follow pass it by about one, bringing the
    // button back.
    Run(page->slotCooldowns[0] - 5);
    EXPECT_FALSE(Shown(Slot(page, 0), "btn_buy"));
    Run(6);
    EXPECT_TRUE(Shown(Slot(page, 0), "btn_buy"));
    EXPECT_EQ(pd()->ShopFree_freeBox().substr(0, 5), "2,-1;");

    TapSlot(page, 0);
    EXPECT_EQ(placements.size(), 2u);
    EXPECT_EQ(RewardRequests().size(), 3u);
    auto* group = Slot(page, 0)->Find("btn_buy")->gameObject()->GetComponent<platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.6f);
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(TextAt(Slot(page, 0), "Text_adCount"), times + ":0");
    // Calls the handler directly, past the disabled button, so the daily limit has to hold in the
    // handler as well as in the widget.
    page->OnFreeSlotButton(nullptr, 0);
    EXPECT_EQ(RewardRequests().size(), 3u) << "used up for today";

    TapSlot(page, 1);
    EXPECT_FALSE(page->IsCanFreeGet()) << "both first claims taken";
}

TEST_F(FreeShopPage, DiamondGoodsCostTheirPriceOrNothing) {
    struct Case {
        int diamonds;
        bool bought;
    };
    // The price is 20: 19 is one short and changes nothing, 20 is just enough and leaves 0, 45
    // leaves 25.
    for (Case c : {Case{19, false}, Case{20, true}, Case{45, true}}) {
        SCOPED_TRACE(c.diamonds);
        // The request count is checked per case, so earlier purchases must not carry over.
        RewardRequests().clear();
        pd()->SetLotteryNums(c.diamonds);
        const int gold = pd()->CurGold();
        ShopPanel_Free* page = OpenFreeShop();
        page->BuyWithDiamonds(0);
        EXPECT_EQ(platform::Prefs::GetInt("lotteryNums", 0), c.bought ? c.diamonds - 20 : c.diamonds);
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), c.bought ? gold + 1500 : gold);
        EXPECT_EQ(RewardRequests().size(), c.bought ? 1u : 0u);
        if (c.bought) EXPECT_EQ(RewardRequests()[0].payment, "Diamonds");
        if (!c.bought) EXPECT_EQ(InfoShowPanel::Instance()->CurrentText()->text(), PreData::Instance()->GetText(20050));
        Run(0.6);  // the balance counts the price off
        EXPECT_EQ(TextAt(page->transform(), "bg/Content/top/lottery/Text"), std::to_string(pd()->LotteryNums()));
        panels->CloseAllPanel();
        Run(3);
    }
}

}  // namespace
}  // namespace Pellora::test
