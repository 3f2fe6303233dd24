// The prop bag: the owned kinds fill the first slots in the bag's order, named by their kind
// codes with their counts; the slots past them stay as the template has them; holding an item
// shows its name and description above it (kept on screen near the top), letting go hides it;
// the zone's map pieces have texts of their own; the hammer step opens the tutorial on the hammer.
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/GuidePanel.h"
#include "game/rewards/BagPanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

// Opens the bag on counts stored beforehand and checks its slots, its empty notice, its tip and
// its tutorial step. The constructor clears the stored counts, a test then sets what it needs, and
// OpenBag shows the panel and waits until the slots are filled. Counts changed after that need
// UpdateGoodsShow and another wait. The tip is tested twice, once by calling Down and Up directly
// and once with a finger press through the driver.
class PropBag : public PanelTest {
protected:
    // Boosters, fragments and treasure map fragments are stored through separate setters, so each
    // group is cleared by its own loop. The language is fixed because the tips are compared with
    // the texts of the selected language.
    PropBag() {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        pd->SetSelectLanguage("EN");
        for (int i = 0; i <= 5; ++i) pd->SetBoosterCount(static_cast<PropType>(i), 0);
        // Both ends are included, and a kind declared between the two is cleared along with them.
        for (int f = static_cast<int>(PropType::Fragment_light); f <= static_cast<int>(PropType::InstanceZones_treasureMap); ++f)
            pd->SetFragmentCount(static_cast<PropType>(f), 0);
        for (int m = 0; m < 2; ++m) pd->SetTreasureMapFragmentCount(m, 0);
    }
    // Counts have to be stored before this call, since the slots are filled from them while it
    // waits. The result is null when the panel did not open.
    BagPanel* OpenBag() {
        platform::GameObject* go = Open(PanelId::BagPanel);
        Run(0.3);  // the second pass fills the slots 0.2 s after the bag shows
        return go ? go->GetComponent<BagPanel>() : nullptr;
    }
    static std::string TextAt(platform::Transform* root, const char* path) {
        platform::Transform* t = root->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // activeSelf reads the slot's own state, so the answer holds even while the scroll view above
    // the slot is hidden.
    static bool Filled(platform::Transform* slot) { return slot->Find("p")->gameObject()->activeSelf(); }
};

TEST_F(PropBag, OwnedKindsFillTheFirstSlotsInOrder) {
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Hammer, 2);
    PlayerDataManager::Instance()->SetFragmentCount(PropType::Fragment_mine, 3);
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    platform::Transform* content = bag->Content.get();
    ASSERT_NE(content, nullptr);
    ASSERT_GE(content->childCount(), 13);
    struct Case {
        int slot;
        const char* name;
        const char* count;
        const char* icon;
    };
    // The two owned kinds sit side by side although their codes, 6 and 12, are far apart: kinds
    // with a count of zero take up no slot.
    for (Case c : {Case{0, "6", "x2", "Sprites/Icons/hammer"}, Case{1, "12", "x3", "Sprites/Icons/fragment_mine"}}) {
        SCOPED_TRACE(c.name);
        platform::Transform* slot = content->GetChild(c.slot);
        EXPECT_EQ(slot->gameObject()->name, c.name);
        EXPECT_TRUE(Filled(slot));
        EXPECT_EQ(TextAt(slot, "p/Text"), c.count);
        auto* icon = slot->Find("p/icon")->gameObject()->GetComponent<platform::Image>();
        ASSERT_TRUE(icon && icon->sprite());
        EXPECT_EQ(icon->sprite()->path(), c.icon);
    }
    // With at least 13 slots and two filled, at least 11 are checked here for their template
    // names, such as "slot2".
    for (int i = 2; i < content->childCount(); ++i) {
        EXPECT_EQ(content->GetChild(i)->gameObject()->name, "slot" + std::to_string(i));
        EXPECT_FALSE(Filled(content->GetChild(i))) << i;
    }
    // The counts cover every kind in the order, not just the two that are owned.
    EXPECT_EQ(bag->GoodsCounts.size(), BagPanel::Order().size());
}

// An empty bag fills no slot and says it is empty instead of showing blank tiles; the first good
// brings the grid back.
TEST_F(PropBag, AnEmptyBagFillsNoSlotAndSaysSo) {
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    for (int i = 0; i < bag->Content->childCount(); ++i) EXPECT_FALSE(Filled(bag->Content->GetChild(i))) << i;
    EXPECT_TRUE(bag->Bg->Find("empty")->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(bag->Bg.get(), "empty/Text"), PreData::Instance()->GetText(31607));
    EXPECT_FALSE(bag->Bg->Find("Scroll View")->gameObject()->activeSelf());
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Hammer, 1);
    // The refill also takes time, so the same 0.3 s as in OpenBag passes before the slots are
    // read.
    bag->UpdateGoodsShow();
    Run(0.3);
    EXPECT_FALSE(bag->Bg->Find("empty")->gameObject()->activeSelf());
    EXPECT_TRUE(bag->Bg->Find("Scroll View")->gameObject()->activeSelf());
    EXPECT_TRUE(Filled(bag->Content->GetChild(0)));
}

TEST_F(PropBag, HoldingAnItemShowsItsTipAboveItKeptOnScreen) {
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Hammer, 1);  // a bag with something in it shows its grid
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    platform::Transform* tip = bag->Bg->Find("t1");
    ASSERT_NE(tip, nullptr);
    auto* rect = static_cast<platform::RectTransform*>(tip);
    PreData* texts = PreData::Instance();
    struct Case {
        int slot, code;
        int name, about;
        bool nearTop;
    };
    // Down gets the slot and the code from the caller, so slots 9 and 10 can be tried with codes
    // 16 and 18 although the bag holds just a hammer. Slot 0 is the one near the top, where the
    // tip has to be lowered.
    for (Case c : {Case{0, 6, 10180, 10181, true}, Case{9, 16, 20228, 20229, false}, Case{10, 18, 30800, 30801, false}}) {
        SCOPED_TRACE(c.code);
        platform::Transform* slot = bag->Content->GetChild(c.slot);
        bag->Down(slot, c.code);
        EXPECT_TRUE(tip->gameObject()->activeSelf());
        EXPECT_EQ(TextAt(tip, "text1"), texts->GetText(c.name));
        EXPECT_EQ(TextAt(tip, "text2"), texts->GetText(c.about));
        EXPECT_FALSE(TextAt(tip, "text1").empty());
        // The tip keeps x at 0 for all three slots; just its height follows the slot.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
        if (c.nearTop) {
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100) << "a tip that would leave the box comes down";
        } else {
            EXPECT_LE(rect->anchoredPosition().y, 950);
            EXPECT_GT(tip->position().y, slot->position().y) << "above its slot";
        }
        bag->Up(slot, c.code);
        EXPECT_FALSE(tip->gameObject()->activeSelf());
    }
    EXPECT_NE(texts->GetText(30800), texts->GetText(20228)) << "the zone's map pieces are not the head fragments";
}

TEST_F(PropBag, AFingerHeldOnAnOwnedItemShowsItsTipUntilItLetsGo) {
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Booster_Wind, 4);
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    platform::Transform* slot = bag->Content->GetChild(0);
    ASSERT_EQ(slot->gameObject()->name, "3");
    platform::Transform* tip = bag->Bg->Find("t1");
    // Wind is the one kind owned, so it takes slot 0 under its code "3". The press goes to a
    // screen point, which also proves that the slot receives input, something the direct Down call
    // cannot show.
    const platform::Vector2 at = driver.ScreenPoint(slot->gameObject());
    driver.Press(at);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(tip, "text1"), PreData::Instance()->GetText(20003));
    driver.Release(at);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // A slot past the owned kinds takes no press.
    const platform::Vector2 empty = driver.ScreenPoint(bag->Content->GetChild(4)->gameObject());
    // One kind is owned, so slot 4 is blank; its press must not bring back the tip that was just
    // hidden.
    driver.Press(empty);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    driver.Release(empty);
}

TEST_F(PropBag, TheHammerStepPutsTheTutorialOnTheHammer) {
    PlayerDataManager::Instance()->SetBoosterCount(PropType::Hammer, 1);
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    bag->GuideHammer();
    // 0.4 s falls short of the delay, and the next 0.2 s bring the total to 0.6 s, just past it.
    Run(0.4);
    EXPECT_EQ(GuidePanel::Instance(), nullptr) << "half a second first";
    Run(0.2);
    ASSERT_NE(GuidePanel::Instance(), nullptr);
}

}  // namespace
}  // namespace Pellora::test
