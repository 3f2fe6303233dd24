// The event zone's level path: sized to the zone, only the current unscored level clickable,
// no pull back to a bound at rest, and the zone's reward box above its last level.
#include <gtest/gtest.h>

#include "game/data/LevelAttempt.h"
#include "game/map/TestScrollView2.h"
#include "LevelMapTestSupport.h"
#include "platform/core/Objects.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
namespace {

// Moves the page objects of the level map's prefab under a TestScrollView2 and checks how the zone
// version sizes, marks and locks its levels. Build stores the zone and its unlocked level first,
// then assembles the canvas, scroll object and pages, and adds the scroller last, so that it
// starts on a finished tree. The tests read the result through ZoneSlot, by page and slot index.
// Slot 0 is hidden on the first page, so slot n there carries level n.
class ZoneScroller : public test::LevelMapTest {
protected:
    // A zone screen's path: the level map's page objects under a zone scroller, each page with
    // the zone's reward box.
    TestScrollView2* Build(int levels, int unlocked, int difficulty = 0) {
        LevelAttempt::Current().Zone = InstanceZoneId::Bee;
        pd().SetInstanceZoneUnlockLevel(InstanceZoneId::Bee, unlocked);
        platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
        auto* canvas = platform::GameObject::Create("UICanvas");
        canvas->layer = 5;
        canvas->AddComponent<platform::Canvas>();
        auto* area = platform::GameObject::Create("levels", canvas->transform());
        area->AddComponent<platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        auto* scroll = platform::GameObject::Create("scroll", area->transform());
        auto* rect = scroll->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        scroll->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
        auto tpl = platform::Resources::LoadTemplate("Prefabs/UI/selectLevel/SelectLevel2");
        platform::GameObject* source = tpl->Instantiate(canvas->transform());
        platform::Transform* pages = source->transform()->Find("map/scroll");
        // SetParent takes the page out of the source, so child 0 is a new page on every pass and
        // the loop ends when none is left. The box starts inactive, so finding it active later
        // proves that the scroller switched it on.
        while (pages->childCount() > 0) {
            platform::Transform* page = pages->GetChild(0);
            page->SetParent(scroll->transform(), false);
            auto* box = platform::GameObject::Create("box", page->GetChild(0));
            box->AddComponent<platform::RectTransform>()->SetSizeDelta({112, 110});
            box->SetActive(false);
        }
        // The pages have moved out by now; destroying the source any earlier would take them with
        // it.
        platform::DestroyImmediate(source);
        auto* zone = scroll->AddComponent<TestScrollView2>();
        // The fields are set before the first Run, so the scroller's first frame already has its
        // level count, difficulty and pictures.
        zone->totalLevel = levels;
        zone->zoneDifficulty = difficulty;
        zone->btnTypePng = map() ? map()->btnTypePng : std::vector<platform::Sprite*>{};
        Run(0.2);
        zone->ChangeLevel(0);
        Run(0.1);
        return zone;
    }
    platform::Transform* ZoneSlot(TestScrollView2* z, int page, int slot) {
        return z->PageObject(page)->GetChild(0)->Find("lvs")->GetChild(slot);
    }
    bool Clickable(platform::Transform* slot) {
        return slot->Find("lv")->gameObject()->GetComponent<platform::Button>()->interactable();
    }
};

TEST_F(ZoneScroller, TenLevelsFitOnePage) {
    TestScrollView2* z = Build(10, 3);
    EXPECT_EQ(z->PageCount(), 1);
    EXPECT_EQ(z->transform()->childCount(), 1) << "the page objects the zone does not need are gone";
    // Levels 1 to 10 fill slots 1 to 10; slot 11 lies past the last level and is off like slot 0.
    EXPECT_EQ(z->hiddenSlots, 1);
    EXPECT_FALSE(ZoneSlot(z, 0, 0)->gameObject()->activeSelf());
    EXPECT_FALSE(ZoneSlot(z, 0, 11)->gameObject()->activeSelf());
    platform::Transform* last = ZoneSlot(z, 0, 10);
    EXPECT_EQ(last->gameObject()->name, "10");
    platform::Transform* box = z->PageObject(0)->GetChild(0)->Find("box");
    ASSERT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(box->position().y, last->position().y + 2);
    EXPECT_EQ(z->CurLevel(), nullptr) << "the zone map keeps no current-level slot";
    EXPECT_EQ(TestScrollView2::Instance(), z);
    // The zone scroller converts to a TestScrollView but must not stand in as that class's
    // instance.
    EXPECT_NE(TestScrollView::Instance(), static_cast<TestScrollView*>(z));
}

TEST_F(ZoneScroller, OnlyTheCurrentUnscoredLevelCanBeClicked) {
    TestScrollView2* z = Build(10, 4);
    EXPECT_TRUE(Clickable(ZoneSlot(z, 0, 4)));
    EXPECT_FALSE(Clickable(ZoneSlot(z, 0, 3))) << "passed zone levels are shown but cannot be played again";
    EXPECT_FALSE(Clickable(ZoneSlot(z, 0, 5)));
    EXPECT_TRUE(ZoneSlot(z, 0, 4)->Find("currentTip")->gameObject()->activeSelf());
    ASSERT_TRUE(driver.Click(ZoneSlot(z, 0, 4)->Find("lv")->gameObject()));
    EXPECT_EQ(pd().GetInstanceZoneSelectedLevel(InstanceZoneId::Bee), 4);

    pd().SetInstanceZoneLevelStat(InstanceZoneId::Bee, 4, LevelStat::Score, 900);
    // The stored score does not reach the slot by itself here: the page is refreshed by hand, and
    // the refresh takes the page's first child, not the page.
    z->RefreshMapItem(z->PageObject(0)->GetChild(0));
    EXPECT_FALSE(Clickable(ZoneSlot(z, 0, 4))) << "a scored current level waits for its result";
}

TEST_F(ZoneScroller, AtRestTheMapIsNotPulledBackToABound) {
    TestScrollView2* z = Build(40, 2);
    platform::Transform* first = z->PageObject(0);
    auto* rect = dynamic_cast<platform::RectTransform*>(first);
    // The offset is set directly, with no drag, so half a second of frames would show any movement
    // the scroller adds by itself.
    rect->SetAnchoredPosition({0, 300});
    Run(0.5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 300);
}

TEST_F(ZoneScroller, DifficultyOneMarksEveryFifthLevelButTheLast) {
    // Of the ten levels 5 and 10 are multiples of five; 10 is the last and stays unmarked, and 4
    // shows that an ordinary level has no mark.
    TestScrollView2* z = Build(10, 3, 1);
    EXPECT_TRUE(ZoneSlot(z, 0, 5)->Find("selectLevelBox")->gameObject()->activeSelf());
    EXPECT_FALSE(ZoneSlot(z, 0, 10)->Find("selectLevelBox")->gameObject()->activeSelf());
    EXPECT_FALSE(ZoneSlot(z, 0, 4)->Find("selectLevelBox")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Pellora
