// The booster buttons of the level's bottom bar: the amount label up to the unlimited mark, the
// press with none owned, a paid booster used and taken back with the real counts reported, and
// the charge bar's "Free" label.
#include <gtest/gtest.h>

#include <string>

#include "game/data/PlayerDataManager.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LevelSceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Pellora {
namespace {

class BoosterButton : public test::LevelScene {
protected:
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    InGameBoosterButton* Button(PropType kind) { return InGameBoosterButton::Find(kind); }
    bool MarkShown(InGameBoosterButton* b) {
        platform::Transform* mark = b->transform()->Find("Count/spMark");
        return mark && mark->gameObject()->activeSelf();
    }
    // The change numbers of the last booster report of an event.
    std::string LastReport(const char* event) {
        const platform::SdkCall* call = sdk.calls.Last("EventAnalytics", "Track", event);
        if (!call) return "";
        std::string shape;
        for (auto& [name, value] : call->props)
            if (name.rfind("change_", 0) == 0) shape += name + "=" + value.ToText() + " ";
        return shape;
    }
};

TEST_F(BoosterButton, AmountsShowUpToTheUnlimitedMarkWhichStaysForGood) {
    Open(9);
    InGameBoosterButton* wind = Button(PropType::Booster_Wind);
    ASSERT_NE(wind, nullptr);
    struct Case { int amount; const char* label; bool unlimited; };
    for (Case c : {Case{0, "+", false}, Case{-3, "+", false}, Case{7, "7", false}, Case{89999, "89999", false},
                   Case{90000, "", true}, Case{5, "", true}}) {
        SCOPED_TRACE(c.amount);
        wind->UpdateAmount(c.amount, true);
        EXPECT_EQ(wind->AmountLabel(), c.label);
        EXPECT_EQ(wind->isUnlimit, c.unlimited);
        EXPECT_EQ(MarkShown(wind), c.unlimited);
    }
}

TEST_F(BoosterButton, WithNoneOwnedAPressOpensTheBuyPanel) {
    Open(9);
    ASSERT_TRUE(WaitForInput());
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 3, Frame));
    pd()->SetBoosterCount(PropType::Booster_Fire, 0);
    InGameBoosterButton* fire = Button(PropType::Booster_Fire);
    ASSERT_NE(fire, nullptr);
    fire->UpdateAmount(0, true);
    fire->Button_Pressed(false);
    EXPECT_TRUE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::BuyPropPanel));
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Fire), 0);
    EXPECT_EQ(fire->AmountLabel(), "+");
}

TEST_F(BoosterButton, APaidBoosterIsUsedAndTakenBackWithTheRealCounts) {
    Open(9);
    ASSERT_TRUE(WaitForInput());
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 3, Frame));
    pd()->SetBoosterCount(PropType::Booster_Thunder, 3);
    InGameBoosterButton* thunder = Button(PropType::Booster_Thunder);
    ASSERT_NE(thunder, nullptr);
    thunder->Button_Pressed(false);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Thunder), 2);
    EXPECT_TRUE(thunder->isTrigger);
    EXPECT_EQ(LastReport("use_booster"), "change_reason=game_use change_num=-1 change_before=3 change_after=2 ");
    ASSERT_TRUE(launcher->IsSpecialBubbleActive());
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 3, Frame));

    // Wind while the thunder bubble is up changes nothing.
    pd()->SetBoosterCount(PropType::Booster_Wind, 4);
    Button(PropType::Booster_Wind)->Button_Pressed(false);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Wind), 4);

    thunder->Button_Pressed(false);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Thunder), 3);
    EXPECT_FALSE(thunder->isTrigger);
    EXPECT_FALSE(launcher->IsSpecialBubbleActive());
    EXPECT_EQ(LastReport("get_booster"), "change_reason=game_back change_num=1 change_before=2 change_after=3 ");
    EXPECT_EQ(thunder->AmountLabel(), "3");
}

TEST_F(BoosterButton, AFullFlashingChargeReadsFreeAndAPartOneShowsTheOwnedCount) {
    Open(9);
    ASSERT_TRUE(WaitForInput());
    pd()->SetBoosterCount(PropType::Booster_Fire, 4);
    InGameBoosterButton* fire = Button(PropType::Booster_Fire);
    ASSERT_NE(fire, nullptr);
    platform::Transform* barNode = fire->transform()->Find("BG/Bar");
    ASSERT_NE(barNode, nullptr);
    auto* bar = barNode->gameObject()->GetComponent<platform::Image>();
    ASSERT_NE(bar, nullptr);

    fire->SetFillAmount(1, 0, true);
    EXPECT_EQ(fire->AmountLabel(), "Free");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    // A full bar keeps its "Free" through an amount update.
    fire->UpdateAmount(4, true);
    EXPECT_EQ(fire->AmountLabel(), "Free");

    fire->SetFillAmount(0.5f, 0.3f, false);
    app.Step(Frame);
    EXPECT_GT(bar->fillAmount(), 0.5f);  // still on its way down
    EXPECT_EQ(fire->AmountLabel(), "Free");
    app.RunUntil([&] { return fire->AmountLabel() == "4"; }, 1, Frame);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(fire->AmountLabel(), "4");

    // Back to empty with none owned: "+".
    pd()->SetBoosterCount(PropType::Booster_Fire, 0);
    fire->SetFillAmount(0, 0, false);
    EXPECT_EQ(fire->AmountLabel(), "+");
}

}  // namespace
}  // namespace Pellora
