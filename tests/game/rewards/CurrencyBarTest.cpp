// The currency bar never stores: its gold and diamond counters follow the wallet and the fly-ins'
// landings, its lives count by a change it is told of; a bar destroyed mid-count keeps its text
// and drops the callback; the first live bar is the Instance, whichever other bar goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/framework/CounterHold.h"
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
        LevelAttempt::Current().Mode = GameMode::InstanceZones;
        LevelAttempt::Current().Zone = InstanceZoneId::Bee;
        pd()->SetInstanceZoneLives(InstanceZoneId::Bee, 4);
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

// The gold and diamond counters follow the wallet: a change runs them to the stored value from
// what they show in half a second; while a fly-in holds the currency they keep what they showed,
// and its landing shows the stored value (coins) or pulses and counts up to it (diamonds); a hold
// that ends without a landing shows the stored value.
TEST_F(CurrencyBar, GoldAndDiamondCountersFollowTheWallet) {
    TopUI* bar = MakeBar();
    EXPECT_EQ(Shown(bar, "gold"), "500");
    EXPECT_EQ(Shown(bar, "lottery"), "40");
    enum class Then { Nothing, Show, Count, Release };
    struct Case {
        const char* what;
        bool held;
        Then then;
    };
    for (Case c : {Case{"a grant", false, Then::Nothing}, Case{"a coin landing", true, Then::Show},
                   Case{"a diamond landing", true, Then::Count}, Case{"a hold let go", true, Then::Release}}) {
        SCOPED_TRACE(c.what);
        for (Currency currency : {Currency::Gold, Currency::Diamonds}) {
            const bool gold = currency == Currency::Gold;
            SCOPED_TRACE(gold ? "gold" : "diamonds");
            const char* counter = gold ? "gold" : "lottery";
            const int before = Wallet::Balance(currency), delta = gold ? 100 : 10;
            std::optional<CounterHold> hold;
            if (c.held) hold.emplace(currency);
            Wallet::Grant(currency, delta, {.reason = "test"});
            EXPECT_EQ(Shown(bar, counter), std::to_string(before)) << "a count, a wait or a hold: not at once";
            if (c.then == Then::Show) CounterHold::Landed(currency).Invoke({delta, false});
            if (c.then == Then::Count) CounterHold::Landed(currency).Invoke({delta, true});
            hold.reset();
            if (c.then == Then::Count || c.then == Then::Nothing) {
                // The count starts from what the counter showed (its first frame already a step on).
                for (int i = 0; i < 20 && Shown(bar, counter) == std::to_string(before); ++i) app.Step(Step);
                const int first = std::stoi(Shown(bar, counter));
                EXPECT_GE(first, before);
                EXPECT_LT(first, before + delta / 5);
                app.RunFor(0.2, Step);
                const int mid = std::stoi(Shown(bar, counter));
                EXPECT_GT(mid, before);
                EXPECT_LT(mid, before + delta);
            } else {
                EXPECT_EQ(Shown(bar, counter), std::to_string(before + delta));
            }
            app.RunFor(1, Step);
            EXPECT_EQ(Shown(bar, counter), std::to_string(before + delta));
        }
    }
    EXPECT_EQ(pd()->CurGold(), 900) << "the bar never stores";
    EXPECT_EQ(pd()->LotteryNums(), 80);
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
    LevelAttempt::Current().Mode = GameMode::Normal;
    TopUI* bar = MakeBar();
    EXPECT_FALSE(bar->Life->gameObject()->activeSelf());
}

// Destroyed mid-count: the text stays where it was and the callback never runs. The Instance is
// the first live bar: another bar's end leaves it, its own end hands it on.
TEST_F(CurrencyBar, ADestroyedBarDropsItsCountAndOnlyItsInstance) {
    TopUI* first = MakeBar();
    TopUI* second = MakeBar();
    EXPECT_EQ(TopUI::Instance(), first);
    int ends = 0;
    second->LifeGetAction(-1, [&ends](bool) { ++ends; });
    {
        CounterHold hold(Currency::Gold);
        Wallet::Grant(Currency::Gold, 100, {.reason = "test"});
        CounterHold::Landed(Currency::Gold).Invoke({100, true});
    }
    app.RunFor(0.3, Step);
    const std::string mid = Shown(second, "gold");
    platform::DestroyImmediate(second->gameObject());
    EXPECT_EQ(TopUI::Instance(), first);
    app.RunFor(1, Step);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Shown(first, "gold"), "600") << "the bar that stays counts on";
    TopUI* third = MakeBar();
    platform::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TopUI::Instance(), third);
    EXPECT_NE(mid, "600");
    EXPECT_EQ(pd()->CurGold(), 600);
}

}  // namespace
}  // namespace Pellora::test
