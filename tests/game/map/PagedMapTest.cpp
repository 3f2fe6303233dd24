// The paged level map: how the map is cut into pages, what each slot of a page shows, how the
// page items are recycled while scrolling, and the map screen that runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScreenReference.h"
#include "game/data/Common.h"
#include "game/framework/PanelTestSupport.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/MapSlotLooks.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SuperScrollView.h"
#include "LevelMapTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

using platform::GameObject;
using platform::Transform;

// A paged map on its own: a full-screen scroll view with the real page template, no map screen
// around it (so the last level is the one the test gives).
class PagedMapTest : public test::LevelMapTest {
protected:
    SuperScrollView* Make(int totalLevel, const std::string& extra = "", int slots = 16) {
        if (!canvas) canvas = test::MakeUiScene();
        holder = GameObject::Create("holder", canvas->transform());
        holder->SetActive(false);
        auto tpl = platform::Resources::LoadTemplate("Prefabs/UI/selectLevel/SelectLevel");
        EXPECT_TRUE(tpl);
        GameObject* screen = tpl->Instantiate(holder->transform());

        GameObject* view = GameObject::Create("SelectLevel", canvas->transform());
        view->SetActive(false);
        auto* rt = view->AddComponent<platform::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        auto* content = GameObject::Create("Content", view->transform())->AddComponent<platform::RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->movementType = platform::ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        Transform* item = screen->transform()->Find("map/scroll/item");
        EXPECT_NE(item, nullptr);
        item->SetParent(view->transform(), false);
        // A thinner template for the pages of fewer slots.
        Transform* lvs = item->Find("lvs");
        while (lvs->childCount() > slots) platform::DestroyImmediate(lvs->GetChild(lvs->childCount() - 1)->gameObject());

        pages = view->AddComponent<SuperScrollView>();
        pages->Deserialize(platform::Properties::FromText(
            R"({"itemTemplate": "item", "itemHeight": 7680, "maxItemCount": 2, "itemBtnNums": 16, "noShowlevel1": 1,
                "totalLevel": )" +
            std::to_string(totalLevel) + extra + "}"));
        view->SetActive(true);
        Run(0.05);
        return pages;
    }
    // Jumps to a normalised height and waits for the refill of every page.
    void JumpTo(float position) {
        pages->ChangeLevel(position);
        Run(0.05);
    }
    Transform* Page(int number) {
        for (const auto& p : pages->PageItems())
            if (p->gameObject()->name == std::to_string(number)) return p.get();
        return nullptr;
    }
    Transform* SlotAt(int page, int slot) {
        Transform* p = Page(page);
        return p ? p->Find("lvs")->GetChild(slot) : nullptr;
    }
    static bool Shown(Transform* t) { return t && t->gameObject()->activeSelf(); }
    static int StarsShown(Transform* slot) {
        Transform* stars = slot->Find("starts");
        int n = 0;
        for (int k = 0; k < stars->childCount(); ++k) n += Shown(stars->GetChild(k)) ? 1 : 0;
        return n;
    }
    static std::string Number(Transform* slot) {
        return slot->Find("lv/Text")->gameObject()->GetComponent<platform::Text>()->text();
    }

    platform::Canvas* canvas = nullptr;
    GameObject* holder = nullptr;
    SuperScrollView* pages = nullptr;
};

// 100 levels of 16 slots and one leading empty slot: 7 pages, 11 empty slots at the top of
// page 0, which shows levels 96 to 100; the last page starts with level 1 in slot 1.
TEST_F(PagedMapTest, AHundredLevelsMakeSevenPages) {
    Make(100);
    EXPECT_EQ(pages->datasNum, 7);
    EXPECT_EQ(pages->hiddenSlots, 11);
    EXPECT_EQ(pages->PageItems().size(), 3u) << "maxItemCount + 1";

    JumpTo(1);
    ASSERT_NE(Page(0), nullptr);
    for (int s = 0; s < 16; ++s) {
        SCOPED_TRACE(s);
        Transform* slot = SlotAt(0, s);
        EXPECT_EQ(Shown(slot), s <= 4);
        if (s <= 4) {
            EXPECT_EQ(slot->gameObject()->name, std::to_string(96 + s));
            EXPECT_EQ(Number(slot), std::to_string(96 + s));
        }
    }
    EXPECT_TRUE(Shown(Page(0)->Find("clouds"))) << "the last level's cloud";
    // The road runs from level to level and ends at the last one.
    EXPECT_TRUE(Shown(Page(0)->Find("roads/3")));
    EXPECT_FALSE(Shown(Page(0)->Find("roads/4")));

    JumpTo(0);
    ASSERT_NE(Page(6), nullptr);
    EXPECT_FALSE(Shown(SlotAt(6, 0)));
    EXPECT_EQ(SlotAt(6, 1)->gameObject()->name, "1");
    EXPECT_EQ(SlotAt(6, 15)->gameObject()->name, "15");
    EXPECT_FALSE(Shown(Page(6)->Find("clouds")));
    EXPECT_FALSE(Shown(Page(6)->Find("roads/0"))) << "nothing below level 1";
    EXPECT_TRUE(Shown(Page(6)->Find("roads/1")));
}

// ChangePage counts pages from the top: page 3 of 7 is half way.
TEST_F(PagedMapTest, ChangePageCountsFromTheTop) {
    Make(100);
    for (auto [page, position] : {std::pair{0.0f, 1.0f}, {3.0f, 0.5f}, {6.0f, 0.0f}}) {
        pages->ChangePage(page);
        EXPECT_NEAR(pages->ScrollView()->verticalNormalizedPosition(), position, 1e-4f) << page;
    }
}

TEST_F(PagedMapTest, ASinglePageHidesOnlyItsLeadingSlot) {
    Make(10);
    ASSERT_EQ(pages->datasNum, 1);
    JumpTo(1);
    EXPECT_FALSE(Shown(SlotAt(0, 0)));
    for (int s = 1; s < 16; ++s) {
        EXPECT_TRUE(Shown(SlotAt(0, s))) << s;
        EXPECT_EQ(SlotAt(0, s)->gameObject()->name, std::to_string(s));
    }
}

// The unlocked level carries the marker, lower levels their stars, the last level both once it
// is reached.
TEST_F(PagedMapTest, MarkerAndStars) {
    struct Case { int unlock; int level; int stars; };
    for (auto c : {Case{5, 3, 2}, Case{5, 5, 3}, Case{5, 6, 0}, Case{5, 2, -1}, Case{20, 20, 3}, Case{20, 19, 1}}) {
        SCOPED_TRACE(testing::Message() << c.unlock << " " << c.level);
        pd().SetCurUnlockLevel(c.unlock);
        pd().SetLevelStars(c.level, c.stars);
        Make(20);
        JumpTo(0);
        // 20 levels and one empty slot: page 1 holds 1..15, page 0 16..20.
        int page = c.level <= 15 ? 1 : 0, slot = c.level <= 15 ? c.level : c.level - 16;
        Transform* s = SlotAt(page, slot);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->gameObject()->name, std::to_string(c.level));
        bool marker = c.level == c.unlock;
        EXPECT_EQ(Shown(s->Find("currentTip")), marker);
        EXPECT_EQ(Shown(s->Find("curSelect")), marker);
        EXPECT_EQ(StarsShown(s), c.level < c.unlock || (marker && c.level == 20) ? std::max(c.stars, 0) : 0);
        platform::DestroyImmediate(pages->gameObject());
        platform::DestroyImmediate(holder);
    }
}

// Level 15 is a gift level in the level tables (column 1 "1"): the box shows until its gift is
// taken; level 10 (column 1 "0") never has one.
TEST_F(PagedMapTest, GiftBoxOnlyWhileTheGiftIsThere) {
    pd().SetCurUnlockLevel(30);
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        pd().SetLevelGiftState(15, state);
        Make(30);
        JumpTo(0);
        // 30 levels and one empty slot: page 1 holds 1..15.
        EXPECT_EQ(Shown(SlotAt(1, 15)->Find("giftBox")), state == 0);
        EXPECT_FALSE(Shown(SlotAt(1, 10)->Find("giftBox")));
        platform::DestroyImmediate(pages->gameObject());
        platform::DestroyImmediate(holder);
    }
}

// Scrolling past several pages in one change moves each page item it must, but refills only the
// one moved last; the jump of ChangeLevel refills them all a moment later.
TEST_F(PagedMapTest, AFarScrollRefillsOnlyThePageMovedLast) {
    Make(200);
    JumpTo(1);
    ASSERT_EQ(pages->datasNum, 13);
    int before = pages->RefreshCount();
    auto* content = pages->Content();
    content->SetAnchoredPosition({0, pages->itemHeight * 6.5f});
    app.Step(1.0 / 60);  // the scroll view reports the change
    EXPECT_EQ(pages->RefreshCount(), before + 1);
    EXPECT_EQ(pages->firstPageIndex, 6);
    EXPECT_EQ(pages->lastPageIndex, 8);
    // The moved page items sit at their pages' places and carry their numbers.
    for (const auto& p : pages->PageItems()) {
        int n = std::stoi(p->gameObject()->name);
        EXPECT_FLOAT_EQ(dynamic_cast<platform::RectTransform*>(p.get())->anchoredPosition().y, -pages->itemHeight * n);
    }
    // And back up again.
    content->SetAnchoredPosition({0, 0});
    app.Step(1.0 / 60);
    EXPECT_EQ(pages->firstPageIndex, 0);
    EXPECT_EQ(pages->RefreshCount(), before + 2);
    before = pages->RefreshCount();
    JumpTo(0.5f);
    EXPECT_EQ(pages->RefreshCount(), before + 1 + 3) << "the page moved last, then all three";
}

// The weekly countdown starts on the latest Friday.
TEST(PagedMapWeek, CountdownStartsOnTheLatestFriday) {
    struct Case { int weekday; int days; };
    for (auto c : {Case{5, 0}, Case{6, 1}, Case{0, 2}, Case{1, 3}, Case{4, 6}})
        EXPECT_EQ(MapSlots::DaysSinceFriday(c.weekday), c.days) << c.weekday;
}

// A page template with fewer than sixteen slots has no slot 15 - hiddenSlots to measure the cut
// top from: the nearest slot is measured instead of reading past the end.
TEST_F(PagedMapTest, AThinPageTemplateMeasuresItsTopSlot) {
    Make(20, R"(, "itemBtnNums": 8)", 8);
    // 20 levels of 8 and one empty slot: 3 pages, 3 empty slots; 15 - 3 = 12 is past slot 7.
    EXPECT_EQ(pages->datasNum, 3);
    EXPECT_EQ(pages->hiddenSlots, 3);
    Transform* lvs = pages->PageItems()[0]->Find("lvs");
    float top = lvs->GetChild(7)->localPosition().y;
    EXPECT_FLOAT_EQ(pages->offsetY, pages->baseItemHeight - (top + pages->baseItemHeight * 0.5f) - 1100);
    JumpTo(1);
    EXPECT_EQ(SlotAt(0, 4)->gameObject()->name, "20");
    EXPECT_FALSE(Shown(SlotAt(0, 5)));
}

// The paged map on the map screen: the current level is brought into view, and a tap on it
// opens the start dialog.
class PagedMapScreen : public test::LevelMapTest {
protected:
    PagedMapScreen() { NewSelectLevelPanel::UsePagedMap() = true; }
    ~PagedMapScreen() override { NewSelectLevelPanel::UsePagedMap() = false; }
    GameObject* Slot(int level) {
        SuperScrollView* s = SuperScrollView::Instance();
        for (const auto& p : s->PageItems()) {
            Transform* lvs = p->Find("lvs");
            for (int k = 0; k < lvs->childCount(); ++k)
                if (lvs->GetChild(k)->gameObject()->activeSelf() &&
                    lvs->GetChild(k)->gameObject()->name == std::to_string(level))
                    return lvs->GetChild(k)->gameObject();
        }
        return nullptr;
    }
};

TEST_F(PagedMapScreen, TheCurrentLevelIsInViewAndStartsFromATap) {
    pd().SetInstanceZoneFirstShow(InstanceZoneId::Bee, 1);  // no bee zone starts to greet the map
    for (int unlock : {2, 12, 40, 199}) {
        SCOPED_TRACE(unlock);
        pd().SetCurUnlockLevel(unlock);
        OpenMap();
        ASSERT_NE(map(), nullptr);
        EXPECT_EQ(map()->gameObject()->name, "SelectLevel");
        Transform* other = map()->transform()->parent()->Find("SelectLevel2");
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->gameObject()->activeSelf()) << "the winding path stays off";
        ASSERT_NE(SuperScrollView::Instance(), nullptr);
        GameObject* slot = Slot(unlock);
        ASSERT_NE(slot, nullptr);
        GameObject* button = slot->transform()->Find("lv")->gameObject();
        EXPECT_TRUE(driver.IsTopmostAt(button)) << "on screen and free to tap";
        ASSERT_TRUE(driver.Click(button));
        Run(0.5);
        ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
        EXPECT_EQ(pd().CurSelectLevel(), unlock);
        platform::Destroy(LevelPlayPanel::Instance()->gameObject());
        Run(0.1);
    }
}

// With the map screen's pictures: locked levels cannot be tapped, boss levels show their kind
// (column 1 of the level tables, -1 for an ordinary level).
TEST_F(PagedMapScreen, LocksAndBosses) {
    pd().SetCurUnlockLevel(12);
    OpenMap();
    struct Case { int level; bool tappable; bool boss; };
    for (auto c : {Case{9, true, false}, Case{10, true, true}, Case{12, true, false}, Case{13, false, false},
                   Case{15, false, true}}) {
        SCOPED_TRACE(c.level);
        GameObject* slot = Slot(c.level);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->transform()->Find("lv")->GetComponent<platform::Button>()->interactable(), c.tappable);
        EXPECT_EQ(slot->transform()->Find("boss")->gameObject()->activeSelf(), c.boss);
    }
}

// The map scrolls up and down under the finger; a sideways drag pages the home shell instead.
TEST_F(PagedMapScreen, UpDownScrollsTheMapSidewaysPagesTheShell) {
    pd().SetCurUnlockLevel(40);
    OpenMap();
    auto* content = SuperScrollView::Instance()->Content();
    float y = content->anchoredPosition().y;
    driver.Drag({540, 900}, {540, 1500}, 10);
    Run(0.5);
    EXPECT_GT(content->anchoredPosition().y, y + 300) << "pushed up: the map shows higher levels";
    Run(4);  // the fling dies down
    NewSelectLevelPanel* shell = NewSelectLevelPanel::Instance();
    ASSERT_EQ(shell->curPage, 0);
    float x = shell->RowX();
    y = content->anchoredPosition().y;
    driver.Drag({540, 1000}, {140, 1000}, 10);
    Run(1);
    EXPECT_EQ(shell->curPage, 1);
    EXPECT_LT(shell->RowX(), x - 500);
    EXPECT_NEAR(content->anchoredPosition().y, y, 1) << "the map stays where it was, also while parked";
    shell->ChangePanel(NewSelectLevelPanel::PlayTab);
    Run(1);
    EXPECT_NEAR(content->anchoredPosition().y, y, 1) << "and is there again on its return";
}

// The paged map at level 12 looks as it always has (see ScreenReference.h): its pages, slots,
// stars and counters drawn, not only a frame written.
TEST_F(PagedMapScreen, Screenshot) {
    pd().SetCurUnlockLevel(12);
    pd().SetCurSelectLevel(12);
    for (int l = 1; l < 12; ++l) pd().SetLevelStars(l, 1 + l % 3);
    pd().SetCurGold(1250);
    pd().SetLotteryNums(36);
    Common::SelectedLevel = 0;
    OpenMap();
    Shoot("paged_map.png");
    // A first frame warms the raster caches, as the running game's earlier frames would have.
    platform::PixelBuffer px;
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
    test::ExpectLooksLikeReference(px, "paged_map_level12");
}

}  // namespace
}  // namespace Pellora
