// The level map scroller: its page arithmetic, bringing the current level into view, the fling
// and its bounds, and the recycling of its page objects.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelMapTestSupport.h"
#include "game/data/PreData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class MapScroller : public test::LevelMapTest {
protected:
    MapScroller() = default;
    explicit MapScroller(platform::TestApp::Settings settings) : LevelMapTest(settings) {}
    void OpenAt(int unlock, int maxLevel = 200) {
        pd().SetCurUnlockLevel(unlock);
        OpenMap([maxLevel](SelectLevelPanel& m) { m.gameConfiguration.MaxLevel = maxLevel; });
        ASSERT_NE(scroller(), nullptr);
    }
    float PageY(int i) { return TestScrollView::PagePos(scroller()->PageObject(i)).y; }
    // Page objects stay in ascending page order, one page height apart.
    void ExpectPagesInOrder() {
        TestScrollView* s = scroller();
        for (int i = 1; i < s->PageCount(); ++i) {
            EXPECT_EQ(TestScrollView::PageNumber(s->PageObject(i)), TestScrollView::PageNumber(s->PageObject(i - 1)) + 1);
            EXPECT_NEAR(PageY(i) - PageY(i - 1), s->ItemH, 0.5f);
        }
        // Each page object shows its own page's levels, and its background follows it.
        platform::Transform* backgrounds = s->transform()->parent()->Find("bg1");
        for (int i = 0; i < s->PageCount(); ++i) {
            int page = TestScrollView::PageNumber(s->PageObject(i));
            platform::Transform* lvs = s->PageObject(i)->GetChild(0)->Find("lvs");
            for (int k = 0; k < lvs->childCount(); ++k) {
                if (lvs->GetChild(k)->gameObject()->activeSelf()) {
                    EXPECT_EQ(lvs->GetChild(k)->gameObject()->name, std::to_string(s->LevelOf(page, k)));
                }
            }
            EXPECT_FLOAT_EQ(TestScrollView::PagePos(backgrounds->GetChild(i)).y, PageY(i));
            // Drawn as tall as the page (a hair more, against a seam), so no background covers
            // the next page's.
            auto* bg = backgrounds->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>();
            float drawn = bg->rect().height * bg->localScale().y;
            EXPECT_GE(drawn, s->ItemH);
            EXPECT_LE(drawn, s->ItemH + 10);
        }
    }
    platform::Vector2 Middle() const { return {540, 960}; }
};

// A phone taller than 9:16 scales the pages down; the backgrounds follow them edge to edge.
class MapScrollerOnATallPhone : public MapScroller {
protected:
    static platform::TestApp::Settings Tall() {
        platform::TestApp::Settings s = Screen();
        s.height = 2340;
        return s;
    }
    MapScrollerOnATallPhone() : MapScroller(Tall()) {}
};

TEST_F(MapScrollerOnATallPhone, PagesAndBackgroundsMeetWithoutOverlap) {
    OpenAt(12);
    EXPECT_LT(scroller()->ItemH, 3793 * 0.95f) << "the pages are scaled down here";
    ExpectPagesInOrder();
}

TEST_F(MapScroller, SixteenLevelsMakeTwoPagesWithSevenEmptySlots) {
    OpenAt(3, 16);
    TestScrollView* s = scroller();
    EXPECT_EQ(s->ItemNums, 2);
    EXPECT_EQ(s->hiddenSlots, 7);
    EXPECT_EQ(s->LevelOf(0, 1), 1);
    EXPECT_EQ(s->LevelOf(1, 4), 16);
    // The page holding level 16 shows slots 0..4, hides the rest and wears the clouds cap.
    platform::Transform* last = nullptr;
    for (int i = 0; i < s->PageCount(); ++i)
        if (TestScrollView::PageNumber(s->PageObject(i)) == 1) last = s->PageObject(i)->GetChild(0);
    ASSERT_NE(last, nullptr);
    platform::Transform* lvs = last->Find("lvs");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(lvs->GetChild(k)->gameObject()->activeSelf(), k <= 4) << k;
    EXPECT_TRUE(last->Find("clouds")->gameObject()->activeSelf());
    auto* cap = last->Find("clouds/texts/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(cap->text(), PreData::Instance()->GetText(10011));
    EXPECT_FALSE(Slot(1) == nullptr);
    EXPECT_EQ(Slot(1)->transform()->GetSiblingIndex(), 1) << "slot 0 of page 0 stays empty";
}

// The focus level lands 50 pixels below the middle of the screen, on the page and slot its
// number gives.
TEST_F(MapScroller, ChangeLevelBringsTheCurrentLevelIntoView) {
    struct Case { int level, page, slot; };
    for (auto c : {Case{12, 1, 0}, Case{11, 0, 11}, Case{40, 3, 4}, Case{120, 10, 0}}) {
        SCOPED_TRACE(c.level);
        OpenAt(c.level);
        platform::GameObject* slot = Slot(c.level);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(TestScrollView::PageNumber(slot->transform()->parent()->parent()->parent()), c.page);
        EXPECT_EQ(slot->transform()->GetSiblingIndex(), c.slot);
        EXPECT_NEAR(driver.ScreenPoint(slot).y, 960 - 50, 1.0f);
        EXPECT_EQ(scroller()->CurLevel(), slot);
        ExpectPagesInOrder();
    }
}

TEST_F(MapScroller, AnEarlyLevelPinsPageZeroAtTheBottom) {
    OpenAt(2);
    EXPECT_EQ(TestScrollView::PageNumber(scroller()->PageObject(0)), 0);
    EXPECT_FLOAT_EQ(PageY(0), 0);
    // Pushing further down moves nothing: the first drag step is clamped, the rest ignored.
    driver.Drag(Middle(), Middle() + platform::Vector2{0, 600}, 10);
    Run(0.5);
    EXPECT_FLOAT_EQ(PageY(0), 0);
}

TEST_F(MapScroller, TheLastLevelPinsTheTopOfTheMap) {
    OpenAt(16, 16);
    driver.Drag(Middle(), Middle() - platform::Vector2{0, 1500}, 10);
    Run(2);
    TestScrollView* s = scroller();
    platform::Transform* last = s->PageObject(s->PageCount() - 1);
    ASSERT_EQ(TestScrollView::PageNumber(last), s->ItemNums - 1);
    auto* view = dynamic_cast<platform::RectTransform*>(s->transform());
    EXPECT_NEAR(TestScrollView::PagePos(last).y + s->ItemH - s->topTrim * s->pageScale, view->rect().height, 0.5f)
        << "the top of the last page stays at the top of the view";
}

TEST_F(MapScroller, AFlingDecaysByTheRateEverySecondAndStopsScrolling) {
    OpenAt(40);
    driver.Press(Middle());
    for (int i = 1; i <= 6; ++i) driver.Move(Middle() - platform::Vector2{0, 60.0f * i});
    EXPECT_TRUE(scroller()->isScrolling);
    driver.Release(Middle() - platform::Vector2{0, 360});
    float before = scroller()->pageVelocities[0].y;
    ASSERT_LT(before, -100) << "the pages fly on downward";
    app.Step(1.0 / 60);
    float after = scroller()->pageVelocities[0].y;
    EXPECT_NEAR(after / before, std::pow(0.135f, 1.0f / 60), 1e-4);
    // Every page object flies at the same speed.
    for (auto& v : scroller()->pageVelocities) EXPECT_FLOAT_EQ(v.y, after);
    ASSERT_TRUE(app.RunUntil([&] { return std::fabs(scroller()->pageVelocities[0].y) < 100; }, 5));
    app.Step(1.0 / 60);
    EXPECT_FALSE(scroller()->isScrolling) << "below 100 per second the map counts as still";
    ASSERT_TRUE(app.RunUntil([&] { return scroller()->pageVelocities[0].y == 0; }, 10));
    ExpectPagesInOrder();
}

TEST_F(MapScroller, HoldingStillStopsScrollingAfterATenthOfASecond) {
    OpenAt(40);
    driver.Press(Middle());
    for (int i = 1; i <= 4; ++i) driver.Move(Middle() - platform::Vector2{0, 40.0f * i});
    ASSERT_TRUE(scroller()->isScrolling);
    // The finger stays: the smoothed velocity dies away, then the 0.1 s timer ends the scroll.
    ASSERT_TRUE(app.RunUntil([&] { return scroller()->velocity.y == 0; }, 3));
    EXPECT_TRUE(scroller()->isScrolling);
    app.RunFor(0.06);
    EXPECT_TRUE(scroller()->isScrolling);
    app.RunFor(0.06);
    EXPECT_FALSE(scroller()->isScrolling) << "0.1 s of stillness ends it, finger down or not";
    driver.Release(Middle() - platform::Vector2{0, 160});
    EXPECT_FALSE(scroller()->isScrolling);
}

// Long flings through the whole map: one page object at most moves per step, and the page
// objects always show consecutive pages that follow one another.
TEST_F(MapScroller, RecyclingMovesAtMostOnePagePerCall) {
    OpenAt(5);
    int seen = scroller()->RecycleCount();
    int maxPerFrame = 0;
    auto watch = [&] {
        int now = scroller()->RecycleCount();
        maxPerFrame = std::max(maxPerFrame, now - seen);
        seen = now;
    };
    for (int fling = 0; fling < 6; ++fling) {
        // Pressed below the season block at the top, which takes its own taps.
        driver.Press(Middle() + platform::Vector2{0, 560});
        watch();
        for (int i = 1; i <= 5; ++i) {
            driver.Move(Middle() + platform::Vector2{0, 560.0f - 252.0f * i});
            watch();
        }
        driver.Release(Middle() - platform::Vector2{0, 700});
        watch();
        for (int f = 0; f < 90; ++f) {
            app.Step(1.0 / 60);
            watch();
        }
        ExpectPagesInOrder();
    }
    EXPECT_GT(scroller()->RecycleCount(), 3) << "the flings carried the map several pages up";
    EXPECT_EQ(maxPerFrame, 1);
    EXPECT_GE(TestScrollView::PageNumber(scroller()->PageObject(0)), 3);
    // And back down to the start.
    for (int fling = 0; fling < 40 && (TestScrollView::PageNumber(scroller()->PageObject(0)) > 0 || PageY(0) < 0); ++fling) {
        // From above the start button, so that the press lands on the map.
        driver.Drag(Middle() - platform::Vector2{0, 300}, Middle() + platform::Vector2{0, 800}, 5);
        for (int f = 0; f < 90; ++f) {
            app.Step(1.0 / 60);
            watch();
        }
        ExpectPagesInOrder();
    }
    EXPECT_EQ(maxPerFrame, 1);
    EXPECT_EQ(TestScrollView::PageNumber(scroller()->PageObject(0)), 0);
    EXPECT_FLOAT_EQ(PageY(0), 0) << "the way back ends pinned at page 0";
}

}  // namespace
}  // namespace Pellora
