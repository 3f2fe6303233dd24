// The home shell's counters after the real start (logo, then the home screen): gold and diamond
// changes stored, reported and heard by the top bar's counters, the diamond button's gate, the
// avatar.
#include <gtest/gtest.h>

#include "game/framework/BaseUIPanel.h"
#include "platform/core/Objects.h"

#include <climits>
#include <string>

#include "MapTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/framework/CounterHold.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class HomeCounters : public test::MapTest {
protected:
    void Arrive(int unlock) {
        platform::Prefs::SetInt("unlock_level", unlock);
        platform::Prefs::SetInt("curGold", 300);
        platform::Prefs::SetInt("lotteryNums", 12);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 12, 1.0 / 60.0));
        Advance(0.5);
        shell = NewSelectLevelPanel::Instance();
    }
    platform::Text* Label(const char* counter) {
        return driver.Find(std::string("UICanvas/NewSelectLevelPanel/TopUI/top/") + counter + "/Text")->GetComponent<platform::Text>();
    }
    std::string Param(const platform::SdkCall* c, const char* name) {
        if (!c) return "<no call>";
        for (auto& [k, v] : c->props)
            if (k == name) return v.ToText();
        return "<none>";
    }

    NewSelectLevelPanel* shell = nullptr;
    platform::TestDriver driver{app};
};

// A gold grant is stored and reported, and the counter hears it: it runs to the stored gold in
// half a second, or (held by a fly-in) waits for the coins and counts up from what it showed.
TEST_F(HomeCounters, GoldGainIsStoredReportedAndCountedUp) {
    Arrive(5);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(Label("gold")->text(), "300");
    Wallet::Grant(Currency::Gold, 50, {.reason = "test_reward"});
    EXPECT_EQ(PlayerDataManager::Instance()->CurGold(), 350);
    const platform::SdkCall* c = sdk.calls.Last("AppAnalytics", "LogEvent", "get_coins");
    EXPECT_EQ(Param(c, "change_num"), "50");
    EXPECT_EQ(Param(c, "change_before"), "300");
    EXPECT_EQ(Param(c, "change_after"), "350");
    Advance(0.25);
    const int counting = std::stoi(Label("gold")->text());
    EXPECT_GT(counting, 300) << "no fly-in: the counter runs to the stored gold";
    EXPECT_LT(counting, 350);
    Advance(0.5);
    EXPECT_EQ(Label("gold")->text(), "350");

    {
        CounterHold hold(Currency::Gold);
        Wallet::Grant(Currency::Gold, 50, {.reason = "piggy"});
        Advance(1);
        EXPECT_EQ(Label("gold")->text(), "350") << "held for the coins";
        CounterHold::Landed(Currency::Gold).Invoke({50, true});
    }
    EXPECT_EQ(Label("gold")->text(), "350") << "the count-up starts after the pulse";
    Advance(0.3);
    int shown = std::stoi(Label("gold")->text());
    EXPECT_GT(shown, 350);
    EXPECT_LT(shown, 400);
    Advance(0.5);
    EXPECT_EQ(Label("gold")->text(), "400");
}

TEST_F(HomeCounters, DiamondSpendIsReportedAsUse) {
    Arrive(5);
    EXPECT_TRUE(Wallet::Spend(Currency::Diamonds, 5, {.reason = "spin"}));
    EXPECT_EQ(PlayerDataManager::Instance()->LotteryNums(), 7);
    Advance(0.6);
    EXPECT_EQ(Label("lottery")->text(), "7") << "the counter counts the price off";
    EXPECT_NE(sdk.calls.Last("AppAnalytics", "LogEvent", "use_ticket"), nullptr);
}

// Counters the home screen adds to stay defined at the top of int, whatever the store held
// (the sanitizer build stops at any overflow): the avatar, gold and diamond gains.
TEST_F(HomeCounters, CountersAtTheTopOfIntStayThere) {
    Arrive(5);
    ASSERT_NE(shell, nullptr);
    PlayerDataManager* pd = PlayerDataManager::Instance();
    pd->SetHeadOpenCount(5);
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/TopUI/top/head"));
    Advance(0.2);
    ASSERT_EQ(pd->HeadOpenCount(), 6);
    // The picker's behaviour lives above the map (game/settings): its bare template is taken away.
    for (auto& [id, panel] : BaseUIPanel::Instance()->OpenPanels())
        if (id == PanelId::HeadPanel) platform::Destroy(panel);
    Advance(0.5);
    pd->SetCurGold(INT_MAX);
    pd->SetLotteryNums(INT_MAX);
    pd->SetHeadOpenCount(INT_MAX);
    Wallet::Grant(Currency::Gold, 50, {.reason = "test_reward"});
    Wallet::Grant(Currency::Diamonds, 5, {.reason = "test_reward"});
    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/TopUI/top/head"));
    Advance(0.2);
    EXPECT_EQ(pd->CurGold(), INT_MAX);
    EXPECT_EQ(pd->LotteryNums(), INT_MAX);
    EXPECT_EQ(pd->HeadOpenCount(), INT_MAX);
}

// The diamond button opens from level 21 and is grey before; a first start picks avatar 0 or 1
// and lights its badge.
TEST(HomeTopBar, DiamondGateAndFirstAvatar) {
    struct Case { int unlock; bool open; };
    for (Case c : {Case{20, false}, Case{21, true}}) {
        SCOPED_TRACE(c.unlock);
        test::MapWorld world;
        platform::Prefs::SetInt("unlock_level", c.unlock);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(world.app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 12, 1.0 / 60.0));
        world.Advance(0.2);
        platform::TestDriver d(world.app);
        auto* button = d.Find("UICanvas/NewSelectLevelPanel/TopUI/top/lottery/Button")->GetComponent<platform::Button>();
        EXPECT_EQ(button->interactable(), c.open);
        EXPECT_EQ(button->gameObject()->GetComponent<platform::Image>()->material() == "UIGrey", !c.open) << "looks as it works";
        int avatar = PlayerDataManager::Instance()->Head_curSelect();
        EXPECT_TRUE(avatar == 0 || avatar == 1) << avatar;
        EXPECT_TRUE(d.Find("UICanvas/NewSelectLevelPanel/TopUI/top/head/tip")->activeSelf());
    }
}

}  // namespace
}  // namespace Pellora
