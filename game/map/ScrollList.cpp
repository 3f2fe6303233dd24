/*
 * Recycles a small pool of item objects over a long grid of cells. An item's name holds the index
 * of the cell it shows, and ShowFrom reads those names to decide which items stay and which move.
 * Start finds the scroll view and ReBuild works out the layout, SetChildCount grows the pool and
 * sizes the content, and OnScroll calls ShowFrom when the first visible line changes. Until the
 * scroll view, its content and an item template are all known, ReBuild does nothing, so settings
 * and template may come in either order. The plain setters for alignment and arrangement only
 * store their value and need a ReBuild to take effect.
 */
#include "game/map/ScrollList.h"

#include <charconv>
#include <cmath>

#include "game/base/EnumField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {
namespace {

// An item's cell index is its name; anything else counts as no cell.
int CellOf(const platform::GameObject* item) {
    int k = -1;
    const std::string& n = item->name;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), k);
    // The whole name has to be a number: "12" gives 12, while "12a" and an empty name give -1,
    // which ShowFrom treats as a free item.
    return ec == std::errc() && end == n.data() + n.size() ? k : -1;
}

}  // namespace

const platform::FieldTable<ScrollList>& ScrollList::Fields() {
    static const platform::FieldTable<ScrollList> table{"ScrollList", {
        platform::Field<&ScrollList::arrangement>("arrangement"),
        platform::Field<&ScrollList::rowSpace>("rowSpace"),
        platform::Field<&ScrollList::columuSpace>("columuSpace"),
        platform::Field<&ScrollList::horizontalAlign>("horizontalAlign"),
        platform::Field<&ScrollList::verticalAlign>("verticalAlign"),
        platform::Field<&ScrollList::marginTop>("marginTop"),
        platform::Field<&ScrollList::marginBottom>("marginBottom"),
        platform::Field<&ScrollList::marginLeft>("marginLeft"),
        platform::Field<&ScrollList::marginRight>("marginRight"),
        platform::Field<&ScrollList::childCount>("childCount"),
        platform::Field<&ScrollList::maxPerLine>("maxPerLine"),
        platform::Field<&ScrollList::childPath_>("child"),
    }};
    return table;
}

void ScrollList::Deserialize(const platform::Properties& props) {
    platform::ReadFields(*this, props);
    // The field table writes childCount directly, past the clamp in SetChildCount, so it is
    // clamped here too.
    childCount = std::max(0, childCount);
}

void ScrollList::Awake() {
    if (childPath_.empty()) return;
    platform::GameObject* found = platform::ResolveObjectPath(gameObject(), childPath_);
    if (!found) {
        platform::Log::Warning("ScrollList '" + gameObject()->name + "': item template '" + childPath_ + "' not found");
        return;
    }
    // The scroll view is not known before Start, so the ReBuild inside SetItem returns early here
    // and the one in Start lays the list out.
    SetItem(found);
}

void ScrollList::Start() {
    // A template can set maxPerLine without passing through SetMaxPerLine, and 0 would divide by
    // zero in LineCount and PlaceAt.
    if (maxPerLine == 0) maxPerLine = 1;
    visibleItems.clear();
    freeItems.clear();
    scrollView = platform::Ref<platform::ScrollRect>(GetComponent<platform::ScrollRect>());
    if (scrollView) content = platform::Ref<platform::RectTransform>(scrollView->content());
    if (!content) {
        platform::Log::Warning("ScrollList '" + gameObject()->name + "': no scroll view content");
        return;
    }
    if (platform::RectTransform* view = scrollView->viewport()) viewPort = view->rect().size();
    // With anchor and pivot at the top left, the anchored y grows as the list scrolls down and the
    // anchored x falls below 0 as it scrolls right. GetFirstVisibleLine and the clamps in
    // SetChildCount rely on these signs.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    ReBuild();
}

void ScrollList::SetItem(platform::GameObject* tpl) {
    if (!tpl) return;
    itemTemplate = platform::Ref<platform::GameObject>(tpl);
    platform::RectTransform* rt = platform::EnsureRectTransform(tpl->transform());
    // Measured before the anchors change, because a stretched item takes its size from its parent.
    // The size is then written back as the size delta, which is the full size once both anchors
    // meet in one point.
    itemSize = rt->rect().size();
    // Cells are placed from the content's top-left corner; anchoring the item there too keeps
    // the placed cells where they are when the content grows.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta(itemSize);
    rt->SetPivot({0, 1});
    ReBuild();
}

void ScrollList::SetMaxPerLine(int n) {
    if (n < 1) {
        // A line of no cells has no layout (and cells per line divide every index).
        platform::Log::Warning("ScrollList '" + gameObject()->name + "': " + std::to_string(n) +
                               " cells per line; using 1");
        n = 1;
    }
    maxPerLine = n;
    ReBuild();
}

void ScrollList::SetViewPort(platform::Vector2 size) {
    // The squared length is compared, so a change below about 0.00001 units does not trigger a
    // rebuild.
    if ((size - viewPort).sqrMagnitude() < 1e-10f) return;
    viewPort = size;
    ReBuild();
}

void ScrollList::ReBuild() {
    if (!scrollView || !content || !itemTemplate) return;
    // The item objects stay as hidden children of the content; SetChildCount takes them up again
    // by child position instead of creating new ones.
    items.clear();
    for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->gameObject()->SetActive(false);

    const float w = itemSize.x, h = itemSize.y;
    const int n = maxPerLine;
    if (arrangement == ScrollListArrangement::Vertical) {
        startPos.y = -marginTop;
        switch (horizontalAlign) {
            case ScrollListHAlign::Left: startPos.x = marginLeft; break;
            // The block of n cells with its n - 1 gaps is centred in the view. With a view 600
            // wide, 3 cells of 100 and gaps of 20 the block is 340 wide and starts at 300 - 170 =
            // 130.
            case ScrollListHAlign::Middle: startPos.x = viewPort.x * 0.5f - (w * n + columuSpace * (n - 1)) * 0.5f; break;
            case ScrollListHAlign::Right: startPos.x = viewPort.x - marginRight - w * n - columuSpace * (n - 1); break;
        }
        // The extra line covers the one cut off at the edge while scrolling. A view of 500 with
        // items of 120 gives 5 + 1 = 6 lines. An item without height gives 0, which keeps
        // SetChildCount from building anything.
        viewLines = h > 0 ? platform::Mathf::CeilToInt(viewPort.y / h) + 1 : 0;
    } else if (arrangement == ScrollListArrangement::Horizontal) {
        startPos.x = marginLeft;
        switch (verticalAlign) {
            case ScrollListVAlign::Top: startPos.y = -marginTop; break;
            case ScrollListVAlign::Middle: startPos.y = -(viewPort.y * 0.5f - (h * n + rowSpace * (n - 1)) * 0.5f); break;
            case ScrollListVAlign::Bottom: startPos.y = -(viewPort.y - marginBottom - h * n - rowSpace * (n - 1)); break;
        }
        viewLines = w > 0 ? platform::Mathf::CeilToInt(viewPort.x / w) + 1 : 0;
    } else {
        viewLines = 0;
    }
    if (viewLines == 0 && (w <= 0 || h <= 0))
        platform::Log::Warning("ScrollList '" + gameObject()->name + "': the item template has no size");

    SetChildCount(childCount);
    BackTop();
    // Each rebuild adds its listener again, so the old one has to go first or OnScroll would run
    // several times per move. This clears listeners of other code on the same event as well.
    scrollView->onValueChanged.RemoveAllListeners();
    scrollView->onValueChanged.AddListener(
        [self = platform::Ref<ScrollList>(this)](platform::Vector2) {
            if (self) self->OnScroll();
        },
        AliveToken());
}

// Rounds up, so a partly filled last line counts: 10 cells with 3 per line make 4 lines, and 0
// cells make none.
int ScrollList::LineCount() const { return (childCount + maxPerLine - 1) / maxPerLine; }

void ScrollList::SetChildCount(int n) {
    childCount = std::max(n, 0);
    // Before the layout is known only the count is stored; ReBuild passes it in again later.
    if (viewLines <= 0 || !content) return;

    // The pool stops at what the view can show. With 6 lines of 3 it holds at most 18 items,
    // however many cells there are, and it does not shrink when the count falls.
    const int capacity = viewLines * maxPerLine;
    const int have = static_cast<int>(items.size());
    if (have < childCount && have < capacity) {
        const int want = std::min(childCount, capacity);
        for (int i = have; i < want; ++i) {
            platform::GameObject* item = nullptr;
            // A child left from before the last rebuild is reused; only past those is the template
            // copied.
            if (i < content->childCount()) {
                item = content->GetChild(i)->gameObject();
            } else {
                item = platform::Instantiate(itemTemplate.get(), content.get());
                item->transform()->SetLocalScale({1, 1, 1});
            }
            item->name = std::to_string(i);
            items.emplace_back(item);
            PlaceAt(item, i);
        }
    }

    const int lines = LineCount();
    platform::Vector2 pos = content->anchoredPosition();
    if (arrangement == ScrollListArrangement::Vertical) {
        // Four lines of 100 with gaps of 10 and margins of 20 at top and bottom make 40 + 400 + 30
        // = 470.
        float height = marginTop + marginBottom + itemSize.y * lines + rowSpace * (lines - 1);
        content->SetSizeDelta({viewPort.x, height});
        // When the list gets shorter while scrolled far down, the content is pulled back to its
        // new end. A height of 470 in a view of 300 allows a y of at most 170.
        if (height > viewPort.y && pos.y > height - viewPort.y) content->SetAnchoredPosition({pos.x, height - viewPort.y});
    } else {
        float width = marginLeft + marginRight + itemSize.x * lines + columuSpace * (lines - 1);
        content->SetSizeDelta({width, viewPort.y});
        if (width > viewPort.x && pos.x < viewPort.x - width) content->SetAnchoredPosition({viewPort.x - width, pos.y});
    }
    // Rendering is forced because the data behind cells already on show may have changed with the
    // count.
    ShowFrom(GetFirstVisibleLine(), true);
}

void ScrollList::AddChild(int index) {
    if (index < 0) return;
    firstIndex = maxPerLine * firstLine;
    endIndex = maxPerLine * (firstLine + viewLines);
    SetChildCount(childCount + 1);
}

void ScrollList::RemoveChild(int index) {
    if (index < 0 || index >= childCount) return;
    firstIndex = maxPerLine * firstLine;
    endIndex = maxPerLine * (firstLine + viewLines);
    SetChildCount(childCount - 1);
}

void ScrollList::BackTop() {
    if (!content) return;
    content->SetAnchoredPosition3D({0, 0, 0});
    ShowFrom(0, true);
}

void ScrollList::BackBottom() {
    if (!content) return;
    platform::Vector2 size = content->sizeDelta();
    if (arrangement == ScrollListArrangement::Vertical)
        content->SetAnchoredPosition3D({0, size.y - viewPort.y, 0});
    else
        content->SetAnchoredPosition3D({viewPort.x - size.x, 0, 0});
    ShowFrom(LineCount() + 1 - viewLines, true);
}

int ScrollList::GetFirstVisibleLine() const {
    if (!content) return 0;
    platform::Vector2 p = content->anchoredPosition();
    if (arrangement == ScrollListArrangement::Vertical) {
        float d = p.y > -0.1f ? std::fabs(p.y) : std::fabs(-0.1f - marginTop);
        float step = rowSpace + itemSize.y;
        return step > 0 ? platform::Mathf::FloorToInt(d / step) : 0;
    }
    if (arrangement == ScrollListArrangement::Horizontal) {
        float d = p.x < 0.1f ? std::fabs(p.x) : std::fabs(0.1f - marginLeft);
        float step = columuSpace + itemSize.x;
        return step > 0 ? platform::Mathf::FloorToInt(d / step) : 0;
    }
    return 0;
}

void ScrollList::ShowFrom(int line, bool forceRender) {
    if (line < 0) return;
    firstIndex = line * maxPerLine;
    endIndex = std::min(maxPerLine * (line + viewLines), childCount);

    visibleItems.clear();
    freeItems.clear();
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
        platform::GameObject* item = items[j].get();
        if (!item) continue;  // destroyed by someone else: never reused
        int k = CellOf(item);
        // If two items carry the same cell number, the first keeps the cell and the second becomes
        // free.
        if (k < firstIndex || k >= endIndex || visibleItems.count(k)) {
            item->SetActive(false);
            freeItems.push_back(j);
        } else {
            item->SetActive(true);
            visibleItems[k] = j;
        }
    }
    // The second pass fills cells that have no item yet. Items already on the right cell are not
    // moved, so a one-line scroll renders just the line that came in.
    size_t nextFree = 0;
    for (int k = firstIndex; k < endIndex; ++k) {
        auto shown = visibleItems.find(k);
        if (shown == visibleItems.end()) {
            if (nextFree >= freeItems.size()) break;
            platform::GameObject* item = items[freeItems[nextFree++]].get();
            item->SetActive(true);
            PlaceAt(item, k);
            // The name has to follow the move, or the next pass would take the item for its old
            // cell.
            item->name = std::to_string(k);
            if (onItemRender) onItemRender(k, item);
        } else if (forceRender && onItemRender) {
            onItemRender(k, items[shown->second].get());
        }
    }
    // Drops the entries just put to use, so freeItems again lists hidden items only.
    freeItems.erase(freeItems.begin(), freeItems.begin() + static_cast<std::ptrdiff_t>(nextFree));
    firstLine = line;
}

void ScrollList::OnScroll() {
    int l = GetFirstVisibleLine();
    // Scroll events arrive for small moves too; within the same line the same cells stay shown and
    // nothing is done.
    if (l != firstLine) ShowFrom(l, false);
}

void ScrollList::PlaceAt(platform::GameObject* item, int index) const {
    // Index 7 with 3 per line gives a = 1 and b = 2: column 1, row 2 when Vertical, column 2, row
    // 1 when Horizontal. Rows go down, so y falls as the row rises.
    int a = index % maxPerLine, b = index / maxPerLine;
    int column = arrangement == ScrollListArrangement::Vertical ? a : b;
    int row = arrangement == ScrollListArrangement::Vertical ? b : a;
    item->transform()->SetLocalPosition(
        {startPos.x + column * (itemSize.x + columuSpace), startPos.y - row * (itemSize.y + rowSpace), 0});
}

platform::GameObject* ScrollList::ItemAt(int position) const {
    return position >= 0 && position < static_cast<int>(items.size()) ? items[position].get() : nullptr;
}

}  // namespace Pellora
