// The piggy bank: the fill against its capacity, the five ways to break it, and that every break
// stores its price, the gold and the empty pig before anything moves, wherever it is broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/rewards/ActionsPanel.h"
#include "game/shop/PiggyBankPanel.h"
#include "platform/core/Format.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/store/WalCommits.h"

namespace Pellora::test {
namespace {

// Fixture for tests that drive the real panel and then compare what it shows with what the
// preferences store holds. The usual path is to set the player's state through pd(), open the
// panel, tap a button by its path, and let time pass with Run. Stored values are read straight
// from Prefs, so a value that was only shown, or only held in memory by the player data, does not
// satisfy them.
class PiggyBank : public ShopTest {
protected:
    PiggyBank() {
        pd()->SetCurGold(1000);
    }
    // With a capacity of 100 the amounts in the tests read as percentages: 50 is exactly half
    // full, the least that may be broken. The diamond price is fixed too, so the sums below do not
    // depend on the data tables.
    TuningOverride tuning_{[](Tuning& t) {
        t.PiggyBankCapacity = 100;
        t.PiggyBankDiamondPrice = 50;
    }};
    // The short run gives the panel time to set itself up before its texts are read. The result is
    // null if no panel came up or if it has already closed.
    PiggyBankPanel* OpenBank() {
        Open(PanelId::PiggyBankPanel, true);
        Run(0.1);
        return PiggyBankPanel::Instance();
    }
    // A missing path fails the test, but ASSERT leaves only this helper, so the caller carries on
    // with its next line.
    void Tap(PiggyBankPanel* panel, const std::string& path) {
        platform::Transform* t = panel->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<platform::Button>()->Press();
    }
    // What a restarted game reads.
    static int StoredGold() { return platform::Prefs::GetInt("curGold", 0); }
    // The default of -1 keeps a key that was never written apart from an emptied pig, which is
    // stored as 0.
    static float StoredPig() { return platform::Prefs::GetFloat("piggyBank", -1); }
};

// Runs the same break over four fills, with the state set afresh each time. The hammer is there in
// every round, so a refusal can only come from the fill.
TEST_F(PiggyBank, TheFillIsCutToTheCapacityAndABreakPaysTheWholeGoldInside) {
    struct Case {
        float stored, shown;
        int paid;
    };
    // The four fills are above the capacity, below half, exactly half, and a fraction above half.
    // 112 is cut to 100 and pays 100; 75.5 is shown as it is but pays 75, and the half coin goes
    // with the emptied pig. A paid value of -1 stands for a refused break.
    for (Case c : {Case{112, 100, 100}, Case{37.5f, 37.5f, -1}, Case{50, 50, 50}, Case{75.5f, 75.5f, 75}}) {
        SCOPED_TRACE(c.stored);
        pd()->SetPiggyBank(c.stored);
        pd()->SetBoosterCount(PropType::Hammer, 1);
        pd()->SetPiggyBankGetNums_Ad(1);
        // Starts with marks set in the tip text, so that the check after the break proves they
        // were reset and not merely absent.
        pd()->SetPiggyBankTip("2110000000");
        PiggyBankPanel* panel = OpenBank();
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(StoredPig(), c.shown) << "an amount above the capacity is stored cut";
        EXPECT_EQ(TextAt(panel->transform(), "bg/buyPanel/progress/showGold/Text"), platform::Format("{0}", c.shown));
        const int gold = StoredGold();
        // Called directly rather than by a tap, so the result and the stored values can be checked
        // at once, without waiting for the animation.
        const int paid = PiggyBankPanel::ApplyBreak(PiggyBreak::Hammer);
        EXPECT_EQ(paid, c.paid);
        if (c.paid < 0) {
            EXPECT_EQ(StoredGold(), gold) << "below half nothing breaks it";
            EXPECT_FLOAT_EQ(StoredPig(), c.shown);
        } else {
            EXPECT_EQ(StoredGold(), gold + c.paid);
            EXPECT_FLOAT_EQ(StoredPig(), 0);
            EXPECT_EQ(platform::Prefs::GetString("piggyBankTip", ""), "2000000000");
        }
        panels->CloseAllPanel();
        Run(1);
    }
}

// A fractional pig below half: 37.5 of 100 shows 37.5 and offers no break.
TEST_F(PiggyBank, BelowHalfTheBuyButtonOnlyClosesIt) {
    pd()->SetPiggyBank(37.5f);
    PiggyBankPanel* panel = OpenBank();
    EXPECT_FALSE(Shown(panel->transform(), "bg/buyPanel/btns/btn_buy2"));
    EXPECT_FALSE(Shown(panel->transform(), "bg/buyPanel/full"));
    EXPECT_EQ(TextAt(panel->transform(), "bg/buyPanel/btns/btn_buy1/texts/Text"), PreData::Instance()->GetText(10044));
    // The same button that buys a fuller pig is a plain way out here: the panel goes, the store is
    // not asked and the 37.5 stays for later.
    Tap(panel, "bg/buyPanel/btns/btn_buy1");
    Run(0.5);
    EXPECT_EQ(PiggyBankPanel::Instance(), nullptr);
    EXPECT_EQ(sdk.calls.Count("Store", "Purchase"), 0);
    EXPECT_FLOAT_EQ(StoredPig(), 37.5f);
}

// Each round opens a new panel, taps one option's button, reopens the store as a restart would,
// and only then lets the animation play out. The gold is checked both before and after the
// animation, to show that the view adds nothing of its own.
TEST_F(PiggyBank, EachOptionPaysItsPriceAndTheGoldInOneWrite) {
    struct Case {
        PiggyBreak option;
        const char* button;
        bool freeEdition;
        int hammers, fragments, gems, getNumsAd;
        int hammersAfter, fragmentsAfter, gemsAfter, getNumsAdAfter;
        double countDown;  // the hammer's count-down before the pig drops
    };
    // Prices traced: a hammer break takes one of 2 hammers and leaves 1. Diamonds go from 80 to 30
    // at the price of 50. Thirteen fragments lose 12 to make a hammer that is spent in the same
    // break, so 1 fragment and 0 hammers remain. The first hammer break also raises the ad counter
    // from 0 to 1.
    const Case cases[] = {
        {PiggyBreak::FirstHammer, "btn_buy2", false, 2, 0, 0, 0, 1, 0, 0, 1, 0},
        {PiggyBreak::Hammer, "btn_buy1_2", false, 2, 0, 0, 1, 1, 0, 0, 1, 0.85},
        {PiggyBreak::Diamonds, "btn_buy1", true, 0, 0, 80, 0, 0, 0, 30, 0, 0},
        {PiggyBreak::Fragments, "btn_Fragment_hummer", false, 0, 13, 0, 1, 0, 1, 0, 1, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // In the free edition btn_buy1 asks for diamonds; otherwise the same button goes to the
        // store for money.
        Edition::SetFree(c.freeEdition);
        pd()->SetPiggyBank(80);
        pd()->SetPiggyBankUseNums(c.option == PiggyBreak::Fragments ? 1 : 0);
        pd()->SetBoosterCount(PropType::Hammer, c.hammers);
        pd()->SetFragmentCount(PropType::Fragment_hummer, c.fragments);
        pd()->SetLotteryNums(c.gems);
        pd()->SetPiggyBankGetNums_Ad(c.getNumsAd);
        PiggyBankPanel* panel = OpenBank();
        ASSERT_NE(panel, nullptr);
        // Both baselines are taken per round, because gold carries over from one case to the next
        // and the fragments case starts with one break already counted.
        const int gold = StoredGold(), uses = pd()->PiggyBankUseNums();
        sdk.calls.Clear();
        Run(1.8);  // a hammer owned: the hammer button takes the buy button's place
        // Counting starts after the panel has opened and settled, so only commits made from the
        // tap onwards are counted. Two commits would leave a moment in which the price is gone and
        // the gold not yet there.
        ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
        Tap(panel, std::string("bg/buyPanel/btns/") + c.button);
        EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1) << "price and gold in one write";
        // Killed right after the tap: the store holds the whole break.
        platform::Prefs::Close();
        // The store is opened again from the same directory, so the Prefs reads that follow come
        // from the file.
        ASSERT_TRUE(platform::Prefs::Open(app.dataDir()));
        EXPECT_EQ(StoredGold(), gold + 80);
        EXPECT_FLOAT_EQ(StoredPig(), 0);
        EXPECT_EQ(pd()->PiggyBankUseNums(), uses + 1);
        EXPECT_EQ(pd()->GetBoosterCount(PropType::Hammer), c.hammersAfter);
        EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_hummer), c.fragmentsAfter);
        EXPECT_EQ(pd()->LotteryNums(), c.gemsAfter);
        EXPECT_EQ(pd()->PiggyBankGetNums_Ad(), c.getNumsAdAfter);
        EXPECT_EQ(pd()->PiggyBankTip(), "2000000000");
        // Options with a count-down are asked to close during it, which must be ignored. Those
        // with 0 drop the pig at once and are checked straight away.
        if (c.countDown > 0) {
            panel->OnClose();
            Run(c.countDown);
            ASSERT_NE(PiggyBankPanel::Instance(), nullptr) << "the count-down is part of the break";
        }
        EXPECT_TRUE(panel->isBreaking);
        platform::Transform* root = panel->transform();
        EXPECT_TRUE(Shown(root, "bg/show"));
        EXPECT_EQ(TextAt(root, "bg/show/gold/Text"), "80");
        // The back key cannot stop the break; the coins fly once it is broken.
        panel->OnClose();
        Run(0.1);
        EXPECT_NE(PiggyBankPanel::Instance(), nullptr);
        Run(3.5);
        EXPECT_EQ(PiggyBankPanel::Instance(), nullptr);
        // The gold was stored at the tap. If the flight paid it too, this would read gold + 160.
        EXPECT_EQ(StoredGold(), gold + 80) << "the fly-in only shows it";
        panels->CloseAllPanel();
        Run(3);
    }
}

// A hammer owned: half a second in, the bag's hammer lifts over the buy button and knocks on it,
// and the hammer button grows in its place; a break with it floats "-1" up off the count and
// types the new count before the pig drops. Twelve fragments count off their label first.
TEST_F(PiggyBank, TheBagsHammerKnocksOnTheBuyButtonAndTheCountsRunDown) {
    pd()->SetPiggyBank(80);
    pd()->SetBoosterCount(PropType::Hammer, 2);
    // With the ad counter at 1 the owned hammer is offered on btn_buy1_2; at 0 it would be the
    // first-hammer button, btn_buy2.
    pd()->SetPiggyBankGetNums_Ad(1);
    pd()->SetPiggyBankUseNums(1);
    pd()->SetFragmentCount(PropType::Fragment_hummer, 13);
    PiggyBankPanel* panel = OpenBank();
    ASSERT_NE(panel, nullptr);
    platform::Transform* root = panel->transform();
    platform::Transform* hammer = root->Find("bg/buyPanel/bag/hammer");
    platform::Transform* buy = root->Find("bg/buyPanel/btns/btn_buy1");
    platform::Transform* hammerButton = root->Find("bg/buyPanel/btns/btn_buy1_2");
    ASSERT_TRUE(hammer && buy && hammerButton);
    // Waits frame by frame for the hammer to appear instead of for a fixed time, since the short
    // runs below are all measured from that moment.
    ASSERT_TRUE(app.RunUntil([&] { return hammer->gameObject()->activeInHierarchy(); }, 1, 1.0 / 60));
    EXPECT_NEAR((root->Find("bg/buyPanel/bag")->position() - root->Find("bg/bagPos")->position()).magnitude(), 0, 1e-3);
    EXPECT_NEAR((hammer->position() - root->Find("bg/buyPanel/action/hammer")->position()).magnitude(), 0, 1e-3)
        << "over the buy button";
    Run(0.15);
    // Lifting turns the hammer to negative angles, down to about -10; the knock brings the angle
    // back up, so a later value above this one shows the blow.
    const float lifted = hammer->localRotation();
    EXPECT_LT(lifted, -1) << "it lifts";
    EXPECT_GT(lifted, -10.01f);
    Run(0.55);
    EXPECT_GT(hammer->localRotation(), lifted) << "and knocks";
    Run(0.25);
    EXPECT_TRUE(Shown(root, "bg/buyPanel/action/vfx"));
    EXPECT_GT(hammerButton->localScale().x, 0.1f);
    EXPECT_LT(buy->localScale().x, 0.9f);
    EXPECT_LT(root->Find("bg/buyPanel/bag")->gameObject()->GetComponent<platform::CanvasGroup>()->alpha(), 0.01f);
    Run(0.5);
    EXPECT_FALSE(Shown(root, "bg/buyPanel/btns/btn_buy1"));
    EXPECT_FLOAT_EQ(hammerButton->localScale().x, 1);
    EXPECT_TRUE(hammerButton->gameObject()->GetComponent<platform::CanvasGroup>()->blocksRaycasts()) << "now tappable";

    Tap(panel, "bg/buyPanel/btns/btn_Fragment_hummer");
    // The label runs from 13 down to 1 in steps that can be caught on the way: 7 after a quarter
    // of a second, 1 by 0.55 seconds. The hammer count goes from 2 to 3 meanwhile.
    Run(0.25);
    EXPECT_EQ(TextAt(root, "bg/buyPanel/btns/btn_Fragment_hummer/Text"), "7/12");
    EXPECT_EQ(TextAt(root, "bg/buyPanel/hammerNums/Text"), "3") << "the fragments made a hammer";
    Run(0.3);
    EXPECT_EQ(TextAt(root, "bg/buyPanel/btns/btn_Fragment_hummer/Text"), "1/12");
    platform::Transform* minus = root->Find("bg/buyPanel/hammerNums/Text2");
    // Taken before the -1 starts to rise, as the height it is compared with 0.2 seconds later.
    const float y = minus->localPosition().y;
    Run(0.2);
    EXPECT_TRUE(minus->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextAt(root, "bg/buyPanel/hammerNums/Text2"), "-1");
    EXPECT_GT(minus->localScale().x, 1);
    EXPECT_GT(minus->localPosition().y, y) << "the -1 floats up";
    EXPECT_FALSE(panel->isBreaking);
    // This brings the time since the tap to 1.55 seconds, past the 1.4 that the fragments'
    // count-down takes, so the pig has dropped by now.
    Run(0.8);
    EXPECT_EQ(TextAt(root, "bg/buyPanel/hammerNums/Text"), "2");
    EXPECT_TRUE(panel->isBreaking);
    EXPECT_TRUE(Shown(root, "bg/show"));
    // Two hammers, plus the one made from fragments, less the one used, is again 2, which matches
    // the label.
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Hammer), 2);
    EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_hummer), 1);
}

// The pig breaks in a burst of coins and pieces from the hammer's strike.
TEST_F(PiggyBank, TheStrikeBurstsThePig) {
    pd()->SetPiggyBank(80);
    pd()->SetBoosterCount(PropType::Hammer, 1);
    PiggyBankPanel* panel = OpenBank();
    Tap(panel, "bg/buyPanel/btns/btn_buy2");
    platform::Transform* effect = panel->transform()->Find("bg/show/PigEffect");
    ASSERT_NE(effect, nullptr);
    // The argument asks for inactive children as well; the effect stays inactive until the strike,
    // so without it the list would be empty.
    auto systems = effect->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
    ASSERT_GE(systems.size(), 2u);
    Run(1.7);
    EXPECT_FALSE(effect->gameObject()->activeInHierarchy()) << "not before the strike";
    ASSERT_TRUE(app.RunUntil([&] { return effect->gameObject()->activeInHierarchy(); }, 0.5, 1.0 / 60));
    Run(0.1);
    int early = 0;
    for (auto* s : systems) early += s->particleCount();
    EXPECT_GT(early, 10);
    float rise = 0;
    Run(0.2);
    // Takes the highest particle over all the systems, because not every piece has to rise and
    // coins and pieces may be in different systems.
    for (auto* s : systems)
        for (const platform::Particle& p : s->particles()) rise = std::max(rise, p.position.y);
    EXPECT_GT(rise, 100) << "the pieces fly out";
    Run(1.5);
    EXPECT_EQ(PiggyBankPanel::Instance(), nullptr) << "the burst over, the panel has gone for the coins' flight";
}

// The money break: the pig opens only in the store's confirmation; a failure leaves it whole.
TEST_F(PiggyBank, TheMoneyBreakWaitsForTheStore) {
    for (auto outcome : {platform::PurchaseOutcome::Fail, platform::PurchaseOutcome::Pending}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Clears the purchase state left by the round before, so that each outcome starts with no
        // purchase under way.
        StorePurchase::ResetForTests();
        pd()->SetPiggyBank(100);
        // Without a hammer the buy button keeps its place and asks for money.
        pd()->SetBoosterCount(PropType::Hammer, 0);
        sdk.store.SetOutcome(outcome);
        sdk.calls.Clear();
        PiggyBankPanel* panel = OpenBank();
        const int gold = StoredGold();
        Tap(panel, "bg/buyPanel/btns/btn_buy1");
        Tap(panel, "bg/buyPanel/btns/btn_buy1");  // a second tap while the store is asked
        Run(0.2);
        EXPECT_EQ(sdk.calls.Count("Store", "Purchase"), 1);
        EXPECT_EQ(StoredGold(), gold);
        EXPECT_FLOAT_EQ(StoredPig(), 100);
        EXPECT_FALSE(panel->isBreaking);
        if (outcome == platform::PurchaseOutcome::Pending) {
            // The product name is taken from the logged call, so the confirmation answers exactly
            // the purchase the panel asked for.
            sdk.store.FinishPending(sdk.calls.Last("Store", "Purchase")->name, true);
            Run(0.1);
            EXPECT_EQ(StoredGold(), gold + 100);
            EXPECT_FLOAT_EQ(StoredPig(), 0);
            // The count is 1 and not 2, so the failed round before this one was not counted as a
            // break.
            EXPECT_EQ(pd()->PiggyBankUseNums(), 1);
            EXPECT_TRUE(panel->isBreaking);
        }
        panels->CloseAllPanel();
        Run(4);
    }
}

// A tap on the break view skips the animation: the panel goes and the stored coins fly at once.
TEST_F(PiggyBank, ATapOnTheBreakViewSkipsToTheFlyIn) {
    pd()->SetPiggyBank(60);
    pd()->SetBoosterCount(PropType::Hammer, 1);
    PiggyBankPanel* panel = OpenBank();
    const int gold = StoredGold();
    Tap(panel, "bg/buyPanel/btns/btn_buy2");
    // Early in the animation, well before the strike at about two seconds, so the panel's going
    // can only be due to the tap.
    Run(0.3);
    Tap(panel, "bg/show");
    Run(0.5);
    EXPECT_EQ(PiggyBankPanel::Instance(), nullptr);
    EXPECT_NE(ActionsPanel::Instance(), nullptr) << "the coins fly";
    Run(4);
    EXPECT_EQ(StoredGold(), gold + 60);
}

TEST_F(PiggyBank, TooFewDiamondsOrNoHammerChangeNothing) {
    Edition::SetFree(true);
    pd()->SetPiggyBank(100);
    // One short of the price of 50, with the pig full, so the refusal comes from the price alone.
    pd()->SetLotteryNums(49);
    PiggyBankPanel* panel = OpenBank();
    Tap(panel, "bg/buyPanel/btns/btn_buy1");
    Run(0.1);
    EXPECT_EQ(pd()->LotteryNums(), 49);
    EXPECT_FLOAT_EQ(StoredPig(), 100);
    EXPECT_FALSE(panel->isBreaking);
    panel->BreakWithHammer();
    EXPECT_FLOAT_EQ(StoredPig(), 100);
    // The break itself refuses as well, not only the buttons: it answers -1 when the fragments are
    // too few.
    EXPECT_EQ(PiggyBankPanel::ApplyBreak(PiggyBreak::Fragments), -1);
}

}  // namespace
}  // namespace Pellora::test
