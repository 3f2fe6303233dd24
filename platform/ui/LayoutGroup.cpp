/*
 * Measures and places the children of rows, columns and grids, and fits a rectangle to its own
 * content. Groups and fitters register with LayoutRebuilder while enabled, and it calls their
 * ApplyLayout. A group collects its participating children, works out a size for each, and hands
 * position and size to SetChildAlongAxis one axis at a time. The same measurements, summed up by
 * Total, are what the group reports to a parent group or a fitter, so nested layouts build on each
 * other. Positions count from the left and top edges, padding included.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
// Axis 0 is x; any other value reads y.
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A name from `names`; any other keeps `out` without a word.
template <class E, std::size_t N>
void ReadNameQuietly(const Properties& p, std::string_view key, E& out, const NamedValue<E> (&names)[N]) {
    // The match is exact, case included: "upperleft" would not select "UpperLeft".
    std::string text = p.GetString(key);
    for (const NamedValue<E>& n : names)
        if (text == n.name) out = n.value;
}
}  // namespace

// Null when the object's transform is not a RectTransform, which is why ApplyLayout checks it
// before use.
RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::Awake() { EnsureRectTransform(this); }
void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

// Keeps the order of the object's child list, which is the order of placement. Only the child's
// own active flag counts, so a group under an inactive parent still measures its children.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (auto& c : gameObject()->children()) {
        if (!c->activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize, float scale) {
    // With both anchors at the parent's top left corner, sizeDelta serves as the child's size and
    // anchoredPosition as the offset of its pivot from that corner. Both are used that way below,
    // so the anchors have to be set first.
    if (!(child->anchorMin() == Vector2(0, 1)) || !(child->anchorMax() == Vector2(0, 1))) child->SetAnchors({0, 1}, {0, 1});
    if (setSize) {
        Vector2 sd = child->sizeDelta();
        (axis == 0 ? sd.x : sd.y) = size;
        child->SetSizeDelta(sd);
    } else {
        // The `size` argument is ignored in this case; the child keeps its own, still needed to
        // find the pivot.
        size = Get(child->sizeDelta(), axis);
    }
    Vector2 ap = child->anchoredPosition();
    // Turns an edge position into a pivot position. Local y grows upward, so distances from the
    // top turn negative: a child 40 high at pos 10 with pivot y 0.5 and scale 1 lands at -10 - 40
    // * 0.5 = -30.
    if (axis == 0) ap.x = pos + size * scale * child->pivot().x;
    else ap.y = -pos - size * scale * (1 - child->pivot().y);
    // Writes only on a real change, so a settled layout does not keep moving its children.
    if (!(ap == child->anchoredPosition())) child->SetAnchoredPosition(ap);
}

// `required` must include the padding, which both callers add. With 200 available, 10 of padding
// on each side and 120 required, the surplus is 80; an alignment factor of 0.5 then starts the
// content at 10 + 40 = 50. A negative surplus moves the start back by the same rule, so centred
// content overflows on both sides.
float LayoutGroup::AlignmentOffset(int axis, float required) const {
    float available = Get(rect()->rect().size(), axis);
    float padStart = axis == 0 ? padding.left : padding.top;
    float padTotal = axis == 0 ? padding.horizontal() : padding.vertical();
    float surplus = (available - padTotal) - (required - padTotal);
    float align = axis == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
    return padStart + surplus * align;
}

const FieldTable<LayoutGroup>& LayoutGroup::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const FieldTable<LayoutGroup> table{"LayoutGroup", {
        // [left, right, top, bottom] or one value
        Field<&LayoutGroup::padding>("padding",
                                     [](LayoutGroup& c, P p, K k, K) {
                                         // Four entries fill left, right, top and bottom in that
                                         // order, one entry fills all four sides, and any other
                                         // length falls back to a single number with 0 as the
                                         // default.
                                         auto pad = p.GetFloatList(k);
                                         if (pad.size() == 4) c.padding = {pad[0], pad[1], pad[2], pad[3]};
                                         else if (pad.size() == 1) c.padding = {pad[0], pad[0], pad[0], pad[0]};
                                         else {
                                             float v = p.GetFloat(k, 0);
                                             c.padding = {v, v, v, v};
                                         }
                                     }),
        Field<&LayoutGroup::childAlignment>("childAlignment",
                                            [](LayoutGroup& c, P p, K k, K) {
                                                std::string a = p.GetString(k);
                                                // Empty text is skipped before parsing, so the
                                                // current alignment stays and no warning is logged.
                                                if (!a.empty() && !ParseTextAnchor(a, c.childAlignment))
                                                    Log::Warning("layout group: unknown childAlignment '" + a + "'");
                                            }),
    }};
    return table;
}

// --- rows and columns ---

float HorizontalOrVerticalLayoutGroup::ChildScale(RectTransform* c, int axis) const {
    // A scale of 1 leaves the sizes as they are when the group does not count scaling on this
    // axis.
    if (!(axis == 0 ? childScaleWidth : childScaleHeight)) return 1;
    const Vector3 s = c->localScale();
    // The absolute value keeps a mirrored child, with a scale of -1, from taking up negative room.
    return std::fabs(axis == 0 ? s.x : s.y);
}

// In the group's own units: scaled by the child's scale where the group counts it.
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* c, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float scale = ChildScale(c, axis);
    Sizes s;
    if (control) {
        s.min = LayoutUtility::GetMinSize(c, axis) * scale;
        s.preferred = LayoutUtility::GetPreferredSize(c, axis) * scale;
        // Flexible is a weight for sharing out surplus, not a length, so it is not scaled.
        s.flexible = LayoutUtility::GetFlexibleSize(c, axis);
    } else {
        // A size the group does not control can neither shrink nor grow, so minimum and preferred
        // are both the current size.
        s.min = s.preferred = Get(c->rect().size(), axis) * scale;
    }
    // Force expand gives a child a weight of at least 1 and leaves a larger weight alone.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Sizes add up along the group's direction, while the largest child decides across it. In a row
// with children preferring 50 and 70, spacing 10 and padding 5 + 5, the preferred width is 50 + 70
// + 10 + 10 = 140. In a column the same children give 70 + 10 = 80.
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Total(int axis) const {
    auto children = Children();
    bool main = axis == (vertical_ ? 1 : 0);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    Sizes t;
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        if (main) {
            t.min += s.min;
            t.preferred += s.preferred;
            t.flexible += s.flexible;
        } else {
            t.min = std::max(t.min, s.min);
            t.preferred = std::max(t.preferred, s.preferred);
            t.flexible = std::max(t.flexible, s.flexible);
        }
    }
    // The empty check matters: size() is unsigned, so size() - 1 would wrap to a huge number.
    if (main && !children.empty()) {
        t.min += spacing * static_cast<float>(children.size() - 1);
        t.preferred += spacing * static_cast<float>(children.size() - 1);
    }
    t.min += pad;
    t.preferred = std::max(t.preferred + pad, t.min);
    return t;
}

// Settles the cross axis first, then the main one. In a column this means the children have their
// widths before Total and ChildSizes ask for heights, which may depend on them.
void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    RectTransform* self = rect();
    if (!self) return;
    auto children = Children();
    if (children.empty()) return;
    // Only the order changes; placement still runs from the left or top edge.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Vector2 size = self->rect().size();
    int mainAxis = vertical_ ? 1 : 0, crossAxis = 1 - mainAxis;

    // Across: each child fits the inner size (when controlled) and is aligned in it.
    bool controlCross = crossAxis == 0 ? childControlWidth : childControlHeight;
    float innerCross = Get(size, crossAxis) - (crossAxis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, crossAxis);
        const float scale = ChildScale(c, crossAxis);
        // With an inner size of 100, a minimum of 20 and a preferred size of 60, the child gets
        // 60, or all 100 if it is flexible. With an inner size of 10 it gets its minimum of 20 and
        // overflows.
        float childSize = controlCross ? Mathf::Clamp(innerCross, s.min, s.flexible > 0 ? std::max(innerCross, s.min) : s.preferred)
                                       : Get(c->rect().size(), crossAxis) * scale;
        float padTotal = crossAxis == 0 ? padding.horizontal() : padding.vertical();
        float pos = AlignmentOffset(crossAxis, childSize + padTotal);
        // Sizes here are in the group's units, so they are divided by the scale before being
        // stored: a slot of 100 at scale 0.5 stores 200. A zero scale would divide by zero and
        // stores 0 instead.
        SetChildAlongAxis(c, crossAxis, pos, scale > 0 ? childSize / scale : 0, controlCross, scale);
    }

    // Along: preferred sizes, surplus to the flexible ones (or alignment), shortfall lerps to min.
    bool controlMain = mainAxis == 0 ? childControlWidth : childControlHeight;
    Sizes total = Total(mainAxis);
    float available = Get(size, mainAxis);
    float pos = mainAxis == 0 ? padding.left : padding.top;
    float flexUnit = 0, lerp = 1;
    // total.preferred already holds padding and spacing, so the surplus is purely extra room. With
    // 300 available, 200 preferred and a total weight of 2, each unit of weight is worth 50.
    float surplus = available - total.preferred;
    if (surplus > 0) {
        // Alignment matters along the main axis only when nobody takes up the surplus; otherwise
        // the slots fill the group.
        if (total.flexible <= 0) pos = AlignmentOffset(mainAxis, total.preferred);
        else flexUnit = surplus / total.flexible;
    } else if (total.min != total.preferred) {
        // With 150 available, a minimum of 100 and a preferred size of 200, the factor is 0.5 and
        // each slot sits halfway between its two sizes. Below the minimum it stops at 0 and the
        // children overflow. Equal totals are left out because they would divide by zero.
        lerp = Mathf::Clamp01((available - total.min) / (total.preferred - total.min));
    }
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, mainAxis);
        const float scale = ChildScale(c, mainAxis);
        float slot = Mathf::LerpUnclamped(s.min, s.preferred, lerp) + s.flexible * flexUnit;
        if (controlMain) {
            SetChildAlongAxis(c, mainAxis, pos, scale > 0 ? slot / scale : 0, true, scale);
        } else {
            // The child keeps its size and is aligned inside its slot: 50 in a slot of 80 with a
            // factor of 0.5 moves in by 15.
            float own = Get(c->sizeDelta(), mainAxis) * scale;
            float align = mainAxis == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment);
            SetChildAlongAxis(c, mainAxis, pos + (slot - own) * align, 0, false, scale);
        }
        // Advances by the slot, not by the child's own size, so extra room around an uncontrolled
        // child is kept.
        pos += slot + spacing;
    }
}

// The direction comes with the kind (each constructor sets it), so a clone has it too.
const FieldTable<HorizontalOrVerticalLayoutGroup>& HorizontalOrVerticalLayoutGroup::Fields() {
    using G = HorizontalOrVerticalLayoutGroup;
    static const FieldTable<G> table{"HorizontalOrVerticalLayoutGroup", {
        Field<&G::spacing>("spacing"),
        Field<&G::childForceExpandWidth>("childForceExpandWidth"),
        Field<&G::childForceExpandHeight>("childForceExpandHeight"),
        Field<&G::childControlWidth>("childControlWidth"),
        Field<&G::childControlHeight>("childControlHeight"),
        Field<&G::reverseArrangement>("reverseArrangement"),
        Field<&G::childScaleWidth>("childScaleWidth"),
        Field<&G::childScaleHeight>("childScaleHeight"),
    }};
    return table;
}

// --- grid ---

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
    count = std::max(count, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        // n cells have only n - 1 gaps, so one extra spacing makes a plain division work: a width
        // of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The added 0.001
        // keeps rounding from losing a column that fits exactly, and the divisor's floor of 1
        // rules out division by zero.
        float w = rect()->rect().width - padding.horizontal() + spacing.x + 0.001f;
        columns = std::max(1, static_cast<int>(std::floor(w / std::max(1.0f, cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
    } else {
        float h = rect()->rect().height - padding.vertical() + spacing.y + 0.001f;
        rows = std::max(1, static_cast<int>(std::floor(h / std::max(1.0f, cellSize.y + spacing.y))));
        columns = (count + rows - 1) / rows;
    }
}

GridLayoutGroup::Sizes GridLayoutGroup::Total(int axis) const {
    int n = static_cast<int>(Children().size());
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    Sizes s;
    if (axis == 0) {
        // A flexible grid asks for a roughly square shape, not its present column count: 10
        // children prefer 4 columns. Its minimum width is a single column.
        int c = constraint == Constraint::Flexible ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))) : cols;
        s.min = padding.horizontal() + (constraint == Constraint::Flexible ? cellSize.x : c * cellSize.x + (c - 1) * spacing.x);
        s.preferred = padding.horizontal() + c * cellSize.x + (c - 1) * spacing.x;
    } else {
        // When a flexible grid fills by rows, the row count comes from the current width, so this
        // height is right only once the width is set.
        s.min = s.preferred = padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void GridLayoutGroup::ApplyLayout() {
    if (!rect()) return;
    auto children = Children();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    // Counts the cells really occupied, so that a short line is aligned by its content: 3 children
    // in a grid with room for 5 columns use 3.
    int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : (n + rows - 1) / rows;
    int usedRows = startAxis == Axis::Horizontal ? (n + cols - 1) / cols : std::min(rows, n);
    Vector2 required(usedCols * cellSize.x + (usedCols - 1) * spacing.x, usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    float startX = AlignmentOffset(0, required.x + padding.horizontal());
    float startY = AlignmentOffset(1, required.y + padding.vertical());
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        // With 5 children and 3 columns filled by rows, the child at index 4 lands at x 1, y 1. A
        // lower start corner then flips y to 2 - 1 - 1 = 0, putting the second line on top.
        if (startAxis == Axis::Horizontal) {
            x = i % cols;
            y = i / cols;
        } else {
            x = i / rows;
            y = i % rows;
        }
        if (right) x = usedCols - 1 - x;
        if (lower) y = usedRows - 1 - y;
        SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x, true);
        SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y, true);
    }
}

const FieldTable<GridLayoutGroup>& GridLayoutGroup::Fields() {
    using G = GridLayoutGroup;
    using P = const Properties&;
    using K = std::string_view;
    // Static storage lets the lambdas below use these name tables without capturing them.
    static const NamedValue<Corner> kCorners[] = {{"UpperLeft", Corner::UpperLeft},
                                                  {"UpperRight", Corner::UpperRight},
                                                  {"LowerLeft", Corner::LowerLeft},
                                                  {"LowerRight", Corner::LowerRight}};
    static const NamedValue<Axis> kAxes[] = {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}};
    static const NamedValue<Constraint> kConstraints[] = {{"Flexible", Constraint::Flexible},
                                                          {"FixedColumnCount", Constraint::FixedColumnCount},
                                                          {"FixedRowCount", Constraint::FixedRowCount}};
    static const FieldTable<G> table{"GridLayoutGroup", {
        Field<&G::cellSize>("cellSize"),
        // [x, y] or one value for both
        Field<&G::spacing>("spacing",
                           [](G& c, P p, K k, K) {
                               auto v = p.GetFloatList(k);
                               // Any list that is not a pair is read as one number for both
                               // directions.
                               c.spacing = v.size() == 2 ? Vector2(v[0], v[1]) : Vector2(p.GetFloat(k), p.GetFloat(k));
                           }),
        Field<&G::startCorner>("startCorner", [](G& c, P p, K k, K) { ReadNameQuietly(p, k, c.startCorner, kCorners); }),
        Field<&G::startAxis>("startAxis", [](G& c, P p, K k, K) { ReadNameQuietly(p, k, c.startAxis, kAxes); }),
        Field<&G::constraint>("constraint", [](G& c, P p, K k, K o) { ReadEnumField(p, k, c.constraint, o, kConstraints); }),
        Field<&G::constraintCount>("constraintCount"),
    }};
    return table;
}

// --- fitter ---

void ContentSizeFitter::Awake() { EnsureRectTransform(this); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

// Measures the object itself, so the answers come from components beside the fitter, such as a
// group or a LayoutElement. Width goes first, so a height that depends on it is measured at the
// new width.
void ContentSizeFitter::ApplyLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode m = axis == 0 ? horizontalFit : verticalFit;
        if (m == FitMode::Unconstrained) continue;
        float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
        float current = Get(rt->rect().size(), axis);
        // Differences up to 0.001 are ignored, so rounding noise does not resize the rectangle
        // again.
        if (std::fabs(current - size) > 1e-3f)
            rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

const FieldTable<ContentSizeFitter>& ContentSizeFitter::Fields() {
    using F = ContentSizeFitter;
    using P = const Properties&;
    using K = std::string_view;
    static const NamedValue<FitMode> kModes[] = {{"Unconstrained", FitMode::Unconstrained},
                                                 {"MinSize", FitMode::MinSize},
                                                 {"PreferredSize", FitMode::PreferredSize}};
    static const FieldTable<F> table{"ContentSizeFitter", {
        Field<&F::horizontalFit>("horizontalFit", [](F& c, P p, K k, K o) { ReadEnumField(p, k, c.horizontalFit, o, kModes); }),
        Field<&F::verticalFit>("verticalFit", [](F& c, P p, K k, K o) { ReadEnumField(p, k, c.verticalFit, o, kModes); }),
    }};
    return table;
}

}  // namespace platform
