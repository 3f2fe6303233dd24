// The way to a booster when none is owned: the button opens the buy panel for its booster, gold
// or fragments buy it, and in the free edition an advertisement spins the prize wheel, whose prize
// the fly-in overlay credits and shows before the wheel (and, for a booster, the buy panel) closes
// and a booster won is put into the launcher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <algorithm>
#include <string>

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LevelSceneFixture.h"
#include "game/map/MapTestSupport.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/rewards/RewardsComponents.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Objects.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class BoosterPurchase : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Common::StaticConstruct();  // the boosters' prices and pack sizes, as the game reads them
        RegisterRewardsComponents();
        AdServerManager::Instance();
        app.RunFor(7);  // the advertisements load
        Open(14);
        ASSERT_TRUE(WaitForInput());
        launcher = platform::FindObjectOfType<PlayerBubbles>();
        ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 3, Frame));
    }
    void TearDown() override {
        BuyPropTrunPanel::RandomBelow() = nullptr;
        LevelScene::TearDown();
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    BuyPropPanel* PressWithNoneOwned(PropType kind) {
        pd()->SetBoosterCount(kind, 0);
        InGameBoosterButton::Find(kind)->Button_Pressed(false);
        app.Step(Frame);
        return BuyPropPanel::Instance();
    }
    void Press(platform::Component* panel, const std::string& path) {
        platform::Transform* t = panel->transform()->Find(path);
        ASSERT_TRUE(t) << path;
        t->gameObject()->GetComponent<platform::Button>()->Press();
    }
    std::string TextAt(platform::Component* panel, const std::string& path) {
        platform::Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<platform::Text>()->text() : "";
    }
    void Shot(const std::string& name) {
        const std::filesystem::path dir = LevelShotDir();
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / name).string()));
    }
    PlayerBubbles* launcher = nullptr;
};

// Gold buys the panel's booster for its price; short of gold nothing is spent and the panel stays.
TEST_F(BoosterPurchase, GoldBuysTheBoosterOfTheButtonThatOpenedThePanel) {
    BuyPropPanel* panel = PressWithNoneOwned(PropType::Booster_Wind);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurPropIndex, 2);
    EXPECT_EQ(panel->GoldPrice, Tuning::Get().BoosterPack3Price);
    EXPECT_EQ(TextAt(panel, "bg/btn_buy/Text2"), std::to_string(Tuning::Get().BoosterPack3Price));
    EXPECT_FALSE(panel->transform()->Find("bg/btn_ad")->gameObject()->activeSelf()) << "no ad outside the free edition";
    pd()->SetCurGold(Tuning::Get().BoosterPack3Price - 1);
    Press(panel, "bg/btn_buy");
    app.Step(Frame);
    EXPECT_EQ(pd()->CurGold(), Tuning::Get().BoosterPack3Price - 1);
    EXPECT_EQ(BuyPropPanel::Instance(), panel) << "short of gold the panel stays";
    pd()->SetCurGold(Tuning::Get().BoosterPack3Price + 5);
    Press(panel, "bg/btn_buy");
    app.RunFor(0.5);
    EXPECT_EQ(pd()->CurGold(), 5);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Wind), Tuning::Get().BoosterPack3Count);
    EXPECT_EQ(BuyPropPanel::Instance(), nullptr);
    // The reward panel shows the bought booster and stores none of it; its collect flies the
    // picture to the launcher, closes, and picks the booster on the bottom bar, which takes one
    // of the pack into the launcher.
    RewardPanel* reward = RewardPanel::Instance();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->CurTypeStr(), "buyProp");
    reward->OnCollectButton();
    app.RunFor(1.5);
    EXPECT_EQ(RewardPanel::Instance(), nullptr);
    EXPECT_TRUE(launcher->IsSpecialBubbleActive() && launcher->curSpecialBubbleType == PropType::Booster_Wind);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Wind), Tuning::Get().BoosterPack3Count - 1);
}

// A hundred fragments a booster: too few leave the exchange grey and untappable.
TEST_F(BoosterPurchase, FragmentsExchangeOnlyWhenEnoughAreOwned) {
    const int needed = Tuning::Get().BoosterPack1Count * 100;
    for (int owned : {needed - 50, needed + 50}) {
        SCOPED_TRACE(owned);
        pd()->SetFragmentCount(PropType::Fragment_light, owned);
        BuyPropPanel* panel = PressWithNoneOwned(PropType::Booster_Light);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextAt(panel, "bg/btn_buy2/Text"), std::to_string(owned) + "/" + std::to_string(needed));
        Press(panel, "bg/btn_buy2");
        app.RunFor(0.7);
        const bool enough = owned >= needed;
        EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_light), enough ? owned - needed : owned);
        EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light), enough ? Tuning::Get().BoosterPack1Count : 0);
        EXPECT_EQ(BuyPropPanel::Instance() == nullptr, enough);
        if (BuyPropPanel* open = BuyPropPanel::Instance()) open->OnClose2();
        app.Step(Frame);
    }
}

// Free edition: a completed advertisement opens the wheel with the panel's booster pool and rests
// the ad button; the prize is credited by the fly-in overlay, the wheel closes after it, a booster
// prize closes the buy panel too and goes straight into the launcher. A skipped one changes nothing.
TEST_F(BoosterPurchase, AnAdvertisementSpinsTheWheelWhosePrizeFliesIn) {
    Edition::SetFree(true);
    TuningOverride tuning([](Tuning& t) { t.BoosterOfferCooldowns = {"600", "600", "900", "900"}; });
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Skipped);
    BuyPropPanel* panel = PressWithNoneOwned(PropType::Booster_Fire);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->transform()->Find("bg/btn_ad")->gameObject()->activeSelf());
    Press(panel, "bg/btn_ad");
    app.RunFor(3);
    EXPECT_EQ(BuyPropTrunPanel::Instance(), nullptr) << "a skipped advertisement spins nothing";
    EXPECT_FALSE(panel->AdResting());

    panel->OnClose2();
    app.Step(Frame);

    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    // Two seeded draws: the first stops on a gold prize of the Fire pool, the second on a Fire.
    std::set<int> kindsWon;
    for (int pick : {0, 1}) {
        SCOPED_TRACE(pick);
        BuyPropTrunPanel::RandomBelow() = [pick](int n) { return pick == 0 ? 0 : std::max(n - 2, 0); };
        pd()->SetBoosterAdBuyTime(PropType::Booster_Fire, "-1");
        panel = PressWithNoneOwned(PropType::Booster_Fire);
        ASSERT_NE(panel, nullptr);
        const int gold = pd()->CurGold();
        Press(panel, "bg/btn_ad");
        ASSERT_TRUE(app.RunUntil([] { return BuyPropTrunPanel::Instance() != nullptr; }, 3, Frame));
        EXPECT_TRUE(panel->AdResting());
        EXPECT_NE(pd()->GetBoosterAdBuyTime(PropType::Booster_Fire), "-1");
        platform::Ref<BuyPropTrunPanel> wheel(BuyPropTrunPanel::Instance());
        ASSERT_TRUE(app.RunUntil([&] { return ActionsPanel::Instance() != nullptr; }, 10, Frame));
        const PrizeEntry won = wheel->WonEntry();
        kindsWon.insert(won.kind);
        if (won.kind == 0) EXPECT_EQ(pd()->CurGold(), gold + won.amount) << "credited before anything flies";
        else EXPECT_EQ(pd()->GetBoosterCount(static_cast<PropType>(won.kind - 1)), won.amount);
        if (pick == 0) {
            app.RunFor(1.05);  // the coins on their way to the counter
            Shot("wheel_gold_flyin.png");
        } else {
            Shot("wheel_booster_shown.png");
        }
        ASSERT_TRUE(wheel) << "the wheel waits for the fly-in";
        ASSERT_TRUE(app.RunUntil([&] { return !wheel; }, 5, Frame));
        EXPECT_EQ(ActionsPanel::Instance(), nullptr);
        app.RunFor(0.5);
        EXPECT_EQ(BuyPropPanel::Instance() == nullptr, won.kind != 0) << "a booster prize closes the buy panel";
        if (won.kind == 4) {
            EXPECT_TRUE(launcher->IsSpecialBubbleActive()) << "the Fire won goes into the launcher";
            EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Fire), won.amount - 1);
        }
        if (BuyPropPanel* open = BuyPropPanel::Instance()) open->OnClose2();
        app.Step(Frame);
    }
    EXPECT_EQ(kindsWon, (std::set<int>{0, 4}));
}

// The wheel waits for the overlay's close however the overlay closes: closed at once, before its
// coins have flown, it still lets the wheel go.
TEST_F(BoosterPurchase, AnOverlayClosedEarlyStillLetsTheWheelClose) {
    Edition::SetFree(true);
    TuningOverride tuning([](Tuning& t) { t.BoosterOfferCooldowns = {"600", "600", "900", "900"}; });
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    BuyPropTrunPanel::RandomBelow() = [](int) { return 0; };  // a gold prize: the slowest fly-in
    pd()->SetBoosterAdBuyTime(PropType::Booster_Fire, "-1");
    BuyPropPanel* panel = PressWithNoneOwned(PropType::Booster_Fire);
    ASSERT_NE(panel, nullptr);
    Press(panel, "bg/btn_ad");
    ASSERT_TRUE(app.RunUntil([] { return BuyPropTrunPanel::Instance() != nullptr; }, 3, Frame));
    platform::Ref<BuyPropTrunPanel> wheel(BuyPropTrunPanel::Instance());
    ASSERT_TRUE(app.RunUntil([&] { return ActionsPanel::Instance() != nullptr; }, 10, Frame));
    ActionsPanel::Instance()->OnClose2();
    EXPECT_TRUE(app.RunUntil([&] { return !wheel; }, 1, Frame)) << "the wheel closes with the overlay";
    app.Step(Frame);
}

// A wheel's prize is credited the moment the overlay gets it, by kind, and the overlay closes by
// itself: a prize on show after 0.8 s, diamonds after their flight, gold after its coins.
TEST_F(BoosterPurchase, TheOverlayCreditsAPrizeAtOnceAndClosesWhenItsFlightEnds) {
    struct Case { PrizeEntry prize; int gold, diamonds, thunder, mineFragments; double closedBy; };
    for (const Case& c : {Case{{0, 150, 1}, 150, 0, 0, 0, 2.75}, Case{{7, 3, 1}, 0, 3, 0, 0, 2.6},
                          Case{{2, 2, 1}, 0, 0, 2, 0, 0.9}, Case{{12, 40, 1}, 0, 0, 0, 40, 0.9},
                          Case{{9, 1, 1}, 0, 0, 0, 0, 0.9}}) {
        SCOPED_TRACE(c.prize.kind);
        pd()->SetCurGold(0);
        pd()->SetLotteryNums(0);
        pd()->SetBoosterCount(PropType::Booster_Thunder, 0);
        pd()->SetFragmentCount(PropType::Fragment_mine, 0);
        int closes = 0;
        auto id = ActionsPanel::IsClosePanelEnd2().Add([&](bool end) { closes += end ? 1 : 0; });
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
        ASSERT_NE(root, nullptr);
        root->gameObject()->GetComponent<ActionsPanel>()->PropAction(nullptr, c.prize, false, false, "test", "PropTrun");
        EXPECT_EQ(pd()->CurGold(), c.gold);
        EXPECT_EQ(pd()->LotteryNums(), c.diamonds);
        EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Thunder), c.thunder);
        EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_mine), c.mineFragments);
        app.RunFor(c.closedBy - 0.2);
        EXPECT_EQ(closes, 0) << "still flying";
        app.RunFor(0.3);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(ActionsPanel::Instance(), nullptr);
        ActionsPanel::IsClosePanelEnd2().Remove(id);
        app.Step(Frame);
    }
}

// The gold fly-in sends up to five coins below 100 gold, ten to 299 and twenty from 300.
TEST_F(BoosterPurchase, AGoldFlyInSendsCoinsByTheAmount) {
    for (auto [gold, coins] : {std::pair{0, 0}, {1, 1}, {99, 5}, {100, 10}, {299, 10}, {300, 20}, {5000, 20}})
        EXPECT_EQ(ActionsPanel::CoinCount(gold), coins) << gold;
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// A gold purchase stores the price and the booster in the same moment: a kill right after the
// tap, before any counter or panel moves, finds both stored or neither.
TEST_F(BoosterPurchase, ThePriceAndTheBoosterAreStoredTogetherAtTheTap) {
    TuningOverride tuning([](Tuning& t) {
        t.BoosterPack3Price = 120;
        t.BoosterPack3Count = 2;
    });
    BuyPropPanel* panel = PressWithNoneOwned(PropType::Booster_Wind);
    ASSERT_NE(panel, nullptr);
    pd()->SetCurGold(panel->GoldPrice + 7);
    const auto before = StoredValues();
    ASSERT_FALSE(before.empty());
    panel->BuyWithGold();
    const auto changed = ChangedValues(before, StoredValues());
    EXPECT_EQ(changed.count("curGold") ? changed.at("curGold") : "", "7");
    EXPECT_EQ(changed.count("num_boosters_2") ? changed.at("num_boosters_2") : "", "2");
}

}  // namespace
}  // namespace Pellora::test
