// The currency bar never stores: a call counts its counter from (stored - delta) to stored, or
// writes the stored value at once; a bar destroyed mid-count keeps its text and drops the
// callback; the first live bar is the Instance, whichever other bar goes.
#include <gtest/gtest.h>

#include <string>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/TopUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

constexpr double Step = 1.0 / 100.0;

class CurrencyBar : public PanelTest {
protected:
    void SetUp() override {
        pd()->SetCurGold(500);
        pd()->SetLotteryNums(40);
        Common::CurGameMode = GameMode::InstanceZones;
        Common::CurZoneId = InstanceZoneId::Bee;
        pd()->SetInstanceZoneLives(InstanceZoneId::Bee, 4);
    }
    void TearDown() override {
        Common::CurGameMode = GameMode::Normal;
        Common::CurZoneId = InstanceZoneId::Null;
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    TopUI* MakeBar() {
        auto* bar = platform::GameObject::Create("TopUI");
        bar->AddComponent<platform::RectTransform>();
        bar->transform()->SetParent(canvas->transform(), false);
        auto* top = Node("top", bar->transform());
        for (const char* counter : {"gold", "lottery", "life"})
            Node("Text", Node(counter, top))->gameObject()->AddComponent<platform::Text>();
        TopUI* ui = bar->AddComponent<TopUI>();
        app.Step(Step);
        return ui;
    }
    static platform::Transform* Node(const char* name, platform::Transform* parent) {
        auto* go = platform::GameObject::Create(name);
        go->AddComponent<platform::RectTransform>();
        go->transform()->SetParent(parent, false);
        return go->transform();
    }
    static std::string Shown(TopUI* bar, const char* counter) {
        return bar->transform()->Find(std::string("top/") + counter + "/Text")->gameObject()->GetComponent<platform::Text>()->text();
    }
};

// The two flags: "set text" writes and calls back within the call; "animate" pulses, counts from
// (stored - delta) and calls back once the count ends; with both off nothing happens.
TEST_F(CurrencyBar, GoldAndDiamondCountersByFlag) {
    TopUI* bar = MakeBar();
    EXPECT_EQ(Shown(bar, "gold"), "500");
    EXPECT_EQ(Shown(bar, "lottery"), "40");
    struct Case {
        const char* what;
        bool animate, setText;
    };
    for (Case c : {Case{"set text", false, true}, Case{"animate", true, false}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.what);
        for (bool gold : {true, false}) {
            SCOPED_TRACE(gold ? "gold" : "diamonds");
            const char* counter = gold ? "gold" : "lottery";
            const int stored = gold ? pd()->CurGold() + 100 : pd()->LotteryNums() + 10;
            const int delta = gold ? 100 : 10;
            bar->transform()->Find(std::string("top/") + counter + "/Text")->gameObject()->GetComponent<platform::Text>()->SetText("x");
            if (gold) pd()->SetCurGold(stored); else pd()->SetLotteryNums(stored);
            int ends = 0;
            auto onEnd = [&ends](bool done) { ends += done ? 1 : 0; };
            if (gold) bar->GoldGetAction(delta, onEnd, c.animate, c.setText);
            else bar->LotteryGetAction(delta, onEnd, c.animate, c.setText);
            EXPECT_EQ(ends, c.setText ? 1 : 0);
            EXPECT_EQ(Shown(bar, counter), c.setText ? std::to_string(stored) : "x");
            if (c.animate) {
                // The count starts from stored - delta (its first frame already a step on).
                for (int i = 0; i < 20 && Shown(bar, counter) == "x"; ++i) app.Step(Step);
                const int first = std::stoi(Shown(bar, counter));
                EXPECT_GE(first, stored - delta);
                EXPECT_LT(first, stored - delta + delta / 5);
                app.RunFor(0.2, Step);
                const int mid = std::stoi(Shown(bar, counter));
                EXPECT_GT(mid, stored - delta);
                EXPECT_LT(mid, stored);
                EXPECT_EQ(ends, 0);
            }
            app.RunFor(1, Step);
            EXPECT_EQ(ends, c.setText || c.animate ? 1 : 0);
            EXPECT_EQ(Shown(bar, counter), c.setText || c.animate ? std::to_string(stored) : "x");
        }
    }
    EXPECT_EQ(pd()->CurGold(), 800) << "the bar never stores";
    EXPECT_EQ(pd()->LotteryNums(), 70);
}

// A life just spent (4 left) counts 5 -> 4; the callback comes when the icon's pulse ends.
TEST_F(CurrencyBar, ASpentLifeCountsDownByOne) {
    TopUI* bar = MakeBar();
    EXPECT_EQ(Shown(bar, "life"), "4");
    int ends = 0;
    bar->LifeGetAction(-1, [&ends](bool) { ++ends; });
    app.RunFor(0.05, Step);
    EXPECT_EQ(Shown(bar, "life"), "5");
    app.RunFor(0.4, Step);
    EXPECT_EQ(ends, 0);
    app.RunFor(0.2, Step);
    EXPECT_EQ(ends, 1);
    app.RunFor(0.5, Step);
    EXPECT_EQ(Shown(bar, "life"), "4");
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 4);
}

// Outside the zones the life counter hides.
TEST_F(CurrencyBar, TheLifeCounterShowsOnlyInTheZones) {
    Common::CurGameMode = GameMode::Normal;
    TopUI* bar = MakeBar();
    EXPECT_FALSE(bar->Life->gameObject()->activeSelf());
}

// Destroyed mid-count: the text stays where it was and the callback never runs. The Instance is
// the first live bar: another bar's end leaves it, its own end hands it on.
TEST_F(CurrencyBar, ADestroyedBarDropsItsCountAndOnlyItsInstance) {
    TopUI* first = MakeBar();
    TopUI* second = MakeBar();
    EXPECT_EQ(TopUI::Instance(), first);
    pd()->SetCurGold(600);
    int ends = 0;
    second->GoldGetAction(100, [&ends](bool) { ++ends; }, true, false);
    app.RunFor(0.3, Step);
    const std::string mid = Shown(second, "gold");
    platform::DestroyImmediate(second->gameObject());
    EXPECT_EQ(TopUI::Instance(), first);
    app.RunFor(1, Step);
    EXPECT_EQ(ends, 0);
    TopUI* third = MakeBar();
    platform::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TopUI::Instance(), third);
    EXPECT_NE(mid, "600");
    EXPECT_EQ(pd()->CurGold(), 600);
}

}  // namespace
}  // namespace Pellora::test
