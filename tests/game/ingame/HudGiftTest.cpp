// Gifts applied by the level HUD: the level-end text, the one-time explanations, the level-box
// state of treasure boxes, and the gift state every kind leaves done.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "game/ingame/RewardsPort.h"
#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/ingame/GuidePanel.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class HudGift : public HudTest {};

// Every kind leaves the gift state done, so a won level that waited on it can end.
TEST_F(HudGift, EveryKindLeavesTheGiftDone) {
    for (const auto& m : Members<GiftType>()) {
        SCOPED_TRACE(std::string(m.name));
        Common::GiftGuideState = -1;
        ui->GetGift(static_cast<int>(m.value));
        EXPECT_EQ(Common::GiftGuideState, 1);
    }
}

// The pet is rescued once and explained once per player; boosters name themselves.
TEST_F(HudGift, PetAndBoosterTexts) {
    ui->GetGift(static_cast<int>(GiftType::Gift_GuidePet));
    EXPECT_TRUE(Common::PetRescued);
    EXPECT_EQ(ui->CurLevelGuideStr, PreData::Instance()->GetText(20104));
    EXPECT_EQ(pd()->InfoData()[1], '1');
    ui->GetGift(static_cast<int>(GiftType::Gift_BoosterWind));
    EXPECT_EQ(ui->CurLevelGuideStr, PreData::Instance()->GetText(20112));
}

// The count of the level box left by a treasure box depends on the highest unlocked level.
TEST_F(HudGift, TreasureBoxCounts) {
    struct Case {
        const char* stored;
        GiftType box;
        int level;
        const char* expected;
    } cases[] = {
        {"0;null", GiftType::Gift_TreasureBoxB, 20, "2;Gift_TreasureBoxB"},
        {"1;null", GiftType::Gift_TreasureBoxB, 25, "4;Gift_TreasureBoxB"},
        {"2;Gift_TreasureBoxB", GiftType::Gift_TreasureBoxB, 25, "2;Gift_TreasureBoxB"},
        {"0;null", GiftType::Gift_TreasureBoxC, 5, "1;Gift_TreasureBoxC"},
        {"3;null", GiftType::Gift_TreasureBoxC, 8, "4;Gift_TreasureBoxC"},
        {"0;null", GiftType::Gift_TreasureBoxC, 30, "4;Gift_TreasureBoxC"},
        {"", GiftType::Gift_TreasureBoxB, 3, "0;Gift_TreasureBoxB"},
        {"x", GiftType::Gift_TreasureBoxC, 3, "1;Gift_TreasureBoxC"},  // a broken count reads as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUIManager::NextLevelBox(c.stored, c.box, c.level), c.expected) << c.stored << " " << c.level;

    pd()->SetCurUnlockLevel(20);
    ui->GetGift(static_cast<int>(GiftType::Gift_TreasureBoxB));
    EXPECT_EQ(ui->CurLevelBox, "2;Gift_TreasureBoxB");
    EXPECT_EQ(ui->CurLevelGuideStr, PreData::Instance()->GetText(20124));
}

// A booster gift shows its text on the overlay's bottom strip: it takes no touches, so play
// goes on, and it goes away by itself. Never over a tutorial of the level's own.
TEST_F(HudGift, ABoosterGiftShowsItsStripAndItGoes) {
    ui->GetGift(static_cast<int>(GiftType::Gift_BoosterThunder));
    GuidePanel* guide = GuidePanel::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->ShownLayout(), GuideTipLayout::t6);
    platform::Transform* strip = guide->transform()->Find("bg/Tips/tip6/Text");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->gameObject()->GetComponent<platform::Text>()->text(), PreData::Instance()->GetText(20113));
    for (platform::Transform* t : {guide->transform(), guide->transform()->Find("bg/Tips/tip6")}) {
        auto* catcher = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr;
        EXPECT_TRUE(!catcher || !catcher->raycastTarget()) << (t ? t->gameObject()->name : "?");
    }
    Run(GameUIManager::GiftGuideSeconds + 1);
    EXPECT_EQ(GuidePanel::Instance(), nullptr);

    Common::CurGuide = GuideType::Exchange;
    ui->GetGift(static_cast<int>(GiftType::Gift_BoosterFire));
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
    EXPECT_EQ(ui->CurLevelGuideStr, PreData::Instance()->GetText(20111));
}

// A treasure box shows its goods tip: box B the first look, box C the second.
TEST_F(HudGift, ATreasureBoxShowsItsGoodsTip) {
    struct Tips : NullRewards {
        std::vector<int> shown;
        void ShowGoodsTip(int grade) override { shown.push_back(grade); }
    } tips;
    PortOverride<RewardsPort> over(RewardsPortSlot(), tips);
    ui->GetGift(static_cast<int>(GiftType::Gift_TreasureBoxB));
    ui->GetGift(static_cast<int>(GiftType::Gift_TreasureBoxC));
    ui->GetGift(static_cast<int>(GiftType::Gift_TreasureBoxA));
    EXPECT_EQ(tips.shown, (std::vector<int>{1, 2}));
}

// The hand-offs close an open tutorial; a won level tells a gift's text again over the result,
// unless a treasure box will tell it when it opens. Answers whether the text was told again.
class HudGiftHandOff : public HudTest {
protected:
    bool HandOff(bool win, const std::string& box) {
        Common::CurGuide = GuideType::Null;
        ui->ShowGiftGuide("first");
        EXPECT_NE(GuidePanel::Instance(), nullptr);
        ui->CurLevelGuideStr = "told again";
        ui->CurLevelBox = box;
        if (win) ui->WinResult();
        else ui->Lose();
        Frames(2);
        GuidePanel* guide = GuidePanel::Instance();
        if (!guide) return false;
        platform::Transform* text = guide->transform()->Find("bg/Tips/tip6/Text");
        EXPECT_EQ(text ? text->gameObject()->GetComponent<platform::Text>()->text() : "", "told again");
        EXPECT_EQ(guide->ShownLayout(), GuideTipLayout::t6);
        return true;
    }
};

TEST_F(HudGiftHandOff, AWinTellsTheGiftAgain) { EXPECT_TRUE(HandOff(true, "")); }
TEST_F(HudGiftHandOff, AWinWithABoxLeavesItToTheBox) { EXPECT_FALSE(HandOff(true, "2;Gift_TreasureBoxB")); }
TEST_F(HudGiftHandOff, ALossClosesTheGuide) { EXPECT_FALSE(HandOff(false, "")); }

}  // namespace
}  // namespace Pellora::test
