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
    void OnTransformChanged() override;

    // Brings the anchor reference up to date with the parent's rectangle (normally automatic;
    // the UI pass calls it over every canvas once a frame).
    void Sync() const;

private:
    Rect ParentRect() const;
    Vector2 RefFor(const Rect& parent) const;
    Vector2 SizeFor(const Rect& parent) const;
    void MoveLocal(Vector2 d) const;
    void Changed();  // own rectangle changed: children follow
    void PropagateToChildren() const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    // anchoredPosition == localPosition.xy - anchorRef_
    mutable Vector2 anchorRef_{};
    mutable Vector2 cachedSize_{100, 100};
    mutable Vector2 cachedPivot_{0.5f, 0.5f};
    mutable Transform* lastParent_ = nullptr;
    mutable Vector3 lastLocal_{};
    mutable std::optional<Vector2> pendingAnchored_;  // a copy re-places itself under its new parent
    mutable bool syncing_ = false;
};

// A component's RectTransform, added (replacing the plain transform) when missing.
RectTransform* EnsureRectTransform(Component* c);

}  // namespace platform
