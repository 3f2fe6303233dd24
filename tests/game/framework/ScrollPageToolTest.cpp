// The paging scroll view: where a release comes to rest, the page buttons, clamped page changes
// and the page report that the monthly calendar follows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/framework/PanelTestSupport.h"
#include "game/framework/ScrollPageTool.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Pellora {
namespace {

// Drives a paging scroll view by releases, drags, buttons and direct page changes, and checks the
// page number and the resting position. Positions are normalised: 0 is the first page, 1 the last,
// and page n of five rests at n x 0.25. The page number changes at once, while an animated move
// needs time, so tests read GetPageNum first and call Settle before they read Position. Each test
// starts with InitManager, which sets the page count and the starting page.
constexpr double kFrame = 1.0 / 60.0;

// Five pages of 1000 x 800 in a 1000-wide view (a page step of 0.25), with both page buttons.
class ScrollPageToolTest : public ::testing::Test {
protected:
    ScrollPageToolTest() : app(test::ScreenOf(1080, 1920)) {
        platform::Canvas* canvas = test::MakeUiScene();
        platform::GameObject* root = platform::GameObject::Create("Pages", canvas->transform());
        root->AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 800});
        root->AddComponent<platform::Image>();  // catches the drags
        platform::GameObject* contentGo = platform::GameObject::Create("Content", root->transform());
        content = contentGo->AddComponent<platform::RectTransform>();
        // Anchor and pivot sit on the left edge, so an anchored x of 0 shows the first page. The
        // content is 5000 wide in a view of 1000, which leaves 4000 to scroll, and one page is
        // 1000 / 4000 = 0.25 of that.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({5000, 800});
        content->SetAnchoredPosition({0, 0});
        grid = contentGo->AddComponent<platform::GridLayoutGroup>();
        scroll = root->AddComponent<platform::ScrollRect>();
        scroll->SetContent(content);
        scroll->vertical = false;
        for (const char* name : {"prev", "next"}) {
            platform::GameObject* b = platform::GameObject::Create(name, canvas->transform());
            auto* rt = b->AddComponent<platform::RectTransform>();
            rt->SetSizeDelta({100, 100});
            rt->SetAnchoredPosition({0, -700});  // below the pages
            b->AddComponent<platform::Image>();
            b->AddComponent<platform::Button>();
        }
        // On an active object the tool would wake as soon as it is added, before Deserialize has
        // given it its buttons and drag setting.
        root->SetActive(false);  // wakes with its template settings below
        tool = root->AddComponent<ScrollPageTool>();
        // The paths start at the tool's own node: the buttons are siblings of Pages, the content
        // is its child.
        tool->Deserialize(platform::Properties::FromText(
            R"({"m_dragNum": 1, "pageLastButton": "../prev", "pageNextButton": "../next", "itemConnect": "Content"})"));
        root->SetActive(true);
        app.Step(kFrame);
    }

    float Position() const { return scroll->horizontalNormalizedPosition(); }
    // Lets the snap run for a second.
    void Settle() { app.RunFor(1.0, kFrame); }
    // A release at normalised position p, as the drag handlers see it.
    void ReleaseAt(float p) {
        platform::PointerEventData e;
        tool->OnBeginDrag(e);
        // The move has to come between the two handlers, so that the drag begins on the current
        // page and ends at p. The event itself carries no movement.
        scroll->SetHorizontalNormalizedPosition(p);
        tool->OnEndDrag(e);
    }
    platform::Button* ButtonNamed(const char* name) {
        return platform::GameObject::Find(std::string("UICanvas/") + name)->GetComponent<platform::Button>();
    }

    platform::TestApp app;
    platform::RectTransform* content = nullptr;
    platform::GridLayoutGroup* grid = nullptr;
    platform::ScrollRect* scroll = nullptr;
    ScrollPageTool* tool = nullptr;
    platform::TestDriver driver{app};
};

// A tenth of a page (times m_dragNum) away from the current page turns it; less snaps back.
TEST_F(ScrollPageToolTest, ReleaseTurnsAPageOnlyPastATenth) {
    struct Case { float offset; int page; };
    // The limit is a tenth of the 0.25 step, 0.025: an offset of 0.03 turns the page and 0.02 does
    // not. The last case, 0.2, is most of a page and still turns only one.
    for (auto c : {Case{0.03f, 2}, Case{0.02f, 1}, Case{-0.02f, 1}, Case{-0.03f, 0}, Case{0.2f, 2}}) {
        SCOPED_TRACE(c.offset);
        tool->InitManager(5, 1, false);
        ReleaseAt(0.25f + c.offset);
        EXPECT_EQ(tool->GetPageNum(), c.page);
        Settle();
        EXPECT_FALSE(tool->isSnapping);
        EXPECT_NEAR(Position(), 0.25f * c.page, 1e-4f);
    }
    // The limit is now 3 x 0.025 = 0.075, so 0.06, enough to turn a page before, falls short.
    tool->m_dragNum = 3;  // a stiffer view needs three tenths
    tool->InitManager(5, 1, false);
    ReleaseAt(0.25f + 0.06f);
    EXPECT_EQ(tool->GetPageNum(), 1);
}

TEST_F(ScrollPageToolTest, AFingerDragTurnsToTheNextPage) {
    tool->InitManager(5, 2, false);
    platform::Vector2 centre = driver.ScreenPoint(platform::GameObject::Find("UICanvas/Pages"));
    // Goes through the input path instead of calling the handlers. Dragging left brings in the
    // page on the right, so 2 becomes 3.
    driver.Drag(centre, centre + platform::Vector2{-200, 0});
    EXPECT_EQ(tool->GetPageNum(), 3);
    Settle();
    EXPECT_NEAR(Position(), 0.75f, 1e-4f);
}

TEST_F(ScrollPageToolTest, PageChangesAreClamped) {
    tool->InitManager(5, 0, false);
    // Page 9 of five becomes 4, the last index. With false the view jumps, so the position is
    // right without Settle; the next call passes true and needs it.
    tool->ChangePage(9, false);
    EXPECT_EQ(tool->GetPageNum(), 4);
    EXPECT_NEAR(Position(), 1.0f, 1e-4f);
    tool->ChangePage(-3, true);
    EXPECT_EQ(tool->GetPageNum(), 0);
    Settle();
    EXPECT_NEAR(Position(), 0.0f, 1e-4f);
    // Shows that the clamped page is also the one the next drag counts from.
    ReleaseAt(0.1f);
    EXPECT_EQ(tool->GetPageNum(), 1);
}

TEST_F(ScrollPageToolTest, ButtonsStepOnePageAndStopAtTheEnds) {
    tool->InitManager(5, 0, false);
    ButtonNamed("prev")->Press();
    EXPECT_EQ(tool->GetPageNum(), 0) << "nothing before the first page";
    ButtonNamed("next")->Press();
    ButtonNamed("next")->Press();
    EXPECT_EQ(tool->GetPageNum(), 2);
    tool->ChangePage(4, false);
    ButtonNamed("next")->Press();
    EXPECT_EQ(tool->GetPageNum(), 4) << "nothing after the last page";
    tool->InitManager(5, 4, false);  // binding twice would step twice
    ButtonNamed("prev")->Press();
    EXPECT_EQ(tool->GetPageNum(), 3);

    tool->SetButtonStatus(false);
    EXPECT_FALSE(ButtonNamed("prev")->interactable());
    tool->SetButtonStatus(true);
    EXPECT_FALSE(ButtonNamed("prev")->interactable()) << "only buttons that were interactable come back";
}

TEST_F(ScrollPageToolTest, GridPagesFitTheContent) {
    grid->cellSize = {300, 200};
    grid->spacing = {30, 20};
    grid->padding = {0, 0, 10, 15};
    // A page holds 3 x 2 = 6 cells, so 23 cells need four pages, the last one partly filled. Four
    // pages have three steps between them, hence a step of 1/3.
    tool->InitManager(23, platform::Vector2{3, 2}, true, 1);
    EXPECT_EQ(tool->pageCount, 4);
    EXPECT_FLOAT_EQ(tool->pageStep, 1.0f / 3);
    // Each page counts three gaps for its three columns, 990 in all, so that pages repeat evenly:
    // 4 x 990 = 3960. The height has just the one gap between its two rows, plus the padding: 445.
    EXPECT_FLOAT_EQ(content->rect().width, (3 * 300 + 3 * 30) * 4);
    EXPECT_FLOAT_EQ(content->rect().height, 2 * 200 + 10 + 15 + 20);
    Settle();
    EXPECT_EQ(tool->GetPageNum(), 1);
}

TEST_F(ScrollPageToolTest, ASinglePageAlwaysComesBack) {
    tool->InitManager(1, 0, false);
    ReleaseAt(0.4f);
    EXPECT_EQ(tool->GetPageNum(), 0);
    Settle();
    EXPECT_NEAR(Position(), 0.0f, 1e-4f);
    // One page leaves no distance to divide into steps. A NaN here would spread to each position
    // worked out from the step.
    EXPECT_FALSE(std::isnan(tool->pageStep));
}

}  // namespace
}  // namespace Pellora
