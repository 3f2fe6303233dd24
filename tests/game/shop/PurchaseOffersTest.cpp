// The three purchase offers: each pack is given only in the store's confirmation and once; each
// stored stage offer counts down on its own start and goes alone; the starter bundle and the help
// pack go on (start tip, level) at the right moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/framework/Loading.h"
#include "game/rewards/ActionsPanel.h"
#include "game/base/TextLists.h"
#include "game/shop/FestivalPanel.h"
#include "game/shop/OfferPanel.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/SpecialHelpPanel.h"
#include "game/shop/StageRewardPanel.h"
#include "game/shop/StarterBundlePanel.h"
#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace Pellora::test {
namespace {

// Fixture for the offers sold through the store. A test queues the store's answer for a product,
// opens the offer, presses its buttons and then looks at the recorded reward requests, the stored
// values and whether the panel still exists. Panels are held in a Ref, which turns false once the
// object is destroyed, so a test can keep one across the close and ask afterwards.
class PurchaseOffers : public ShopTest {
protected:
    // The stage goes in as the panel's text argument, and selects which of the stored offers the
    // panel counts down for.
    platform::Ref<platform::Transform> OpenStage(int stage) {
        platform::Ref<platform::Transform> root = panels->OpenPanel(PanelId::StageRewardPanel, {std::to_string(stage)}, true);
        Run(0.05);
        return root;
    }
    // Looks under bg/ only. A panel that is already gone gives a null button and fails here by
    // name, so callers check the Ref first where a close is possible.
    static void Press(const platform::Ref<platform::Transform>& root, const std::string& button) {
        platform::Transform* t = root ? root->Find("bg/" + button) : nullptr;
        ASSERT_NE(t, nullptr) << button;
        t->gameObject()->GetComponent<platform::Button>()->Press();
    }
    // Rows count from zero and must exist, as the index is not checked; a row without a ShopName
    // throws.
    static std::string Product(bool shop, int row) {
        auto table = shop ? PreData::Instance()->Shop() : PreData::Instance()->Activity();
        return (*table)[static_cast<size_t>(row)].at("ShopName");
    }
};

TEST(OfferGoods, ColumnsThatAreNotZeroInTheirOrder) {
    struct Case {
        CsvRow row;
        bool withGems;
        std::vector<std::string> goods;
    };
    // Each item is written as kind;amount. In the first row only Prop2 is not zero, which gives
    // 2;3, and the 9 gems are left out because they were not asked for. In the second row gems,
    // kind 7, come right after gold and ahead of the boosters.
    const Case cases[] = {
        {{{"Gold", "0"}, {"Prop1", "0"}, {"Prop2", "3"}, {"Prop3", "0"}, {"Prop4", "0"}, {"Gems", "9"}}, false, {"2;3"}},
        {{{"Gold", "750"}, {"Prop1", "1"}, {"Prop2", "0"}, {"Prop3", "0"}, {"Prop4", "2"}, {"Gems", "20"}}, true,
         {"0;750", "7;20", "1;1", "4;2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(OfferPanel::Goods(c.row, c.withGems), c.goods);
}

// Two stored offers, an hour apart: each panel counts down on its own start, and the one that
// runs out shows 00:00:00, leaves the stored lists alone and closes.
TEST_F(PurchaseOffers, EachStageOfferCountsDownOnItsOwnTimeAndGoesAlone) {
    pd()->SetStageReward("50");
    pd()->SetStageRewardTime(Common::NowText());
    app.AdvanceClock(3600);
    pd()->SetStageReward("50;100");
    // The two lists go by position: the second start time belongs to the second stage, so both
    // must grow and shrink together.
    pd()->SetStageRewardTime(pd()->StageRewardTime() + ";" + Common::NowText());
    // The first offer now has 2 seconds left and the second, started 3600 seconds later, has 3602.
    // After the short runs of opening they read 00:00:01 and 01:00:01.
    app.AdvanceClock(StageRewardPanel::OfferSeconds - 3600 - 2);

    platform::Ref<platform::Transform> first = OpenStage(50);
    platform::Ref<platform::Transform> second = OpenStage(100);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(TextAt(first.get(), "bg/Text"), "00:00:01");
    EXPECT_EQ(TextAt(second.get(), "bg/Text"), "01:00:01");
    // Steps single frames, for five seconds at most, to stop right where the stage leaves the
    // list. The panel is then still in its closing tween and its last text can be read.
    for (int frame = 0; frame < 300 && pd()->StageReward() != "100"; ++frame) Run(1.0 / 60.0);
    ASSERT_TRUE(first) << "closing, not gone";
    EXPECT_EQ(TextAt(first.get(), "bg/Text"), "00:00:00");
    EXPECT_EQ(pd()->StageReward(), "100");
    // The start time went with its stage. Left behind, it would be taken as the start of stage
    // 100.
    EXPECT_EQ(SplitText(pd()->StageRewardTime(), ';').size(), 1u);
    Run(0.5);
    EXPECT_FALSE(first) << "the run-out offer closed";
    ASSERT_TRUE(second) << "the other offer stays open";
    EXPECT_EQ(TextAt(second.get(), "bg/Text").substr(0, 6), "00:59:") << "its own three hours";
}

// With both lists empty there is nothing to count down from, so the panel must close by itself and
// give nothing.
TEST_F(PurchaseOffers, StageOfferOpenedWithoutAStoredTimeClosesAtOnce) {
    pd()->SetStageReward("");
    pd()->SetStageRewardTime("");
    platform::Ref<platform::Transform> root = OpenStage(50);
    Run(0.5);
    EXPECT_FALSE(root);
    EXPECT_TRUE(RewardRequests().empty());
}

// The last answer stays pending while the buttons are tapped and is then confirmed, so it ends as
// a purchase just like the first.
enum class Answer { Confirmed, Failed, Cancelled, TapsWhilePending };

// For each offer: nothing before the store answers, the pack once on a confirmation (however
// often buy is tapped meanwhile or during the close), nothing on a failure or a cancel.
TEST_F(PurchaseOffers, PackOnlyInTheConfirmationAndOnce) {
    // The table flag does two jobs: it picks the table that holds the row and, further down,
    // decides whether gems are counted among the goods.
    struct Offer {
        PanelId id;
        bool shop;
        int row;
        const char* source;
        const char* mode;
    };
    const Offer offers[] = {
        {PanelId::StageRewardPanel, false, 4, "StageRewardPanel_50", "noBox"},
        {PanelId::StarterBundlePanel, true, 1, "StarterBundlePanel", "chest"},
        {PanelId::SpecialHelpPanel, false, 3, "SpecialHelpPanel", "chest"},
    };
    for (const Offer& offer : offers) {
        for (Answer answer : {Answer::Confirmed, Answer::Failed, Answer::Cancelled, Answer::TapsWhilePending}) {
            SCOPED_TRACE(std::string(offer.source) + " answer " + std::to_string(static_cast<int>(answer)));
            panels->CloseAllPanel();
            // Time for the last round's panels and flights to finish, so that nothing of theirs
            // lands in the records cleared next.
            Run(3);
            sdk.calls.Clear();
            RewardRequests().clear();
            pd()->SetBeginnerBox(-1);
            // Two stages are stored so that a purchase of 50 can be seen to remove its own entry
            // only and leave 40.
            pd()->SetStageReward("40;50");
            pd()->SetStageRewardTime(Common::NowText() + ";" + Common::NowText());
            const std::string product = Product(offer.shop, offer.row);
            // An answer is queued for the product only where it differs from a plain confirmation;
            // the confirmed round relies on the store's default.
            if (answer == Answer::Failed) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Fail, platform::PurchaseFailure::PaymentDeclined);
            if (answer == Answer::Cancelled) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Fail, platform::PurchaseFailure::UserCancelled);
            if (answer == Answer::TapsWhilePending) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Pending);
            // The stage offer needs its stage as an argument and so goes through OpenStage; the
            // other two load without one.
            platform::Ref<platform::Transform> root =
                offer.id == PanelId::StageRewardPanel ? OpenStage(50) : platform::Ref<platform::Transform>(panels->LoadPref(offer.id, true));
            Run(0.05);
            ASSERT_TRUE(root);
            const int gold = pd()->CurGold();
            Press(root, "btn_buy");
            EXPECT_TRUE(RewardRequests().empty()) << "nothing before the store answers";
            Run(0.05);
            if (answer == Answer::TapsWhilePending) {
                Press(root, "btn_buy");
                Press(root, "btn_close");
                Run(0.05);
                EXPECT_TRUE(RewardRequests().empty());
                EXPECT_TRUE(root) << "the offer waits for the store";
                sdk.store.FinishPending(product, true);
                Run(0.05);
            }
            const bool bought = answer == Answer::Confirmed || answer == Answer::TapsWhilePending;
            // The panel may still be there while it closes. A press at this point must start
            // neither a second purchase nor a second reward.
            if (bought && root) Press(root, "btn_buy");  // during the close tween
            Run(0.5);
            // One call in all, whatever was tapped before, during or after the answer.
            EXPECT_EQ(sdk.calls.Count("Store", "Purchase", product), 1) << sdk.calls.Describe();
            if (!bought) {
                EXPECT_TRUE(RewardRequests().empty());
                EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold);
                EXPECT_EQ(pd()->StageReward(), "40;50");
                EXPECT_EQ(pd()->BeginnerBox(), -1);
                continue;
            }
            // An ASSERT, because the next line reads the first request.
            ASSERT_EQ(RewardRequests().size(), 1u);
            const auto& request = RewardRequests()[0];
            EXPECT_EQ(request.source, offer.source);
            EXPECT_EQ(request.mode, offer.mode);
            EXPECT_EQ(request.payment, "Money");
            EXPECT_TRUE(request.isPropNumsAdd);
            const auto* row = OfferPanel::Row(offer.shop, offer.row, "test");
            EXPECT_EQ(request.rewards, OfferPanel::Goods(*row, offer.shop));
            // The gold is read from the store itself, so the goods have been paid in by now and
            // the reward panel only has to show them.
            EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold + ShopGoods::Amount(*row, "Gold")) << "stored, not shown only";
            EXPECT_FALSE(root) << "the offer closed";
            if (offer.id == PanelId::StageRewardPanel) EXPECT_EQ(pd()->StageReward(), "40") << "bought here, it goes here";
            else EXPECT_EQ(pd()->StageReward(), "40;50");
            EXPECT_EQ(pd()->BeginnerBox(), offer.id == PanelId::StarterBundlePanel ? 1 : -1);
        }
    }
}

// Closed, the help pack goes on to the level at once; bought, only when the goods' fly-ins end.
TEST_F(PurchaseOffers, HelpPackGoesOnToTheLevel) {
    for (bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "bought" : "closed");
        panels->CloseAllPanel();
        // A fader left from the round before would still name the scene it was sent to, and the
        // checks for an empty name would fail from the start.
        if (Loading* old = Loading::Instance()) platform::Destroy(old->gameObject());
        Run(3);
        Loading::Create(nullptr);
        Loading* fader = Loading::Instance();
        ASSERT_NE(fader, nullptr);
        ASSERT_EQ(fader->nextSceneName(), "");
        platform::Ref<platform::Transform> root(panels->LoadPref(PanelId::SpecialHelpPanel, true));
        Run(0.05);
        Press(root, buy ? "btn_buy" : "btn_close");
        Run(0.5);
        if (!buy) {
            // Half a second after the close the level is already set as the next scene, as there
            // are no goods to wait for.
            EXPECT_EQ(fader->nextSceneName(), "GameScreen");
            EXPECT_EQ(pd()->Hard_levelCloseCount(), 1);
            continue;
        }
        EXPECT_EQ(pd()->Hard_levelBuyCount(), 1);
        Run(3.5);  // the chest opens
        EXPECT_EQ(fader->nextSceneName(), "") << "not while the goods are shown";
        driver.Back();  // collect: the goods fly in
        bool flying = false;
        // Watches each frame, up to ten seconds, for the flight as well as the scene. Checking
        // only at the end that no ActionsPanel is left would also pass if the goods had never
        // flown.
        for (int frame = 0; frame < 600 && fader->nextSceneName().empty(); ++frame) {
            flying = flying || ActionsPanel::Instance() != nullptr;
            Run(1.0 / 60.0);
        }
        EXPECT_TRUE(flying);
        EXPECT_EQ(ActionsPanel::Instance(), nullptr) << "on to the level once the fly-ins ended";
        EXPECT_EQ(fader->nextSceneName(), "GameScreen");
    }
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// The remove-ads offer: ad-free only on the store's confirmation; the toggle is stored by every
// close, the purchase's included.
TEST_F(PurchaseOffers, RemoveAdsOnlyOnConfirmationAndTheToggleStoredByEveryClose) {
    struct Case { bool toggle; bool buy; bool confirmed; };
    // Read as toggle, buy, confirmed. The first four end in a close and must store the toggle as
    // it stood; the last is a cancelled purchase with the toggle on, which leaves the panel open
    // and so stores nothing yet.
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}, {true, true, false}};
    const std::string product = Product(true, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toggle << c.buy << c.confirmed);
        panels->CloseAllPanel();
        Run(3);
        pd()->SetIsRemoveAdsPlayer(false);
        // Both flags are put back, so a 1 found in the store afterwards was written in this round.
        pd()->SetNoShowTip_RemoveAds(false);
        if (c.buy && !c.confirmed) sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Fail, platform::PurchaseFailure::UserCancelled);
        platform::Ref<platform::Transform> root(panels->LoadPref(PanelId::RemoveAdsPanel, true));
        Run(0.05);
        ASSERT_TRUE(root);
        // Set before the button is pressed, because the value is stored as the panel closes.
        root->Find("bg/tip0/Toggle_tip")->gameObject()->GetComponent<platform::Toggle>()->SetIsOn(c.toggle);
        Press(root, c.buy ? "btn_buy" : "btn_close");
        Run(0.5);
        EXPECT_EQ(platform::Prefs::GetInt("IsRemoveAdsPlayer", 0), c.buy && c.confirmed ? 1 : 0);
        if (c.buy && !c.confirmed) {
            EXPECT_TRUE(root) << "a cancel keeps the offer";
            EXPECT_EQ(platform::Prefs::GetInt("noShowTip_RemoveAds", 0), 0);
            continue;
        }
        EXPECT_FALSE(root);
        EXPECT_EQ(platform::Prefs::GetInt("noShowTip_RemoveAds", 0), c.toggle ? 1 : 0);
    }
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// On 31 Dec 2026 the New Year pack runs and Christmas is over. The pack's slots all show their
// own kind's icon (the first included); it is bought once, only on the confirmation, and marked.
TEST_F(PurchaseOffers, FestivalPackCountsDownAndIsBoughtOnce) {
    app.AdvanceClock(350.0 * 86400 + 7200);  // 15 Jan 10:00 → 31 Dec 12:00
    // One character for each festival by its index, here 0 for Christmas and 1 for New Year. A 0
    // means not bought, and the purchase below turns the New Year's character into 3.
    pd()->SetFestivalType("00000000000000000000");

    platform::Ref<platform::Transform> over(panels->OpenPanel(PanelId::FestivalPanel, {"0"}, true));
    Run(0.5);
    EXPECT_FALSE(over) << "Christmas is over: the offer closes at once";

    // The second argument marks the panel as shown by itself rather than opened by the player,
    // which IsAutoShow gives back.
    platform::Ref<platform::Transform> root(panels->OpenPanel(PanelId::FestivalPanel, {"1", "true"}, true));
    Run(0.05);
    ASSERT_TRUE(root);
    FestivalPanel* panel = root->gameObject()->GetComponent<FestivalPanel>();
    EXPECT_TRUE(panel->IsAutoShow());
    EXPECT_EQ(TextAt(root.get(), "bg/base/time/Text").substr(0, 4), "03D:") << "days and hours above a day";
    EXPECT_TRUE(Shown(root.get(), "bg/base/NewYear"));
    EXPECT_FALSE(Shown(root.get(), "bg/base/Christmas"));
    const std::vector<std::string> goods = panel->RewardList();
    ASSERT_FALSE(goods.empty());
    platform::Transform* slots = root->Find("bg/show/s2");
    for (size_t i = 0; i < goods.size(); ++i) {
        SCOPED_TRACE(goods[i]);
        // The number is read up to the semicolon, so 0;750 gives kind 0, whose picture must be in
        // the slot, and the text beside it must be +750.
        const int kind = std::stoi(goods[i]);
        auto* icon = slots->GetChild(static_cast<int>(i))->Find("icon")->gameObject()->GetComponent<platform::Image>();
        EXPECT_EQ(icon->sprite(), panel->rewardIconPngs[static_cast<size_t>(kind)]);
        EXPECT_EQ(TextAt(slots->GetChild(static_cast<int>(i)), "Text"), "+" + goods[i].substr(goods[i].find(';') + 1));
    }

    const std::string product = (*PreData::Instance()->Activity())[static_cast<size_t>(10)].at("ShopName");
    sdk.store.QueueOutcome(product, platform::PurchaseOutcome::Pending);
    Press(root, "btn_buy");
    Press(root, "btn_buy");
    // A close while the store is still deciding is ignored: the panel stays for the confirmation,
    // and the close count is still 0 at the end.
    Press(root, "base/btn_close");
    Run(0.1);
    EXPECT_TRUE(RewardRequests().empty());
    // Still unmarked while pending; marking it at the tap would use up the pack even if the store
    // then refused.
    EXPECT_EQ(pd()->FestivalType()[1], '0');
    sdk.store.FinishPending(product, true);
    Run(0.5);
    ASSERT_EQ(RewardRequests().size(), 1u);
    EXPECT_EQ(RewardRequests()[0].source, "NewYear");
    EXPECT_EQ(RewardRequests()[0].mode, "chest");
    EXPECT_EQ(RewardRequests()[0].rewards, goods);
    EXPECT_EQ(pd()->FestivalType()[1], '3');
    EXPECT_EQ(pd()->SaleBuyCount(), 1);
    EXPECT_EQ(pd()->SaleCloseCount(), 0);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace Pellora::test
