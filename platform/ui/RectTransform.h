#pragma once
#include <optional>

#include "platform/core/Transform.h"

namespace platform {

// A transform with a rectangle, placed relative to its parent's rectangle: anchors (fractions
// of the parent rect), a pivot (fraction of its own rect), an anchored position (pivot from
// the anchor reference point) and a size delta (size beyond the anchors' span). With anchors
// apart the rectangle stretches with its parent. Local position stays the truth the base
// transform keeps; this class keeps it consistent when the parent's rectangle changes.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& o);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s);
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;

    void Deserialize(const Properties& props) override;
    void Awake() override;

    // Getters never lay out: the size is worked out from the parent's rectangle on every read,
    // and the setters move the children whose anchors follow a changed rectangle at once (only
    // where a rectangle did change). The layout phase fits canvases and applies layout groups.
    // ResolveLayout re-places this subtree against its parents now (non-const, idempotent).
    void ResolveLayout();

protected:
    void OnReparented(bool worldPositionStays) override;

private:
    Rect ParentRect() const;
    Vector2 RefFor(const Rect& parent) const;
    Vector2 SizeFor(const Rect& parent) const;
    void MoveLocal(Vector2 d);
    Rect RectWithin(const Rect& parent) const;
    void ResolveSelf();  // follows the parent's rectangle: keeps the anchored position
    void ResolveChildren();
    void ChildrenFollow(const Rect& before);  // own rectangle was `before`: children follow it

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    // anchoredPosition == localPosition.xy - anchorRef_; anchorRef_ is the anchor reference point
    // in the parent's rectangle when this object was last placed.
    Vector2 anchorRef_{};
    std::optional<Vector2> pendingAnchored_;  // a copy re-places itself under its new parent
};

// A component's RectTransform, added (replacing the plain transform) when missing.
RectTransform* EnsureRectTransform(Component* c);

}  // namespace platform
