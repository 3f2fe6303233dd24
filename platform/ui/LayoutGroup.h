#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutElement.h"
#include "platform/render/TextAnchor.h"
#include "platform/resources/Fields.h"

namespace platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children (those not ignoring layout) inside this rectangle. Children are
// anchored to the top left while a group places them.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetPadding(RectOffset p) { padding = p; }
    void SetChildAlignment(TextAnchor a) { childAlignment = a; }

    // Positions and sizes the children now.
    virtual void ApplyLayout() = 0;

    float minWidth() const override { return Total(0).min; }
    float minHeight() const override { return Total(1).min; }
    float preferredWidth() const override { return Total(0).preferred; }
    float preferredHeight() const override { return Total(1).preferred; }
    float flexibleWidth() const override { return Total(0).flexible; }
    float flexibleHeight() const override { return Total(1).flexible; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    PLATFORM_FIELDS(LayoutGroup, Component)

protected:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual Sizes Total(int axis) const = 0;
    std::vector<RectTransform*> Children() const;
    RectTransform* rect() const;
    // Places a child along one axis: `pos` from the left (axis 0) or top (axis 1) edge. `scale` is
    // the child's own scale on that axis when the group counts it (its size stays unscaled).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize, float scale = 1);
    float AlignmentOffset(int axis, float required) const;
};

// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool childControlWidth = false, childControlHeight = false;
    bool reverseArrangement = false;
    // A child's local scale counts on that axis: a list of rows scaled to the screen sizes its
    // slots by what each row really covers.
    bool childScaleWidth = false, childScaleHeight = false;

    void SetSpacing(float s) { spacing = s; }
    void ApplyLayout() override;
    PLATFORM_FIELDS(HorizontalOrVerticalLayoutGroup, LayoutGroup)

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Sizes Total(int axis) const override;

private:
    Sizes ChildSizes(RectTransform* c, int axis) const;
    float ChildScale(RectTransform* c, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of a fixed size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetCellSize(Vector2 s) { cellSize = s; }
    void SetSpacing(Vector2 s) { spacing = s; }
    void ApplyLayout() override;
    PLATFORM_FIELDS(GridLayoutGroup, LayoutGroup)

protected:
    Sizes Total(int axis) const override;

private:
    void Grid(int count, int& columns, int& rows) const;
};

// Sizes its own rectangle to its content's preferred (or minimum) size on each axis.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetHorizontalFit(FitMode m) { horizontalFit = m; }
    void SetVerticalFit(FitMode m) { verticalFit = m; }
    void ApplyLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    PLATFORM_FIELDS(ContentSizeFitter, Component)
};

}  // namespace platform
