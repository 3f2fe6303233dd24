// The HUD side of boosters on a real level: the charge rings, the laser's combo badge, stored
// boosters and shots gained, extra shots flown in, the level-start bonus and the free shop's ad tiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "game/base/KestUtils.h"
#include "game/data/LevelAttempt.h"
#include "game/engine/HudPort.h"
#include "game/board/BubbleFactory.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class HudBoosters : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(14);  // every booster is offered from level 13 on
        ASSERT_TRUE(WaitForInput());
        ui = GameUIManager::Instance();
        ASSERT_NE(ui, nullptr);
        launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
        ASSERT_NE(launcher, nullptr);
        ASSERT_EQ(ui->buttons.size(), 4u);
        ASSERT_TRUE(ui->comboBadge);
        LevelAttempt::Current().LevelItems.clear();
    }
    void TearDown() override {
        LevelAttempt::Current().LevelItems.clear();
        LevelScene::TearDown();
    }
    platform::RectTransform* buttons(int i) const { return ui->buttons[static_cast<size_t>(i)].get(); }
    bool BadgeShown() const { return ui->comboBadge->gameObject()->activeSelf(); }
    GameUIManager* ui = nullptr;
    PlayerBubbles* launcher = nullptr;
};

// A booster button's base is a world point: seen through the camera it stands on the button.
TEST_F(HudBoosters, BoosterBaseIsTheButtonsPointInTheWorld) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        platform::Vector3 onScreen = buttons(i)->position();
        platform::Vector3 world = ui->GetBoosterBasePos(i);
        platform::Vector3 seen = KestUtils::WorldToScreen(world);
        EXPECT_NEAR(seen.x, onScreen.x, 0.5f);
        EXPECT_NEAR(seen.y, onScreen.y, 0.5f);
        EXPECT_GT((world - onScreen).magnitude(), 1.0f) << "a screen point passed off as a world point";
    }
    EXPECT_EQ(ui->GetBoosterBasePos(4), platform::Vector3::zero());
    EXPECT_EQ(ui->GetBoosterBasePos(-1), platform::Vector3::zero());
}

// The laser's charge counts the combo: the badge shows "x2" from the second rising step, stops
// showing after the sixth, and a charge back to 0 resets it.
TEST_F(HudBoosters, LaserChargeCountsTheComboBadge) {
    ui->BootsOpenParams[3] = true;
    ui->SetBoosterButtonFill(PropType::Booster_Fire, 1 / 7.0f, 0, false);
    EXPECT_EQ(ui->ComboCount, 1);
    EXPECT_FALSE(BadgeShown());
    ui->SetBoosterButtonFill(PropType::Booster_Fire, 2 / 7.0f, 0, false);
    EXPECT_EQ(ui->ComboCount, 2);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(ui->comboText->text(), "x2");
    ASSERT_TRUE(ui->buttonBars[3]);
    EXPECT_FLOAT_EQ(ui->buttonBars[3]->fillAmount(), 2 / 7.0f);
    // The same charge again is no step.
    ui->SetBoosterButtonFill(PropType::Booster_Fire, 2 / 7.0f, 0, false);
    EXPECT_EQ(ui->ComboCount, 2);
    for (int i = 3; i <= 6; ++i) ui->SetBoosterButtonFill(PropType::Booster_Fire, i / 7.0f, 0, false);
    EXPECT_EQ(ui->comboText->text(), "x6");
    EXPECT_TRUE(BadgeShown());
    ui->SetBoosterButtonFill(PropType::Booster_Fire, 1, 0, false);
    EXPECT_EQ(ui->ComboCount, 7);
    EXPECT_FALSE(BadgeShown());
    app.RunFor(2);  // the seventh step's fade resets the combo
    ui->SetBoosterButtonFill(PropType::Booster_Fire, 0, 0, false);
    EXPECT_EQ(ui->ComboCount, 0);
    EXPECT_FLOAT_EQ(ui->LazerFillNums, 0);
    EXPECT_FLOAT_EQ(ui->buttonBars[3]->fillAmount(), 0);
}

// A full bomb charge counts its free bomb 0.75 s later; with no colour bubbles left nothing.
TEST_F(HudBoosters, FullBombChargeCountsLater) {
    ui->BootsOpenParams[0] = true;
    ui->CollectFreeBombNums = 0;
    ui->SetBoosterButtonFill(PropType::Booster_Light, 1, 0.1f, true);
    app.RunFor(0.7);
    EXPECT_EQ(ui->CollectFreeBombNums, 0);
    app.RunFor(0.1);
    EXPECT_EQ(ui->CollectFreeBombNums, 1);
    EXPECT_FLOAT_EQ(ui->buttonBars[0]->fillAmount(), 1);
}

// Zero or negative amounts change nothing; a gain adds to the store and the button's count.
TEST_F(HudBoosters, BoosterAndShotGains) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetBoosterCount(PropType::Booster_Thunder, 2);
    const int shots = launcher->NumBubblesLeft;
    const int events = sdk.calls.Count("EventAnalytics", "Track");
    for (int n : {0, -3}) {
        ui->AddBoosterNum(n, PropType::Booster_Thunder, "BuyPropPanel", "gold");
        ui->AddShootBubbleNum(n, "test", 0);
    }
    EXPECT_EQ(data->GetBoosterCount(PropType::Booster_Thunder), 2);
    EXPECT_EQ(launcher->NumBubblesLeft, shots);
    EXPECT_EQ(sdk.calls.Count("EventAnalytics", "Track"), events);
    ui->AddBoosterNum(3, PropType::Booster_Thunder, "BuyPropPanel", "gold");
    EXPECT_EQ(data->GetBoosterCount(PropType::Booster_Thunder), 5);
    EXPECT_EQ(launcher->BoosterBuy_LevelBlast, 3);
    ui->AddShootBubbleNum(4, "test", 0);
    EXPECT_EQ(launcher->NumBubblesLeft, shots + 4);
    EXPECT_GT(sdk.calls.Count("EventAnalytics", "Track"), events);
}

// Extra shots fly in one by one and count only when the last one arrives, then the action runs.
TEST_F(HudBoosters, ExtraShotsCountWhenTheLastFlightArrives) {
    const int shots = launcher->NumBubblesLeft;
    int actions = 0;
    ui->AddBubbles(3, "test", [&] { ++actions; }, false);
    app.RunFor(0.45);
    EXPECT_EQ(launcher->NumBubblesLeft, shots);
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(app.RunUntil([&] { return actions > 0; }, 2));
    EXPECT_EQ(launcher->NumBubblesLeft, shots + 3);
    EXPECT_EQ(actions, 1);
}

// Each extra shot starts its flight most of a world unit below its resting place (the spread is in
// world units, the flights live on the screen overlay), so one frame in it is still below it.
TEST_F(HudBoosters, ExtraShotFlightsStartBelowTheirRestInTheWorld) {
    platform::Transform* vfxs = ui->addBubbles ? ui->addBubbles->Find("vfxs") : nullptr;
    ASSERT_NE(vfxs, nullptr);
    ASSERT_GE(vfxs->childCount(), 3);
    std::vector<platform::Vector3> rest;
    for (int i = 0; i < 3; ++i) rest.push_back(KestUtils::ScreenToWorld(vfxs->GetChild(i)->position()));
    ui->AddBubbles(3, "test", nullptr, false);
    app.RunFor(0.5 + 1.0 / 60);
    for (int i = 0; i < 3; ++i) {
        const platform::Vector3 now = KestUtils::ScreenToWorld(vfxs->GetChild(i)->position());
        EXPECT_LT(now.y, rest[i].y - 0.1f) << "flight " << i;
    }
}

// The level-start bonus: a booster row flies to its button and frees it; a shots row grants
// nothing here; the list is empty afterwards either way.
TEST_F(HudBoosters, LevelItemsFreesItsBooster) {
    LevelAttempt::Current().LevelItems = {{10, 5, 50}};
    const int shots = launcher->NumBubblesLeft;
    ui->AddProps_play2();
    EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty());
    app.RunFor(2);
    EXPECT_EQ(launcher->NumBubblesLeft, shots);

    LevelAttempt::Current().LevelItems = {{3, 1, 20}, {4, 1, 20}};
    ui->AddProps_play2();
    EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty());
    EXPECT_FALSE(launcher->isTempBoosterOn_Wind);
    app.RunFor(2);
    EXPECT_TRUE(launcher->isTempBoosterOn_Wind);
    EXPECT_FALSE(launcher->isTempBoosterOn_Lazer);
    EXPECT_FLOAT_EQ(ui->buttonBars[2]->fillAmount(), 1);

    ui->PropFreeShow(0, true);
    EXPECT_TRUE(launcher->isTempBoosterOn_Bomb);
    EXPECT_EQ(logic->CurShootFallCount, PlayerBubbles::BombCharge);
}

// A booster shot drops the other slots' bubble pictures and raises them again after; a booster
// the level does not offer stays down. A gained booster slides its button in.
TEST_F(HudBoosters, LockCoversFollowTheLevelsBoosters) {
    auto bubbleY = [&](int i) {
        return buttons(i)->Find("BG/Bubble")->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition().y;
    };
    ui->BootsOpenParams = {true, false, true, true, true};
    for (int i = 0; i < 4; ++i) Hud().LockCover_Close(static_cast<InGameButtonSlot>(i));
    app.RunFor(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(bubbleY(i), -300) << i;
    for (int i = 0; i < 4; ++i) Hud().LockCover_Open(static_cast<InGameButtonSlot>(i));
    app.RunFor(0.2);
    EXPECT_NEAR(bubbleY(0), 0, 0.01);
    EXPECT_FLOAT_EQ(bubbleY(1), -300);
    EXPECT_NEAR(bubbleY(2), 0, 0.01);
    // The secondary bubble's slot is not a button.
    Hud().LockCover_Close(InGameButtonSlot::SecondaryBubble);
    app.RunFor(0.5);
    EXPECT_NEAR(bubbleY(3), 0, 0.01);
    // A hidden button (a booster gift for a slot the level has none in) comes in showing 1.
    const float restY = ui->buttons[1]->anchoredPosition().y;
    ui->buttons[1]->gameObject()->SetActive(false);
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Booster_Thunder, 1);  // the gift is stored first
    ui->ShowBoosterBottomUpAnim(1);
    EXPECT_TRUE(ui->buttons[1]->gameObject()->activeSelf());
    EXPECT_EQ(ui->buttons[1]->gameObject()->GetComponent<InGameBoosterButton>()->AmountLabel(), "1");
    EXPECT_FLOAT_EQ(ui->buttons[1]->anchoredPosition().y, restY - 1000);
    app.RunFor(2.35);
    EXPECT_NEAR(ui->buttons[1]->anchoredPosition().y, restY, 0.01) << "2.2 s after 0.1 s";
    EXPECT_NEAR(bubbleY(1), 0, 0.01);
    ui->HideBoosterBottomUpAnim(0);
    app.RunFor(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(bubbleY(i), -300) << i;
}

// Shots from the ad chest: the chest pops up first and the shots count only when the last of
// their flights, which leave 0.75 s later, arrives.
TEST_F(HudBoosters, AdChestGivesItsShotsAfterItOpens) {
    ASSERT_TRUE(ui->PlayAdChest);
    platform::Transform* box = ui->PlayAdChest->Find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    const int shots = launcher->NumBubblesLeft;
    int actions = 0;
    ui->AddBubbles(2, "test", [&] { ++actions; }, true);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    app.RunFor(1.6);  // 0.75 + 0.5 + at least 0.4 s of flight
    EXPECT_EQ(launcher->NumBubblesLeft, shots);
    ASSERT_TRUE(app.RunUntil([&] { return actions > 0; }, 2));
    EXPECT_EQ(launcher->NumBubblesLeft, shots + 2);
    app.RunFor(1);
    EXPECT_FALSE(box->gameObject()->activeSelf());  // gone again
}

// Free props of a level-start bonus fly to their places on the field; each is shown as it lands,
// and an amount above the props the field holds marks only those.
TEST_F(HudBoosters, FreePropsFlyToTheirPlacesOnTheField) {
    Pellora::BubbleFactory* factory = logic->BubbleFactory();
    ASSERT_NE(factory, nullptr);
    std::vector<platform::Ref<platform::GameObject>> props;
    for (int i = 0; i < 2; ++i) {
        auto* go = platform::GameObject::Create("prop", logic->transform());
        go->transform()->SetPosition(At(0, 2 + 3 * i)->transform()->position());
        go->SetActive(false);
        props.emplace_back(go);
        factory->freePropObjects.emplace_back(go);
    }
    LevelAttempt::Current().LevelItems = {{5, 3, 10}};
    ui->AddProps_play2();
    EXPECT_TRUE(LevelAttempt::Current().LevelItems.empty());
    app.RunFor(0.75 + 0.4);
    EXPECT_FALSE(props[0]->activeSelf());
    app.RunFor(1.5);
    EXPECT_TRUE(props[0]->activeSelf());
    EXPECT_TRUE(props[1]->activeSelf());
    platform::Transform* vfxs = ui->addBubbles->Find("vfxs");
    ASSERT_NE(vfxs, nullptr);
    for (int i = 0; i < vfxs->childCount(); ++i) EXPECT_FALSE(vfxs->GetChild(i)->gameObject()->activeSelf()) << i;
    factory->freePropObjects.clear();
}

// When the bottom bars come in, each booster button shows the stored amount again.
TEST_F(HudBoosters, ButtonsReadTheirAmountsWhenTheBarsComeIn) {
    auto* button = ui->buttons[1]->gameObject()->GetComponent<InGameBoosterButton>();
    ASSERT_NE(button, nullptr);
    PlayerDataManager::Instance()->SetBoosterCount(button->boosterBubbleType, 7);
    EXPECT_NE(button->curAmount, 7);
    ui->ShowBottom(0.3f, 0.1f);
    app.RunFor(0.2);
    EXPECT_NE(button->curAmount, 7);
    app.RunFor(0.4);
    EXPECT_EQ(button->curAmount, 7);
    EXPECT_EQ(button->AmountLabel(), "7");
    PlayerDataManager::Instance()->SetBoosterCount(button->boosterBubbleType, 2);
    ui->ShowBottom(0, 0);
    EXPECT_EQ(button->curAmount, 2);
}


// The swap button's light takes the launcher's colour, green and blue lifted by a quarter, opaque.
TEST_F(HudBoosters, SwapLightTakesTheLauncherColour) {
    ASSERT_TRUE(ui->SwapBubblesLight && ui->SwapBubblesLightGlow_A && ui->SwapBubblesLightGlow_B);
    Hud().SwapBubbleColorChange(platform::Color(0.2f, 0.3f, 0.9f, 0.5f), 0.3f, false);
    app.RunFor(0.4);
    for (platform::Image* image : {ui->SwapBubblesLight.get(), ui->SwapBubblesLightGlow_A.get(), ui->SwapBubblesLightGlow_B.get()}) {
        platform::Color c = image->color();
        EXPECT_NEAR(c.r, 0.2f, 1e-3);
        EXPECT_NEAR(c.g, 0.55f, 1e-3);
        EXPECT_NEAR(c.b, 1.0f, 1e-3);
        EXPECT_NEAR(c.a, 1.0f, 1e-3);
    }
}


// The ad tiers: the first threshold at or above the count; past the last one, the last tier.
TEST(AdCountReward, ColumnByCount) {
    const std::vector<std::vector<std::string>> table{{"tiers", "1", "3", "5", "8"}, {"kind", "0", "1", "0", "4"}};
    struct Case {
        int count, column;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{8, 4}, Case{9, 4}, Case{500, 4}})
        EXPECT_EQ(GameUIManager::AdCountRewardColumn(table, c.count), c.column) << c.count;
    EXPECT_EQ(GameUIManager::AdCountRewardColumn({}, 3), 0);
    EXPECT_EQ(GameUIManager::AdCountRewardColumn({{"tiers"}}, 3), 0);
}

}  // namespace
}  // namespace Pellora::test
