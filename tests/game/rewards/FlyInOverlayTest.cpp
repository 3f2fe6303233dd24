// The fly-in overlay only shows what is stored (a wheel's prize it stores itself, before anything
// moves): how many coins fly and when each kind of fly-in closes, goods from the reward panel's
// slots, and overlays closed or destroyed early.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/MapTestSupport.h"
#include "game/rewards/ActionsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

constexpr double Step = 1.0 / 100.0;

class FlyInOverlay : public PanelTest {
protected:
    void SetUp() override {
        pd()->SetCurGold(1000);
        pd()->SetLotteryNums(50);
        closeId = ActionsPanel::MyCallDelegate().Add([this](bool isEnd) { closes += isEnd ? 1 : 0; });
    }
    void TearDown() override { ActionsPanel::MyCallDelegate().Remove(closeId); }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    ActionsPanel* OpenOverlay() {
        platform::GameObject* go = Open(PanelId::ActionsPanel, false);
        return go ? go->GetComponent<ActionsPanel>() : nullptr;
    }
    // Runs to `seconds` after `start` (the time of the call).
    void RunTo(double start, double seconds) {
        const double left = start + seconds - platform::Time::timeAsDouble();
        if (left > 0) app.RunFor(left, Step);
    }
    // The reward panel's slot row: one slot per entry, each with its "icon".
    platform::Transform* SlotRow(int slots) {
        auto* row = platform::GameObject::Create("items");
        row->AddComponent<platform::RectTransform>();
        row->transform()->SetParent(canvas->transform(), false);
        for (int i = 0; i < slots; ++i) {
            auto* slot = platform::GameObject::Create("slot" + std::to_string(i));
            slot->AddComponent<platform::RectTransform>();
            slot->transform()->SetParent(row->transform(), false);
            slot->transform()->SetLocalPosition({-300.0f + 200.0f * static_cast<float>(i), 0, 0});
            auto* icon = platform::GameObject::Create("icon");
            icon->AddComponent<platform::RectTransform>()->SetSizeDelta({150, 150});
            icon->AddComponent<platform::Image>();
            icon->transform()->SetParent(slot->transform(), false);
        }
        return row->transform();
    }
    std::string Text(ActionsPanel* overlay, const std::string& path) {
        platform::Transform* t = overlay->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    bool Active(ActionsPanel* overlay, const std::string& path) {
        platform::Transform* t = overlay->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    int CoinsIn(ActionsPanel* overlay, const char* group) { return overlay->transform()->Find(group)->childCount() - 1; }
    bool IsOpen() { return !platform::FindObjectsOfType<ActionsPanel>(true).empty(); }

    platform::Event<bool>::Id closeId{};
    int closes = 0;
};

// Coins by amount, and the end of a gold fly-in at delay + (N - 1) * 0.1 + 1.0 s, when the gold
// copy shows the stored gold.
TEST_F(FlyInOverlay, CoinsByAmountAndTheEndOfAGoldFlyIn) {
    struct Case {
        int gold, coins;
    };
    for (Case c : {Case{1, 1}, Case{99, 5}, Case{100, 10}, Case{299, 10}, Case{300, 20}, Case{5000, 20}}) {
        SCOPED_TRACE(c.gold);
        closes = 0;
        ActionsPanel* overlay = OpenOverlay();
        ASSERT_NE(overlay, nullptr);
        const double start = platform::Time::timeAsDouble();
        const float delay = 0.3f;
        overlay->GoldActions(c.gold, delay, nullptr, {}, true);
        EXPECT_EQ(Text(overlay, "Content/top/gold/Text"), std::to_string(1000 - c.gold));
        RunTo(start, delay + 0.05);
        EXPECT_EQ(CoinsIn(overlay, "bg/golds"), c.coins);
        const double end = delay + (c.coins - 1) * 0.1 + 1.0;
        RunTo(start, end - 0.05);
        EXPECT_EQ(Text(overlay, "Content/top/gold/Text"), "1000");
        EXPECT_EQ(ActionsPanel::Instance(), overlay);
        EXPECT_EQ(closes, 0);
        RunTo(start, end + 0.05);
        EXPECT_EQ(ActionsPanel::Instance(), nullptr);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(pd()->CurGold(), 1000) << "a fly-in never stores";
        app.Step(Step);
    }
}

// Goods from the reward panel: the list's gold (at most three fly-ins), and lists that end on
// their first landing item, on their diamonds, or (with nothing to fly) on their own.
TEST_F(FlyInOverlay, GoodsCloseOnTheirFirstLandingOrWithTheFirstGold) {
    struct Case {
        const char* what;
        std::vector<std::string> goods;
        double closesAt;
        int flyIns;
    };
    const Case cases[] = {
        {"a booster and diamonds: the booster lands at 1.0 s", {"2;3", "7;20"}, 1.0, 0},
        {"diamonds only: the end after they land", {"7;20"}, 1.75, 0},
        {"nothing to fly still ends", {}, 1.0, 0},
        {"an entry that is not an item ends as well", {"junk"}, 1.0, 0},
        {"four gold entries fly three times; the first gold fly-in ends it", {"0;10", "0;5", "0;20", "0;30"}, 0.3 + 0.4 + 1.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closes = 0;
        ActionsPanel* overlay = OpenOverlay();
        ASSERT_NE(overlay, nullptr);
        const double start = platform::Time::timeAsDouble();
        overlay->GoodsActions(c.goods, SlotRow(static_cast<int>(c.goods.size())), "test", true);
        RunTo(start, 0.35);
        int flyIns = 0;
        for (const char* group : {"bg/golds", "bg/golds1", "bg/golds2"}) flyIns += CoinsIn(overlay, group) > 0 ? 1 : 0;
        EXPECT_EQ(flyIns, c.flyIns);
        RunTo(start, c.closesAt - 0.05);
        EXPECT_EQ(ActionsPanel::Instance(), overlay);
        RunTo(start, c.closesAt + 0.05);
        EXPECT_EQ(ActionsPanel::Instance(), nullptr);
        EXPECT_EQ(closes, 1);
        RunTo(start, 4);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(pd()->CurGold(), 1000);
        EXPECT_EQ(pd()->LotteryNums(), 50);
    }
}

// Copies are laid over the active slots only: an inactive slot uses up no entry; an avatar shows
// its picture without an amount; diamonds count the diamond copy up to the stored value.
TEST_F(FlyInOverlay, CopiesFollowTheActiveSlots) {
    ActionsPanel* overlay = OpenOverlay();
    ASSERT_NE(overlay, nullptr);
    platform::Transform* row = SlotRow(4);
    row->GetChild(1)->gameObject()->SetActive(false);
    const double start = platform::Time::timeAsDouble();
    overlay->GoodsActions({"1;2", "9;1", "7;20"}, row, "test", true);
    EXPECT_TRUE(Active(overlay, "bg/props/item0"));
    EXPECT_EQ(Text(overlay, "bg/props/item0/Text"), "+2");
    EXPECT_FALSE(Active(overlay, "bg/props/item1"));
    EXPECT_TRUE(Active(overlay, "bg/props/item2/icon/head"));
    EXPECT_FALSE(Active(overlay, "bg/props/item2/Text"));
    EXPECT_EQ(Text(overlay, "bg/props/item3/Text"), "+20");
    EXPECT_EQ(Text(overlay, "Content/top/lottery/Text"), "30");
    EXPECT_EQ(overlay->diamondItemIndices, std::vector<int>{2});
    RunTo(start, 0.95);
    EXPECT_EQ(Text(overlay, "Content/top/lottery/Text"), "30");
    // The first item lands at 1.0 s and closes it; the diamond still flying changes nothing stored.
    RunTo(start, 1.05);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(pd()->LotteryNums(), 50);
}

// The zone map of a gift shows its reel whether or not a zone is named (no zone: the first zone's
// look); gift copies leave 0.1 s later than goods, so the first item lands at 1.1 s.
TEST_F(FlyInOverlay, AGiftsZoneMapShowsItsReelAndLandsLate) {
    for (const char* zone : {"", "Weekend1"}) {
        SCOPED_TRACE(zone);
        pd()->SetInstanceZones_treasureMap(zone);
        closes = 0;
        ActionsPanel* overlay = OpenOverlay();
        ASSERT_NE(overlay, nullptr);
        const double start = platform::Time::timeAsDouble();
        overlay->GiftActions({"18;1"}, SlotRow(1), "test", false);
        RunTo(start, 0.15);
        platform::Transform* holder = overlay->transform()->Find("bg/props/item0/icon2");
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->childCount(), 1);
        EXPECT_TRUE(holder->GetChild(0)->gameObject()->activeSelf());
        EXPECT_FALSE(Active(overlay, "bg/props/item0/Text"));
        EXPECT_FALSE(Active(overlay, "bg/props/item0/icon"));
        RunTo(start, 1.05);
        EXPECT_EQ(closes, 0);
        RunTo(start, 1.15);
        EXPECT_EQ(closes, 1);
    }
}

// A wheel's prize is stored at the call, before any animation, under the key every other reward
// of its kind uses; kinds without a stored counter store nothing.
TEST_F(FlyInOverlay, AWheelPrizeIsStoredAtOnceUnderItsKindsKey) {
    pd()->SetHead_common(std::string(50, '0'));
    struct Case {
        int kind, amount;
        std::vector<std::string> keys;  // what changes
    };
    const Case cases[] = {
        {0, 150, {"curGold"}},
        {3, 2, {"num_boosters_2"}},
        {6, 1, {"num_boosters_5"}},
        {7, 20, {"lotteryNums"}},
        {8, 3, {"TreasureMapCurFragmentNums"}},
        {9, 3, {"head_common"}},
        {11, 40, {"Fragment_Fragment_light"}},
        {16, 5, {"Fragment_Fragment_head"}},
        {18, 7, {"Fragment_InstanceZones_treasureMap"}},
        {17, 2, {}},
        {10, 1, {}},
        {19, 1, {}},
        {-1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ActionsPanel* overlay = OpenOverlay();
        ASSERT_NE(overlay, nullptr);
        const auto before = StoredValues();
        overlay->PropAction(nullptr, std::vector<int>{c.kind, c.amount}, false, true, "TurntablePanel", "Diamonds");
        std::map<std::string, std::string> changed = ChangedValues(before, StoredValues());
        std::vector<std::string> keys;
        for (auto& [k, v] : changed) keys.push_back(k);
        EXPECT_EQ(keys, c.keys);
        // Closing at once loses nothing and adds nothing.
        const auto stored = StoredValues();
        platform::DestroyImmediate(overlay->gameObject());
        app.RunFor(3, Step);
        EXPECT_TRUE(ChangedValues(stored, StoredValues()).empty());
    }
    EXPECT_EQ(pd()->CurGold(), 1150);
    EXPECT_EQ(pd()->LotteryNums(), 70);
    EXPECT_EQ(pd()->GetFragmentCount(PropType::InstanceZones_treasureMap), 1) << "one map whatever the amount";
}

// When each prize route closes: a booster on show at 0.8 s, a flying prize at 2.5 s, gold when its
// fly-in (150 gold: ten coins) ends.
TEST_F(FlyInOverlay, EachPrizeRouteClosesOnItsOwnTimer) {
    struct Case {
        const char* what;
        int kind, amount;
        bool flyPrize;
        double closesAt;
    };
    const Case cases[] = {
        {"a booster of the booster wheel stays on show", 1, 1, false, 0.8},
        {"a booster of the lottery wheel flies to the bag", 1, 1, true, 2.5},
        {"diamonds always fly", 7, 5, false, 2.5},
        {"gold rises as ten coins", 0, 150, false, 0.5 + 0.3 + 0.9 + 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closes = 0;
        ActionsPanel* overlay = OpenOverlay();
        ASSERT_NE(overlay, nullptr);
        const double start = platform::Time::timeAsDouble();
        overlay->PropAction(nullptr, std::vector<int>{c.kind, c.amount}, false, c.flyPrize, "BuyPropTrunPanel", "PropTrun");
        RunTo(start, c.closesAt - 0.05);
        EXPECT_EQ(closes, 0);
        RunTo(start, c.closesAt + 0.05);
        EXPECT_EQ(closes, 1);
        RunTo(start, 5);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(IsOpen());
    }
}

// The star flight and the "+n" label close their overlay and open nothing after it.
TEST_F(FlyInOverlay, StarsAndTheLabelCloseTheirOverlay) {
    struct Case {
        const char* what;
        bool stars;
        double closesAt;
    };
    for (Case c : {Case{"three stars", true, 2.2}, Case{"a +5 label", false, 0.7}}) {
        SCOPED_TRACE(c.what);
        closes = 0;
        ActionsPanel* overlay = OpenOverlay();
        ASSERT_NE(overlay, nullptr);
        const double start = platform::Time::timeAsDouble();
        if (c.stars)
            overlay->StarsAction(3);
        else
            overlay->BallMove(5);
        if (!c.stars) EXPECT_EQ(Text(overlay, "bg/ball/b1/Text"), "+5");
        RunTo(start, c.closesAt - 0.05);
        EXPECT_EQ(closes, 0);
        RunTo(start, c.closesAt + 0.1);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(IsOpen());
        RunTo(start, 4);
        EXPECT_FALSE(IsOpen());
    }
}

// An overlay destroyed mid-flight (three gold fly-ins and a diamond count running) takes every
// timer of its own with it: the next overlay keeps its Instance to its own end, closes once, and
// the stored values stay as stored.
TEST_F(FlyInOverlay, ADestroyedOverlayNeverClosesTheNextOne) {
    ActionsPanel* first = OpenOverlay();
    ASSERT_NE(first, nullptr);
    first->GoodsActions({"0;100", "0;300", "7;20", "0;50"}, SlotRow(4), "test", true);
    app.RunFor(0.9, Step);
    platform::Destroy(first->gameObject());
    app.Step(Step);
    EXPECT_FALSE(IsOpen());
    ActionsPanel* second = OpenOverlay();
    ASSERT_NE(second, nullptr);
    const double start = platform::Time::timeAsDouble();
    second->GoldActions(5000, 0.3f, nullptr, {}, true);  // 20 coins: ends at 0.3 + 1.9 + 1.0 s
    RunTo(start, 3.15);
    EXPECT_EQ(ActionsPanel::Instance(), second);
    EXPECT_EQ(closes, 0);
    RunTo(start, 3.25);
    EXPECT_EQ(ActionsPanel::Instance(), nullptr);
    EXPECT_EQ(closes, 1);
    RunTo(start, 6);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(pd()->CurGold(), 1000);
    EXPECT_EQ(pd()->LotteryNums(), 50);
}

}  // namespace
}  // namespace Pellora::test
