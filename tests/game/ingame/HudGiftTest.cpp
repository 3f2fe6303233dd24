// Gifts applied by the level HUD: the level-end text, the one-time explanations, the level-box
// state of treasure boxes, and the gift state every kind leaves done.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"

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
    Common::PetRescued = false;
    ui->GetGift(static_cast<int>(GiftType::Gift_GuidePet));
    EXPECT_TRUE(Common::PetRescued);
    EXPECT_EQ(ui->CurLevelGuideStr, PreData::Instance()->GetText(20104));
    EXPECT_EQ(pd()->InfoData()[1], '1');
    ui->GetGift(static_cast<int>(GiftType::Gift_BoosterWind));
    EXPECT_EQ(ui->CurLevelGuideStr, PreData::Instance()->GetText(20112));
    Common::PetRescued = false;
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

}  // namespace
}  // namespace Pellora::test
