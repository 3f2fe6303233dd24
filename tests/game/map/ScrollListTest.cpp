// The recycling grid list: how many item objects it keeps, where it puts them, what it renders
// while scrolling, and how the content follows the cell count.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/framework/PanelTestSupport.h"
#include "game/map/ScrollList.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Pellora {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 600 x 500 scroll view with 200 x 100 items, three to a row, above the app's canvas.
class ScrollListTest : public ::testing::Test {
protected:
    ScrollListTest() : app(test::ScreenOf(1080, 1920)) {}

    // Builds a fresh scene on each call and overwrites the fixture's pointers, so a test that
    // calls it more than once must destroy the previous list and scene itself. The settings text
    // is read twice, once for the scroll view's axis and once for the list.
    ScrollList* Make(int cells, const char* settings = "{}", platform::Vector2 item = {200, 100},
                     platform::Vector2 view = {600, 500}) {
        platform::Canvas* canvas = test::MakeUiScene();
        listGo = platform::GameObject::Create("List", canvas->transform());
        listGo->AddComponent<platform::RectTransform>()->SetSizeDelta(view);
        platform::GameObject* contentGo = platform::GameObject::Create("Content", listGo->transform());
        content = contentGo->AddComponent<platform::RectTransform>();
        scroll = listGo->AddComponent<platform::ScrollRect>();
        scroll->SetContent(content);
        // The scroll axis comes from the list's own setting, so both run the same way; any
        // arrangement other than "Horizontal" scrolls vertically.
        scroll->horizontal = platform::Properties::FromText(settings).GetString("arrangement") == "Horizontal";
        scroll->vertical = !scroll->horizontal;
        // The template hangs under the list object, not under the content, so the content's child
        // count is the number of item objects alone.
        platform::GameObject* tpl = platform::GameObject::Create("Item", listGo->transform());
        tpl->AddComponent<platform::RectTransform>()->SetSizeDelta(item);
        tpl->SetActive(false);

        list = listGo->AddComponent<ScrollList>();
        list->Deserialize(platform::Properties::FromText(settings));
        // Hooked up before the first step, so the cells of the first build are recorded too; tests
        // that measure later rendering clear the record first.
        list->onItemRender = [this](int index, platform::GameObject*) { rendered.push_back(index); };
        list->SetItem(tpl);
        list->SetChildCount(cells);
        app.Step(kFrame);  // Start builds the list
        return list;
    }
    // Scrolls the content to y (or x) and lets the scroll view report it.
    void ScrollTo(platform::Vector2 p) {
        // Cleared before the move, so afterwards the record holds only the cells this one scroll
        // rendered, in render order.
        rendered.clear();
        content->SetAnchoredPosition(p);
        app.Step(kFrame);
    }
    int LiveItems() const {
        int n = 0;
        for (int i = 0; i < list->ItemCount(); ++i) n += list->ItemAt(i)->activeSelf() ? 1 : 0;
        return n;
    }
    // Finds a cell by its item's name, which is the cell index as text. Hidden items are passed
    // over, so a name left on one cannot match. A miss marks the test failed but does not stop it:
    // the caller goes on with a zero position.
    platform::Vector3 CellPosition(int index) const {
        for (int i = 0; i < list->ItemCount(); ++i)
            if (list->ItemAt(i)->activeSelf() && list->ItemAt(i)->name == std::to_string(index))
                return list->ItemAt(i)->transform()->localPosition();
        ADD_FAILURE() << "no item shows cell " << index;
        return {};
    }

    // Declared ahead of the pointers below, which own nothing: they point at objects in the scene
    // that the last Make built.
    platform::TestApp app;
    platform::GameObject* listGo = nullptr;
    platform::RectTransform* content = nullptr;
    platform::ScrollRect* scroll = nullptr;
    ScrollList* list = nullptr;
    std::vector<int> rendered;
};

// Six lines fit (500 / 100, plus one): 18 item objects however long the list, fewer when the
// list itself is shorter.
TEST_F(ScrollListTest, KeepsOneScreenOfItemsPlusALine) {
    // 18 cells just fill the six lines of three; 19 is the first count that leaves a cell without
    // an item object.
    struct Case { int cells, items; };
    for (auto c : {Case{7, 7}, Case{18, 18}, Case{19, 18}, Case{100, 18}, Case{10000, 18}}) {
        SCOPED_TRACE(c.cells);
        Make(c.cells, R"({"maxPerLine": 3})");
        EXPECT_EQ(list->ViewLines(), 6);
        EXPECT_EQ(list->ItemCount(), c.items);
        EXPECT_EQ(LiveItems(), c.items);
        EXPECT_EQ(content->childCount(), c.items);
        // Each round builds its own canvas and camera, so the old ones go before the next Make.
        listGo->SetActive(false);
        platform::DestroyImmediate(listGo);
        platform::DestroyImmediate(platform::GameObject::Find("UICanvas"));
        platform::DestroyImmediate(platform::GameObject::Find("Main Camera"));
    }
}

TEST_F(ScrollListTest, CellsSitInRowsFromTheTopLeftWithMarginsAndGaps) {
    Make(10, R"({"maxPerLine": 3, "marginTop": 20, "marginLeft": 30, "rowSpace": 10, "columuSpace": 5})");
    struct Case { int index; float x, y; };
    // Cell 7 is row 2, column 1: x = 30 + 1 x (200 + 5) = 235, y = -(20 + 2 x (100 + 10)) = -240.
    for (auto c : {Case{0, 30, -20}, Case{1, 235, -20}, Case{2, 440, -20}, Case{3, 30, -130}, Case{7, 235, -240}}) {
        SCOPED_TRACE(c.index);
        platform::Vector3 p = CellPosition(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
    // Four rows: margins + 4 x 100 + 3 gaps.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 20 + 400 + 30);
    // The third column reaches to 440 + 200 = 640, yet the expected width stays 600: only the
    // scrolling axis follows the cells.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 600);
}

TEST_F(ScrollListTest, HorizontalListsFillColumnsAndCentreTheirLines) {
    Make(10, R"({"arrangement": "Horizontal", "maxPerLine": 2, "verticalAlign": "Middle"})", {150, 100}, {600, 500});
    EXPECT_EQ(list->ViewLines(), 5);  // ceil(600 / 150) + 1
    // Two rows of 100 centred in 500: the first row starts 150 down.
    struct Case { int index; float x, y; };
    // Indexes run down a column before moving right: cell 5 is column 5 / 2 = 2, row 5 % 2 = 1, so
    // x = 300 and y = -150 - 100.
    for (auto c : {Case{0, 0, -150}, Case{1, 0, -250}, Case{2, 150, -150}, Case{5, 300, -250}}) {
        SCOPED_TRACE(c.index);
        platform::Vector3 p = CellPosition(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 750);  // five columns
}

TEST_F(ScrollListTest, NoCellsHidesEveryItem) {
    Make(30, R"({"maxPerLine": 3, "marginTop": 10, "marginBottom": 20, "rowSpace": 5})");
    list->SetChildCount(0);
    EXPECT_EQ(LiveItems(), 0);
    // The item objects are kept, only switched off.
    EXPECT_EQ(list->ItemCount(), 18);
    // One gap fewer than rows is counted, so zero rows take one gap off the margins: 25.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 10 + 20 - 5);
}

TEST_F(ScrollListTest, SameViewSizeDoesNotRebuild) {
    Make(30, R"({"maxPerLine": 3})");
    rendered.clear();
    list->SetViewPort(list->ViewPort());
    EXPECT_TRUE(rendered.empty());
    list->SetViewPort({600, 300});
    EXPECT_EQ(list->ViewLines(), 4);
    // A set, so that the check counts distinct cells: 4 lines of 3 are cells 0 to 11.
    std::set<int> cells(rendered.begin(), rendered.end());
    EXPECT_EQ(cells.size(), 12u) << "a rebuild renders every shown item";
    EXPECT_EQ(*cells.rbegin(), 11);
}

TEST_F(ScrollListTest, FewerCellsAtTheEndPullTheContentBack) {
    Make(100, R"({"maxPerLine": 3})");  // 34 rows, 3400 high
    list->BackBottom();
    // The lowest position is content height less view height: 3400 - 500.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2900);
    list->SetChildCount(50);  // 17 rows
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 1700);
    // 1700 - 500 = 1200 puts row 12 on top, so the first cell is 36. Six lines would run to 54,
    // but the end, which is one past the last cell, stops at 50.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1200);
    EXPECT_EQ(list->FirstIndex(), 36);
    EXPECT_EQ(list->EndIndex(), 50);
}

TEST_F(ScrollListTest, ScrollingRendersOnlyWhatCameIntoView) {
    Make(100, R"({"maxPerLine": 3})");
    ScrollTo({0, 60});
    EXPECT_TRUE(rendered.empty()) << "still the first row";
    ScrollTo({0, 130});
    // Row 1 is now on top, so cells 3 to 20 are held; 3 to 17 were there already.
    EXPECT_EQ(rendered, (std::vector<int>{18, 19, 20}));
    EXPECT_EQ(list->FirstIndex(), 3);
    ScrollTo({0, 450});  // three more rows at once
    // Row 4 on top needs cells 12 to 29, and those up to 20 are still held.
    EXPECT_EQ(rendered, (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29}));
    ScrollTo({0, 30});  // back to the top
    // Cells 0 to 17 are needed and 12 to 17 never left, so only 0 to 11 render.
    EXPECT_EQ(rendered.size(), 12u);
    EXPECT_EQ(LiveItems(), 18);
    EXPECT_EQ(list->ItemCount(), 18);
}

TEST_F(ScrollListTest, CellsComeAndGoOneAtATime) {
    Make(5, R"({"maxPerLine": 3})");
    list->AddChild(0);
    EXPECT_EQ(list->ChildCount(), 6);
    EXPECT_EQ(LiveItems(), 6);
    list->AddChild(-1);
    // With six cells the last valid index is 5, so 6 is the first one out of range.
    list->RemoveChild(6);
    EXPECT_EQ(list->ChildCount(), 6) << "out-of-range indexes change nothing";
    list->RemoveChild(2);
    EXPECT_EQ(list->ChildCount(), 5);
    EXPECT_EQ(LiveItems(), 5);
}

TEST_F(ScrollListTest, NoCellsPerLineBecomesOne) {
    Make(4, R"({"maxPerLine": 0})");
    EXPECT_EQ(list->MaxPerLine(), 1);
    // One cell per line puts cell 3 in the fourth row, 3 x 100 down.
    EXPECT_FLOAT_EQ(CellPosition(3).y, -300);
    list->SetMaxPerLine(0);  // later too, with a diagnostic
    EXPECT_EQ(list->MaxPerLine(), 1);
    EXPECT_TRUE(app.log().Contains("cells per line"));
}

TEST_F(ScrollListTest, AnItemWithoutSizeShowsNothing) {
    Make(20, R"({"maxPerLine": 3})", {200, 0});
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_TRUE(app.log().Contains("no size"));
    // Scrolling a list that built no items must also get by without them.
    ScrollTo({0, 100});
    EXPECT_EQ(list->ItemCount(), 0);
}

}  // namespace
}  // namespace Pellora
