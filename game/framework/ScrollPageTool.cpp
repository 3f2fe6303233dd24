/*
 * Pages a horizontal scroll view by its normalised position, 0 for the first page and 1 for the
 * last. Template paths are read first, Awake resolves them to objects, and InitManager then binds
 * the buttons, sets the page count and picks the first page. Until it has run, the page count is 0
 * and every request clamps to page 0. Buttons, swipes and outside calls all end in ChangePage,
 * which stores the page and either jumps there or leaves a target that Update glides towards.
 */
#include "game/framework/ScrollPageTool.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

// The object references are read as path strings into paths_ and become Refs only in Awake;
// m_dragNum goes straight into its field.
const platform::FieldTable<ScrollPageTool>& ScrollPageTool::Fields() {
    static const platform::FieldTable<ScrollPageTool> table{"ScrollPageTool", {
        platform::Field<&ScrollPageTool::m_dragNum>("m_dragNum"),
        platform::Reader<ScrollPageTool>("pagePos",
                                          [](ScrollPageTool& c, const platform::Properties& p, std::string_view key,
                                             std::string_view owner) { platform::ReadField(p, key, c.paths_.pagePos, owner); }),
        platform::Reader<ScrollPageTool>("pageLastButton",
                                          [](ScrollPageTool& c, const platform::Properties& p, std::string_view key,
                                             std::string_view owner) { platform::ReadField(p, key, c.paths_.last, owner); }),
        platform::Reader<ScrollPageTool>("pageNextButton",
                                          [](ScrollPageTool& c, const platform::Properties& p, std::string_view key,
                                             std::string_view owner) { platform::ReadField(p, key, c.paths_.next, owner); }),
        platform::Reader<ScrollPageTool>("pageNumText",
                                          [](ScrollPageTool& c, const platform::Properties& p, std::string_view key,
                                             std::string_view owner) { platform::ReadField(p, key, c.paths_.text, owner); }),
        platform::Reader<ScrollPageTool>("itemConnect",
                                          [](ScrollPageTool& c, const platform::Properties& p, std::string_view key,
                                             std::string_view owner) { platform::ReadField(p, key, c.paths_.grid, owner); }),
        platform::Copied<&ScrollPageTool::paths_>(),
    }};
    return table;
}

void ScrollPageTool::Awake() {
    s_last = platform::Ref<ScrollPageTool>(this);
    scrollRect = platform::Ref<platform::ScrollRect>(GetComponent<platform::ScrollRect>());
    if (!scrollRect) platform::Log::Warning("ScrollPageTool '" + gameObject()->name + "': no scroll view on its object");
    auto find = [this](const std::string& path) -> platform::GameObject* {
        // An empty path leaves the reference null without a warning; only a path that is given but
        // leads nowhere is logged.
        if (path.empty()) return nullptr;
        platform::GameObject* go = platform::ResolveObjectPath(gameObject(), path);
        if (!go) platform::Log::Warning("ScrollPageTool '" + gameObject()->name + "': '" + path + "' not found");
        return go;
    };
    if (auto* go = find(paths_.pagePos)) pagePos = platform::Ref<platform::Transform>(go->transform());
    if (auto* go = find(paths_.last)) pageLastButton = platform::Ref<platform::Button>(go->GetComponent<platform::Button>());
    if (auto* go = find(paths_.next)) pageNextButton = platform::Ref<platform::Button>(go->GetComponent<platform::Button>());
    if (auto* go = find(paths_.text)) pageNumText = platform::Ref<platform::Text>(go->GetComponent<platform::Text>());
    if (auto* go = find(paths_.grid))
        itemConnect = platform::Ref<platform::GridLayoutGroup>(go->GetComponent<platform::GridLayoutGroup>());
}

void ScrollPageTool::OnDestroy() {
    // A newer tool may have taken the slot since this one awoke, so it is cleared only while it
    // still points here.
    if (s_last.get() == this) s_last.Reset();
}

// The step is the distance between neighbouring pages in normalised position: 5 pages give 0.25,
// so page 3 rests at 0.75.
void ScrollPageTool::SetPageCount(int count) {
    pageCount = count;
    // One page has no distance to travel: every release comes back to it.
    pageStep = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
}

void ScrollPageTool::InitManager(int count, int startPage, bool animate) {
    BindButtons();
    // The count has to come before ChangePage, which clamps against pageCount and multiplies by
    // pageStep.
    SetPageCount(count);
    ChangePage(startPage, animate);
}

void ScrollPageTool::InitManager(int itemCount, platform::Vector2 gridSize, bool resizeContent, int startPage) {
    BindButtons();
    int columns = static_cast<int>(gridSize.x), rows = static_cast<int>(gridSize.y);
    int perPage = columns * rows;
    if (perPage <= 0) {
        // With this fallback any positive item count gives exactly one page, and the divisor below
        // stays at least 1.
        platform::Log::Warning("ScrollPageTool '" + gameObject()->name + "': a page grid of no cells; one page");
        perPage = std::max(itemCount, 1);
    }
    // Rounds up so that a part-filled page counts: 20 items at 9 per page give (20 + 8) / 9 = 3
    // pages. No items give 0 pages.
    SetPageCount((itemCount + perPage - 1) / perPage);
    // PageChanged is raised in here, before the grid gets its new size below.
    ChangePage(startPage, true);
    if (!resizeContent) return;
    platform::GridLayoutGroup* grid = itemConnect.get();
    auto* rt = grid ? dynamic_cast<platform::RectTransform*>(grid->transform()) : nullptr;
    if (!rt) {
        platform::Log::Warning("ScrollPageTool '" + gameObject()->name + "': no content grid to resize");
        return;
    }
    // Each column brings one spacing, the last one too, so all pages are equally wide: 3 columns
    // of 100 with spacing 10 make 330 a page and 990 for 3 pages. The height counts only the gaps
    // between rows, plus the vertical padding.
    float width = (columns * grid->cellSize.x + columns * grid->spacing.x) * pageCount;
    float height = rows * grid->cellSize.y + grid->padding.top + grid->padding.bottom + (rows - 1) * grid->spacing.y;
    rt->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, width);
    rt->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
}

// Runs its body once, however often InitManager is called; a second listener on a button would
// turn two pages per click. The flag is set even when a button is missing, so the buttons must be
// in place before the first InitManager. The listeners test their Ref to the tool before using it.
void ScrollPageTool::BindButtons() {
    if (buttonsBound) return;
    buttonsBound = true;
    platform::Ref<ScrollPageTool> self(this);
    if (pageLastButton)
        pageLastButton->onClick.AddListener([self] { if (self) self->StepPage(-1); }, AliveToken());
    if (pageNextButton)
        pageNextButton->onClick.AddListener([self] { if (self) self->StepPage(1); }, AliveToken());
}

// At either end the clamped target equals the current page and nothing happens, not even
// PageChanged: with 3 pages, a step of 1 from page 2 stays at 2. The inner max keeps the range
// valid when there are no pages.
void ScrollPageTool::StepPage(int delta) {
    int target = platform::Mathf::Clamp(curPage + delta, 0, std::max(pageCount - 1, 0));
    if (target != curPage) ChangePage(target, true);
}

void ScrollPageTool::ChangePage(int page, bool animate) {
    // The new page counts from here on, so GetPageNum and the listeners see it while the view is
    // still gliding.
    curPage = platform::Mathf::Clamp(page, 0, std::max(pageCount - 1, 0));
    float position = pageStep * static_cast<float>(curPage);
    if (animate) {
        snapTarget = position;
        // Starts the glide from rest; speed left from an earlier one would otherwise carry over.
        snapVelocity = 0;
        isSnapping = true;
    } else if (scrollRect) {
        scrollRect->SetHorizontalNormalizedPosition(position);
    }
    PageChanged.Invoke(curPage);
}

void ScrollPageTool::SetButtonStatus(bool enable) {
    buttonPageEnable = enable;
    for (platform::Button* b : {pageLastButton.get(), pageNextButton.get()})
        if (b) b->SetInteractable(enable && b->interactable());
}

void ScrollPageTool::OnBeginDrag(platform::PointerEventData&) {
    // Without this, Update would keep pulling the content back to its target under the finger.
    isSnapping = false;
    snapTarget = 0;
}

void ScrollPageTool::OnEndDrag(platform::PointerEventData&) {
    if (!scrollRect) return;
    float p = scrollRect->horizontalNormalizedPosition();
    float home = pageStep * static_cast<float>(curPage);
    int target = curPage;
    // The distance is measured from the resting place of the current page, and a swipe turns one
    // page at most. With 5 pages and m_dragNum 1 the threshold is 0.025: from page 2, at rest at
    // 0.5, a release at 0.53 goes to page 3 and one at 0.49 returns to 2. A target beyond either
    // end is clamped by ChangePage, which also covers the single page, whose threshold is 0.
    if (std::fabs(p - home) >= pageStep / 10 * static_cast<float>(m_dragNum)) target = p >= home ? curPage + 1 : curPage - 1;
    ChangePage(target, true);
}

void ScrollPageTool::Update() {
    if (!isSnapping || !scrollRect) return;
    float p = scrollRect->horizontalNormalizedPosition();
    // The damped motion only creeps up on its target, so within 0.01 the exact position is set and
    // the glide ends.
    if (std::fabs(p - snapTarget) < 0.01f) {
        scrollRect->SetHorizontalNormalizedPosition(snapTarget);
        isSnapping = false;
        return;
    }
    // SmoothDamp keeps its speed in snapVelocity from frame to frame, so nothing else may change
    // that field during a glide.
    scrollRect->SetHorizontalNormalizedPosition(
        platform::Mathf::SmoothDamp(p, snapTarget, snapVelocity, 0.2f, platform::Time::deltaTime()));
}

}  // namespace Pellora
