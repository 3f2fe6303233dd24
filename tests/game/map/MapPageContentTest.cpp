// What each level slot of the map shows: lock, stars, boss look, the current-level marker, the
// returning-player bubble, and the fragment and level-box markers; and the decorations that
// follow the pages.
#include <gtest/gtest.h>

#include "LevelMapTestSupport.h"
#include "game/base/SpriteList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

// Opens the level map at a chosen unlocked level and reads the child objects of its slots by name,
// to check which parts are active and which sprites and offsets they carry. Each test stores its
// player data before calling OpenAt, because the map is opened on that data. Shown reports a level
// that has no slot as a failure, while the other slot helpers need the level to have one. The last
// test turns from slots to pages and matches them with their decorations.
class MapPageContent : public test::LevelMapTest {
protected:
    // Sets the level limit through the OpenMap callback, so a test can make one level both current
    // and last, as OpenAt(16, 16) does. It returns void because ASSERT_NE requires that.
    void OpenAt(int unlock, int maxLevel = 200) {
        pd().SetCurUnlockLevel(unlock);
        OpenMap([maxLevel](SelectLevelPanel& m) { m.gameConfiguration.MaxLevel = maxLevel; });
        ASSERT_NE(scroller(), nullptr);
    }
    // Reads the child's own active flag, so a hidden parent does not change the answer. A missing
    // slot fails the test even under EXPECT_FALSE, so "not shown" cannot pass just because the
    // level is off screen.
    bool Shown(int level, const char* child) {
        platform::GameObject* slot = Slot(level);
        EXPECT_NE(slot, nullptr) << "level " << level << " on screen";
        return slot && slot->transform()->Find(child)->gameObject()->activeSelf();
    }
    // A star counts when its holder is active and the holder's first child is active too. With 2
    // stars stored, level 7 has three active holders but counts 2.
    int FilledStars(int level) {
        platform::Transform* stars = Slot(level)->transform()->Find("starts");
        int n = 0;
        for (int k = 0; k < stars->childCount(); ++k)
            if (stars->GetChild(k)->gameObject()->activeSelf() && stars->GetChild(k)->GetChild(0)->gameObject()->activeSelf())
                ++n;
        return n;
    }
    // Counts active holders whether filled or not, each bool adding 0 or 1. This tells an
    // unstarred current level (3 holders) from a locked one (0).
    int StarHolders(int level) {
        platform::Transform* stars = Slot(level)->transform()->Find("starts");
        int n = 0;
        for (int k = 0; k < stars->childCount(); ++k) n += stars->GetChild(k)->gameObject()->activeSelf();
        return n;
    }
    platform::Image* LvImage(int level) { return Slot(level)->transform()->Find("lv")->gameObject()->GetComponent<platform::Image>(); }
    // The position is relative to the plate's anchors, so slots on different pages can be compared
    // directly.
    platform::Vector2 PlatePos(int level) {
        return dynamic_cast<platform::RectTransform*>(Slot(level)->transform()->Find("lv/Image"))->anchoredPosition();
    }
};

TEST_F(MapPageContent, PassedCurrentAndLockedLevels) {
    pd().SetLevelStars(7, 2);
    pd().SetLevelStars(8, 3);
    pd().SetLevelStars(9, 1);  // stored for the current level too: it shows empty holders
    // With 9 unlocked, levels 7 and 8 are passed, 9 is current and 11 is locked.
    OpenAt(9);
    EXPECT_EQ(FilledStars(7), 2);
    EXPECT_EQ(StarHolders(7), 3);
    EXPECT_EQ(FilledStars(8), 3);
    EXPECT_EQ(StarHolders(9), 3);
    EXPECT_EQ(FilledStars(9), 0) << "only the map's last level shows the current level's stars";
    EXPECT_TRUE(Shown(9, "currentTip"));
    EXPECT_TRUE(Shown(9, "curSelect"));
    EXPECT_FALSE(Shown(8, "currentTip"));
    EXPECT_FALSE(Shown(9, "bubble")) << "no returning-player reward";
    EXPECT_EQ(StarHolders(11), 0);

    auto* lockedButton = Slot(11)->transform()->Find("lv")->gameObject()->GetComponent<platform::Button>();
    EXPECT_FALSE(lockedButton->interactable());
    EXPECT_TRUE(Slot(9)->transform()->Find("lv")->gameObject()->GetComponent<platform::Button>()->interactable());
    auto* plate = Slot(11)->transform()->Find("lv/Image")->gameObject()->GetComponent<platform::Image>();
    // A locked level's number plate is hidden by zero alpha, so the colour is checked here and not
    // the active flag.
    EXPECT_FLOAT_EQ(plate->color().a, 0);
    EXPECT_EQ(LvImage(11)->sprite(), SpriteAt(map()->btnTypePng, 3));
    EXPECT_EQ(LvImage(8)->sprite(), SpriteAt(map()->IconBossPngs2, 0));
    EXPECT_EQ(Slot(9)->transform()->Find("lv/Image")->gameObject()->GetComponent<platform::Image>()->sprite(),
              SpriteAt(map()->btnTypePng, 1));
}

// Levels 10 and 20 are hard levels in the shipped level table.
TEST_F(MapPageContent, BossLevelsWearTheirLookLockedOrNot) {
    // Unlocking 12 leaves boss level 10 passed and boss level 20 locked, so one map covers both
    // looks.
    OpenAt(12);
    EXPECT_EQ(LvImage(10)->sprite(), SpriteAt(map()->IconBossPngs2, 1));
    EXPECT_EQ(PlatePos(10), (platform::Vector2{-21, 32}));
    EXPECT_EQ(PlatePos(11), (platform::Vector2{0, 32}));
    EXPECT_EQ(LvImage(20)->sprite(), SpriteAt(map()->btnTypePng, 4)) << "a locked boss level";
    EXPECT_EQ(PlatePos(20), (platform::Vector2{-21, 32}));
    // An ordinary plate sits at x 0 when passed (11) and -2 when locked (13), while a boss plate
    // keeps -21 in both states.
    EXPECT_EQ(PlatePos(13), (platform::Vector2{-2, 32}));
}

TEST_F(MapPageContent, LevelBoxMarkersFromTheUnlockedLevelOn) {
    OpenAt(10);
    for (int level : {12, 20, 28, 36}) EXPECT_TRUE(Shown(level, "selectLevelBox")) << level;
    // Markers come every 8 levels: 12, 20, 28, 36. Level 4 fits that step but lies below the
    // unlocked level 10; the other three are off the step.
    for (int level : {4, 11, 13, 19}) EXPECT_FALSE(Shown(level, "selectLevelBox")) << level;
}

TEST_F(MapPageContent, FragmentMarkersOnThePlannedLevels) {
    pd().SetShowFragmentLevels("14,15");
    OpenAt(12);
    EXPECT_TRUE(Shown(14, "mapFragment"));
    EXPECT_TRUE(Shown(15, "mapFragment"));
    // Level 13 is locked like 14 and 15, so the marker must come from the stored list and not from
    // the lock.
    EXPECT_FALSE(Shown(13, "mapFragment"));
}

TEST_F(MapPageContent, ReturningPlayerBubbleOnTheCurrentLevel) {
    pd().SetRegressionReward(3);
    OpenAt(6);
    ASSERT_TRUE(Shown(6, "bubble"));
    auto* text = Slot(6)->transform()->Find("bubble/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(text->text(), "+3");
    EXPECT_FALSE(Shown(5, "bubble"));
}

TEST_F(MapPageContent, TheLastLevelOfTheMapShowsItsStarsWhenCurrent) {
    pd().SetLevelStars(16, 2);
    // The limit equals the unlocked level here. Under the default limit of 200, a current level
    // keeps its holders empty.
    OpenAt(16, 16);
    EXPECT_EQ(FilledStars(16), 2);
}

// Decorations belong to page number mod 17; page 17 must not wear page 0's.
TEST_F(MapPageContent, DecorationZeroShowsOnlyForPageZero) {
    OpenAt(215, 300);
    TestScrollView* s = scroller();
    bool hasPage17 = false;
    for (int i = 0; i < s->PageCount(); ++i) hasPage17 |= TestScrollView::PageNumber(s->PageObject(i)) == 17;
    // Without page 17 on screen, the check that decoration 0 is hidden would prove nothing.
    ASSERT_TRUE(hasPage17);
    platform::Transform* decorations = s->transform()->parent()->Find("bg2");
    platform::Transform* zero = decorations->Find("0");
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(zero->gameObject()->activeSelf());
    // The decorations of the other pages on screen are up and placed with their pages.
    for (int i = 0; i < s->PageCount(); ++i) {
        int page = TestScrollView::PageNumber(s->PageObject(i));
        // Page 17 gives remainder 0, whose decoration is expected to be hidden, so there is
        // nothing to compare. Page 18 would look for decoration "1".
        if (page % 17 == 0) continue;
        platform::Transform* deco = decorations->Find(std::to_string(page % 17));
        ASSERT_NE(deco, nullptr) << page;
        EXPECT_TRUE(deco->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(TestScrollView::PagePos(deco).y, TestScrollView::PagePos(s->PageObject(i)).y);
    }
    // Those of pages far away wait under "decorates".
    EXPECT_GT(s->transform()->parent()->Find("decorates")->childCount(), 10);
}

}  // namespace
}  // namespace Pellora
