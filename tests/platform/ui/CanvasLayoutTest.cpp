// Canvas sizing, anchored placement, and the layout components.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Objects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

using namespace platform;
using uitest::MakeRect;

// The canvas is always 2732 units tall; its width follows the screen's aspect.
TEST(CanvasSize, WidthFollowsScreenAspect) {
    struct Case { int w, h; float width; };
    for (auto c : {Case{1080, 1920, 1537}, Case{1080, 2160, 1366}, Case{1440, 2560, 1537}, Case{1536, 2048, 2049}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        TestApp::Settings s;
        s.width = c.w;
        s.height = c.h;
        TestApp app(s);
        auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
        app.Step(1.0 / 60);
        Vector2 size = canvas->rectTransform()->rect().size();
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, 2732);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.h / 2732.0f);
        // Overlay canvas units land on screen pixels: the top-right corner is the screen's.
        Vector3 corners[4];
        canvas->rectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].y, c.h, 0.01f);
        EXPECT_NEAR(corners[2].x, c.w, c.h / 2732.0f);
    }
}

class Placement : public uitest::UiTest {};

// A child stretched between its anchors keeps its insets when the parent grows.
TEST_F(Placement, StretchedChildFollowsParent) {
    auto* panel = MakeRect("panel", root, {0, 0}, {1000, 800});
    auto* fill = MakeRect("fill", panel, {}, {}, {0, 0}, {1, 1});
    fill->SetOffsetMin({20, 30});
    fill->SetOffsetMax({-40, -50});
    EXPECT_EQ(fill->rect(), Rect(-470, -360, 940, 720));
    EXPECT_EQ(fill->localPosition(), Vector3(-10, -10, 0));

    panel->SetSizeDelta({1200, 1000});
    EXPECT_EQ(fill->rect(), Rect(-570, -460, 1140, 920));
    EXPECT_EQ(fill->offsetMin(), Vector2(20, 30));
    EXPECT_EQ(fill->offsetMax(), Vector2(-40, -50));

    // Anchored to the top-right corner, a badge moves with that corner.
    auto* badge = MakeRect("badge", panel, {-50, -50}, {100, 100}, {1, 1}, {1, 1});
    panel->SetSizeDelta({600, 400});
    EXPECT_EQ(badge->localPosition(), Vector3(250, 150, 0));
    Vector3 c[4];
    badge->GetWorldCorners(c);
    Vector3 expectTopRight = panel->TransformPoint({300, 200, 0});
    EXPECT_NEAR(c[2].x, expectTopRight.x, 1e-3f);
    EXPECT_NEAR(c[2].y, expectTopRight.y, 1e-3f);
}

// Local values survive SetParent(p, false) and Instantiate under a differently sized parent;
// SetParent(p, true) keeps the world position instead.
TEST_F(Placement, AnchoredPositionAcrossReparentAndCopies) {
    auto* small = MakeRect("small", root, {-300, 0}, {200, 200});
    auto* big = MakeRect("big", root, {300, 0}, {600, 600});
    auto* item = MakeRect("item", small, {10, -20}, {50, 50}, {0, 1}, {0, 1});

    item->SetParent(big, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(10, -20));
    EXPECT_EQ(item->localPosition(), Vector3(-290, 280, 0));

    Vector3 world = item->position();
    item->SetParent(small, true);
    EXPECT_NEAR(item->position().x, world.x, 1e-3f);
    EXPECT_NEAR(item->position().y, world.y, 1e-3f);
    EXPECT_NEAR(item->anchoredPosition().x, 410, 1e-3f);
    EXPECT_NEAR(item->anchoredPosition().y, 180, 1e-3f);

    item->SetAnchoredPosition({10, -20});
    GameObject* copy = Instantiate(item->gameObject(), big);
    auto* crt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(crt, nullptr);
    EXPECT_EQ(crt->anchoredPosition(), Vector2(10, -20));
    EXPECT_EQ(crt->sizeDelta(), Vector2(50, 50));
    EXPECT_EQ(crt->localPosition(), Vector3(-290, 280, 0));

    // A copy put somewhere by hand stays there through the next layout.
    GameObject* placed = Instantiate(item->gameObject(), big);
    placed->transform()->SetLocalPosition({40, -60, 0});
    big->SetSizeDelta({800, 800});
    auto* prt = dynamic_cast<RectTransform*>(placed->transform());
    EXPECT_EQ(prt->localPosition(), Vector3(-60, 40, 0)) << "followed its top-left anchor";
}

// A column with a fitter: children stack from the top with padding and spacing, and the
// content grows to hold them; controlled widths fill the row.
TEST_F(Placement, VerticalGroupWithFitter) {
    auto* content = MakeRect("content", root, {0, 0}, {400, 0}, {0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (float h : {100.0f, 50.0f, 70.0f}) rows.push_back(MakeRect("row", content, {}, {100, h}));
    auto* hidden = MakeRect("ignored", content, {}, {100, 999});
    hidden->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    EXPECT_FLOAT_EQ(content->rect().height, 20 + 100 + 5 + 50 + 5 + 70 + 20);
    struct Case { int i; float top, height; };
    for (auto c : {Case{0, 20, 100}, Case{1, 125, 50}, Case{2, 180, 70}}) {
        SCOPED_TRACE(c.i);
        Rect r = rows[c.i]->rect();
        Vector3 top = content->InverseTransformPoint(rows[c.i]->TransformPoint({0, r.yMax(), 0}));
        EXPECT_NEAR(-top.y, c.top, 1e-3f);
        EXPECT_FLOAT_EQ(r.height, c.height);
        EXPECT_FLOAT_EQ(r.width, 380);
    }
}

// Rows scaled to the screen: a group that counts the children's scale stacks them by what each
// covers, so a list scaled down has no gaps and one scaled up no overlaps; centred across.
TEST_F(Placement, VerticalGroupCountsTheChildrensScale) {
    auto* content = MakeRect("content", root, {0, 0}, {400, 0}, {0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::UpperCenter;
    group->childScaleWidth = group->childScaleHeight = true;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (float scale : {0.5f, 2.0f}) {
        rows.push_back(MakeRect("row", content, {}, {100, 100}));
        rows.back()->SetLocalScale({scale, scale, 1});
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    EXPECT_FLOAT_EQ(content->rect().height, 50 + 10 + 200);
    struct Case { int i; float top, bottom, left; };
    for (auto c : {Case{0, 0, 50, 175}, Case{1, 60, 260, 100}}) {
        SCOPED_TRACE(c.i);
        Rect r = rows[c.i]->rect();
        Vector3 topLeft = content->InverseTransformPoint(rows[c.i]->TransformPoint({r.xMin(), r.yMax(), 0}));
        Vector3 bottom = content->InverseTransformPoint(rows[c.i]->TransformPoint({0, r.yMin(), 0}));
        EXPECT_NEAR(-topLeft.y, c.top, 1e-3f);
        EXPECT_NEAR(-bottom.y, c.bottom, 1e-3f);
        EXPECT_NEAR(topLeft.x + 200, c.left, 1e-3f);
        EXPECT_FLOAT_EQ(r.height, 100) << "the row keeps its own size";
    }
}

// A grid fills rows left to right; a fixed column count wraps after it.
TEST_F(Placement, GridFillsRowsFromTheCorner) {
    auto* area = MakeRect("grid", root, {}, {330, 330});
    auto* grid = area->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("cell", area));
    app.Step(1.0 / 60);
    // Centres in the grid's local space: top-left cell at (-115, 115).
    EXPECT_EQ(Vector2(cells[0]->localPosition()), Vector2(-115, 115));
    EXPECT_EQ(Vector2(cells[2]->localPosition()), Vector2(105, 115));
    EXPECT_EQ(Vector2(cells[3]->localPosition()), Vector2(-115, 5));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(area), 210);
}
