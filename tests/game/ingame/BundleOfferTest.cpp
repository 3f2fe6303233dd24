// The bundle offer after a lost level: nothing is credited before the store confirms the
// purchase, one tap buys once, the price is the store's, and declining leads on.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/data/Tuning.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LosePanel2.h"
#include "game/ingame/ResultPanel.h"
#include "platform/core/Objects.h"
#include "platform/sdk/TestPurchaseStore.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

// Plays the offer shown after a lost level against a test store whose price and outcome the tests
// choose. SetUp fixes the price and a balance of 100 gold before the level opens, and the tests
// then open the panel, tap buy or close and step the clock. The store answers only as frames pass,
// so checks made straight after a tap see the state before the purchase, and those made after
// stepping see the credit, the closed panel and the extra shots.
class BundleOffer : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        sdk.store.SetPrice("com.pellora.bubble.helppack", 1.99);
        pd()->SetCurGold(100);
        Open(Level());
        ASSERT_TRUE(WaitForInput());
    }
    // SetUp runs once the fixture is fully constructed, so an override in a derived fixture
    // decides which level is opened.
    virtual int Level() const { return 1; }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // Being a member, it is in place before SetUp opens the level. The 10 extra shots are the
    // number the purchase test later expects on top of the old count.
    TuningOverride tuning_{[](Tuning& t) { t.SecondLoseExtraShots = 10; }};
    LosePanel2* OpenOffer() {
        BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel2, true);
        app.RunFor(0.1);
        // The result is null if the panel did not come up; the pointer is also no longer valid
        // once the panel has closed.
        return LosePanel2::Instance();
    }
    std::string TextAt(const std::string& path) {
        platform::Transform* t = LosePanel2::Instance()->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    int Boosters(PropType type) { return pd()->GetBoosterCount(type); }
    // Uses Alive() and tests it first, so a missing panel manager counts as "not open".
    bool IsOpen(PanelId id) { return BaseUIPanel::Alive() && BaseUIPanel::Alive()->IsPanelOpen(id); }
};

TEST_F(BundleOffer, ShowsTheBundleRowAndTheStoresPrice) {
    LosePanel2* panel = OpenOffer();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->bundle().gold, 2500);
    EXPECT_EQ(TextAt("bg/icon1/Text"), "$1.99");
    // The two leading spaces are part of the expected label.
    EXPECT_EQ(TextAt("bg/icon1/Text2"), "  2500");
    EXPECT_EQ(TextAt("bg/icon3/Text"), "x1");
}

TEST_F(BundleOffer, AConfirmedPurchaseCreditsTheBundleAndTheLevelGoesOn) {
    LosePanel2* panel = OpenOffer();
    // Boosters and shots are read before buying, so the later checks compare gains and do not
    // depend on what the player starts with.
    int light = Boosters(PropType::Booster_Light), fire = Boosters(PropType::Booster_Fire);
    int shots = platform::FindObjectOfType<PlayerBubbles>()->NumBubblesLeft;
    panel->OnBuy();
    // The second tap comes while the first purchase is still unanswered and must be ignored: the
    // store sees one call, and the gold rises once, from 100 by 2500 to 2600.
    panel->OnBuy();
    EXPECT_EQ(pd()->CurGold(), 100) << "nothing before the store has answered";
    app.Step(1.0 / 60);
    app.Step(1.0 / 60);
    EXPECT_EQ(sdk.calls.Count("Store", "Purchase"), 1);
    EXPECT_EQ(pd()->CurGold(), 2600);
    EXPECT_EQ(Boosters(PropType::Booster_Light), light + 1);
    EXPECT_EQ(Boosters(PropType::Booster_Fire), fire + 1);
    EXPECT_FALSE(pd()->IsRemoveAdsPlayer());
    app.RunFor(0.3);
    EXPECT_EQ(LosePanel2::Instance(), nullptr);
    // The extra shots arrive later than the gold and the closing of the panel, so the count is
    // read about a second after the taps.
    app.RunFor(0.75);
    EXPECT_EQ(platform::FindObjectOfType<PlayerBubbles>()->NumBubblesLeft, shots + 10);
}

// From level 13 on every booster slot shows.
class BundleOfferWithBoosters : public BundleOffer {
protected:
    int Level() const override { return 14; }
};

TEST_F(BundleOfferWithBoosters, APurchaseRaisesAPlusLabelOverTheSlotOfEachBoosterInIt) {
    LosePanel2* panel = OpenOffer();
    ASSERT_TRUE(panel);
    int props[4];
    // The panel is destroyed once the purchase goes through, so its amounts are copied while it
    // still exists.
    std::copy(std::begin(panel->bundle().props), std::end(panel->bundle().props), props);  // the panel goes
    panel->OnBuy();
    app.RunFor(0.4);
    ASSERT_EQ(LosePanel2::Instance(), nullptr);
    const char* slots[4] = {"PropA", "PropB", "PropC", "PropD"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(slots[i]);
        platform::GameObject* slot = platform::GameObject::Find(std::string("UICanvas/GameUI/BottomBarB/Content/") + slots[i]);
        platform::Transform* shown = slot ? slot->transform()->Find("ShowText") : nullptr;
        ASSERT_TRUE(shown);
        // Each slot must have the label object, but for a booster that is not in the bundle its
        // visibility and text are left unchecked. An amount of 1 reads "+1".
        if (props[i] == 0) continue;
        EXPECT_TRUE(shown->gameObject()->activeSelf());
        EXPECT_EQ(shown->gameObject()->GetComponent<platform::Text>()->text(), "+" + std::to_string(props[i]));
    }
}

TEST_F(BundleOffer, AFailedPurchaseCreditsNothingAndKeepsTheOffer) {
    sdk.store.SetOutcome(platform::PurchaseOutcome::Fail);
    LosePanel2* panel = OpenOffer();
    int light = Boosters(PropType::Booster_Light);
    panel->OnBuy();
    app.RunFor(1.5);
    EXPECT_EQ(pd()->CurGold(), 100);
    EXPECT_EQ(Boosters(PropType::Booster_Light), light);
    // The very same panel must still be open, not a new one in its place.
    ASSERT_EQ(LosePanel2::Instance(), panel);
    // The pending flag is what has to clear here, or the second attempt below would be taken for a
    // repeated tap.
    EXPECT_FALSE(panel->PurchasePending());
    // The player may try again.
    sdk.store.SetOutcome(platform::PurchaseOutcome::Confirm);
    panel->OnBuy();
    app.RunFor(0.1);
    EXPECT_EQ(pd()->CurGold(), 2600);
}

TEST_F(BundleOffer, DecliningLeadsToTheConfirmationOrTheResult) {
    struct Case {
        int level;
        const char* gift;
        PanelId next;
    };
    // Each of the last two cases changes one thing from the first: level 20 with the same gift, or
    // level 21 with "0;null". Either change alone leads straight to the result, so the
    // confirmation depends on both level and gift.
    for (auto c : {Case{21, "1;3", PanelId::SurePanel2}, Case{20, "1;3", PanelId::ResultPanel},
                   Case{21, "0;null", PanelId::ResultPanel}}) {
        SCOPED_TRACE(c.level);
        pd()->SetCurSelectLevel(c.level);
        pd()->SetCurlevelGift(c.gift);
        LosePanel2* panel = OpenOffer();
        ASSERT_TRUE(panel);
        panel->OnClose();
        app.RunFor(0.4);
        EXPECT_EQ(LosePanel2::Instance(), nullptr);
        EXPECT_TRUE(IsOpen(c.next));
        // Whichever panel came up is removed before the next case, otherwise IsOpen could be
        // answered by a leftover. The result panel is closed through its own method.
        if (ResultPanel* result = ResultPanel::Instance()) {
            EXPECT_EQ(result->result(), "lose");
            result->OnClose2();
        }
        // The confirmation is found by its object name and destroyed at once; the step after the
        // loop lets the scene take note before the next offer opens.
        for (BaseUIBase* open : platform::FindObjectsOfType<BaseUIBase>())
            if (open->gameObject()->name.find("SurePanel2") != std::string::npos) platform::DestroyImmediate(open->gameObject());
        app.Step(1.0 / 60);
    }
}

}  // namespace
}  // namespace Pellora::test
