// The booster buttons of the level's bottom bar: the amount label up to the unlimited mark, the
// press with none owned, a paid booster used and taken back with the real counts reported, and
// the charge bar's "Free" label.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/PlayerDataManager.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LevelSceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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

// A level offers the boosters that the tutorials have brought in by then, and the free bomb and
// laser charges with theirs. A booster not offered has no button and ignores a press; the level
// that brings one in slides its button up from below, with its sound.
TEST_F(BoosterButton, ALevelOffersTheBoostersItsTutorialsHaveBroughtIn) {
    const std::array<PropType, 4> kinds{PropType::Booster_Light, PropType::Booster_Thunder, PropType::Booster_Wind,
                                        PropType::Booster_Fire};
    struct Case { int level; std::array<bool, 4> offered; int introduced; };
    for (Case c : {Case{4, {false, false, false, false}, -1}, Case{5, {true, false, false, false}, 0},
                   Case{7, {true, false, false, true}, 3}, Case{11, {true, false, true, true}, 2},
                   Case{13, {true, true, true, true}, 1}, Case{14, {true, true, true, true}, -1}}) {
        SCOPED_TRACE(c.level);
        for (PropType kind : kinds) pd()->SetBoosterCount(kind, 3);
        Open(c.level);
        for (int i = 0; i < 4; ++i) {
            InGameBoosterButton* b = Button(kinds[i]);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->IsAvailable(), c.offered[i]) << i;
            EXPECT_EQ(b->gameObject()->activeSelf(), c.offered[i]) << i;
            // Every button rests at y 150 of its bar; the one brought in starts 1000 below.
            float y = b->GetComponent<platform::RectTransform>()->anchoredPosition().y;
            if (c.offered[i]) { EXPECT_NEAR(y, i == c.introduced ? -850 : 150, 1) << i; }
        }
        bool heard = app.RunUntil([] { return AudioController::Instance()->isSoundPlaying("sound_booster_open"); }, 1.2, Frame);
        EXPECT_EQ(heard, c.introduced >= 0);
        app.RunFor(2);  // the slide takes 2.2 s after 0.4 s
        ASSERT_TRUE(WaitForInput());
        if (c.introduced >= 0) {
            EXPECT_NEAR(Button(kinds[c.introduced])->GetComponent<platform::RectTransform>()->anchoredPosition().y, 150, 1);
        }
        auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
        EXPECT_EQ(launcher->isTempBoosterAvailable_Bomb, c.offered[0]);
        EXPECT_EQ(launcher->isTempBoosterAvailable_Lazer, c.offered[3]);
        ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 3, Frame));
        for (int i = 0; i < 4; ++i) {
            if (c.offered[i]) continue;
            Button(kinds[i])->Button_Pressed(false);
            EXPECT_EQ(pd()->GetBoosterCount(kinds[i]), 3) << i;
            EXPECT_FALSE(launcher->IsSpecialBubbleActive()) << i;
        }
    }
}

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
    Open(14);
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

    auto* glow = fire->transform()->Find("BG/Glow")->gameObject()->GetComponent<platform::Image>();
    fire->SetFillAmount(1, 0, true);
    EXPECT_EQ(fire->AmountLabel(), "Free");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    EXPECT_TRUE(fire->VFXShown());
    app.RunFor(0.6);
    EXPECT_GT(glow->color().a, 0.7f);  // the glow pulses over a full bar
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
    EXPECT_FALSE(fire->VFXShown());
    app.RunFor(0.2);
    EXPECT_FLOAT_EQ(glow->color().a, 0);
}

}  // namespace
}  // namespace Pellora
