/*
 * Turns anchors, pivot and size delta into a rectangle and a local position, and keeps both in
 * step with the parent's rectangle. Sizes are never stored: rect() asks the parent for its
 * rectangle, and so on up the chain. Positions are stored, together with the anchor reference
 * point they were placed against, so a changed parent is noticed by comparing that point with a
 * fresh one. Setters that can alter the rectangle therefore first resolve this object, remember
 * the old rectangle, change the values and then let the children follow.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpV(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

// Null without a component or object. Use the returned pointer afterwards: a plain transform
// passed in gets replaced.
RectTransform* EnsureRectTransform(Component* c) {
    if (!c || !c->gameObject()) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(c->transform())) return rt;
    return c->gameObject()->AddComponent<RectTransform>();
}

RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchorRef_(o.anchorRef_),
      // The copy keeps the anchored position of the object it was copied from, under whatever parent it lands in.
      pendingAnchored_(o.anchoredPosition()) {}

// An empty rectangle stands in for a parent that has none: the anchors then span nothing and the
// size is the size delta alone.
Rect RectTransform::ParentRect() const {
    if (!gameObject()) return {};
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The point between the anchors that the pivot is measured from. In a parent running from -100 to
// 100, anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::RefFor(const Rect& pr) const {
    return pr.min() + Mul(pr.size(), LerpV(anchorMin_, anchorMax_, pivot_));
}

// The anchors' span plus the size delta: in a parent 200 wide, anchors 0.25 and 0.75 with a delta
// of 20 give 120.
Vector2 RectTransform::SizeFor(const Rect& pr) const { return Mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_; }

void RectTransform::MoveLocal(Vector2 d) {
    if (d.x == 0 && d.y == 0) return;
    Vector3 lp = localPosition();
    SetLocalPosition({lp.x + d.x, lp.y + d.y, lp.z});
}

// Moves the local position by as much as the reference point moved, so the anchored position stays
// the same. When nothing changed it does nothing, which makes repeated calls harmless.
void RectTransform::ResolveSelf() {
    if (!gameObject()) return;
    Vector2 ref = RefFor(ParentRect());
    if (pendingAnchored_) {
        // A copy lands at reference point plus wanted position, whatever local position it came
        // with. The value is taken out before the reset, which destroys it.
        Vector2 want = *pendingAnchored_;
        pendingAnchored_.reset();
        anchorRef_ = ref;
        Vector3 lp = localPosition();
        MoveLocal(want - (Vector2(lp.x, lp.y) - anchorRef_));
    } else if (!(ref == anchorRef_)) {
        Vector2 d = ref - anchorRef_;
        anchorRef_ = ref;
        MoveLocal(d);
    }
}

// Children without a RectTransform are skipped along with everything below them.
void RectTransform::ResolveChildren() {
    if (!gameObject()) return;
    for (auto& child : gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->ResolveLayout();
}

void RectTransform::ResolveLayout() {
    ResolveSelf();
    ResolveChildren();
}

// The caller must take `before` ahead of its change. The walk ends wherever a rectangle came out
// the same, so a child of fixed size is moved but its own children are left alone.
void RectTransform::ChildrenFollow(const Rect& before) {
    if (!gameObject() || rect() == before) return;
    for (auto& child : gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) {
            // The child's old size is not stored anywhere, so it is worked out again from the
            // parent's old rectangle.
            Rect childBefore = rt->RectWithin(before);
            rt->ResolveSelf();
            rt->ChildrenFollow(childBefore);
        }
}

// Measured from the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
Rect RectTransform::RectWithin(const Rect& parent) const {
    Vector2 size = SizeFor(parent);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectWithin(ParentRect()); }

Vector2 RectTransform::anchoredPosition() const {
    if (pendingAnchored_) return *pendingAnchored_;
    Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - anchorRef_;
}

// Resolving first refreshes the reference point and uses up a copy's pending position, which would
// otherwise override this one later. Children need no update, as the rectangle itself keeps its
// shape.
void RectTransform::SetAnchoredPosition(Vector2 p) {
    ResolveSelf();
    Vector3 lp = localPosition();
    SetLocalPosition({anchorRef_.x + p.x, anchorRef_.y + p.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    ResolveSelf();
    SetLocalPosition({anchorRef_.x + p.x, anchorRef_.y + p.y, p.z});
}

// The pivot stays in place and the rectangle grows around it, so only the children may have to
// move.
void RectTransform::SetSizeDelta(Vector2 s) {
    if (s == sizeDelta_) return;
    ResolveSelf();
    Rect before = rect();
    sizeDelta_ = s;
    ChildrenFollow(before);
}

// Setting anchors or the pivot keeps the anchored position and size delta.
void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ResolveSelf();
    Rect before = rect();
    // Read before the anchors change, because it is then put back against the new reference point.
    Vector2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    anchorRef_ = RefFor(ParentRect());
    Vector3 lp = localPosition();
    SetLocalPosition({anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z});
    ChildrenFollow(before);
}

// The rectangle shifts around the pivot. At width 100, going from 0.5 to 0 turns -50..50 into
// 0..100, so children are re-placed although the size is the same.
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ResolveSelf();
    Rect before = rect();
    Vector2 ap = anchoredPosition();
    pivot_ = v;
    anchorRef_ = RefFor(ParentRect());
    Vector3 lp = localPosition();
    SetLocalPosition({anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z});
    ChildrenFollow(before);
}

// The lower left corner measured from the lower left anchor, and below it the upper right corner
// from the upper right anchor. Their difference is the size delta.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2(1, 1) - pivot_); }

// Moves one corner and leaves the opposite one. With size delta 100, position 0 and pivot 0.5 the
// offsets are -50 and 50; asking for -30 gives off = 20, size delta 80 and position 10, so the
// other offset is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    ResolveSelf();
    Rect before = rect();
    Vector2 off = v - offsetMin();
    Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ - off;
    SetAnchoredPosition(ap + Mul(off, Vector2(1, 1) - pivot_));
    ChildrenFollow(before);
}

// The mirror case: the size grows by the change and the position takes the pivot's share of it,
// which keeps offsetMin.
void RectTransform::SetOffsetMax(Vector2 v) {
    ResolveSelf();
    Rect before = rect();
    Vector2 off = v - offsetMax();
    Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ + off;
    SetAnchoredPosition(ap + Mul(off, pivot_));
    ChildrenFollow(before);
}

// Subtracts what the anchors already span: 150 wide in a parent of 200 with anchors 0 and 1 needs
// a size delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentRect().size();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

// Both anchors of the one axis go to the chosen edge; the other axis keeps its values. For the
// right edge, inset 10, size 40 and pivot 0.5 give -10 - 20 = -30, which puts the right side 10
// inside the parent.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float a = far ? 1.0f : 0.0f;
    Vector2 mn = anchorMin_, mx = anchorMax_, sd = sizeDelta_;
    Vector2 ap = anchoredPosition();
    if (horizontal) {
        mn.x = mx.x = a;
        sd.x = size;
        ap.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        mn.y = mx.y = a;
        sd.y = size;
        ap.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    SetAnchors(mn, mx);
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

void RectTransform::Awake() {
    // The local position is the truth: the anchored position follows from it, except for a
    // copy, which takes its original's anchored position under its new parent.
    if (!pendingAnchored_) anchorRef_ = RefFor(ParentRect());
    ResolveLayout();
}

void RectTransform::OnReparented(bool worldPositionStays) {
    if (!gameObject()) return;
    Vector2 ref = RefFor(ParentRect());
    if (worldPositionStays) {
        // The world position was kept: the anchored position follows from it.
        anchorRef_ = ref;
        pendingAnchored_.reset();
    } else if (!pendingAnchored_) {
        // The local values were kept: stay at the same anchored position.
        Vector2 d = ref - anchorRef_;
        anchorRef_ = ref;
        MoveLocal(d);
    }
    // A pending copy that kept its local values is placed here. The children are re-placed too,
    // since a new parent can change a stretched size.
    ResolveLayout();
}

void RectTransform::Deserialize(const Properties& p) {
    Transform::Deserialize(p);
    // Applied first, so explicit anchors or a size delta below override the stretch preset.
    if (p.GetBool("stretch", false)) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    }
    anchorMin_ = p.GetVector2("anchorMin", anchorMin_);
    anchorMax_ = p.GetVector2("anchorMax", anchorMax_);
    pivot_ = p.GetVector2("pivot", pivot_);
    sizeDelta_ = p.GetVector2("sizeDelta", sizeDelta_);
    Vector3 lp = localPosition();
    pendingAnchored_.reset();
    // Must come after the anchors and pivot are read and before any position is set from it.
    anchorRef_ = RefFor(ParentRect());
    // Without an anchored position (or a plain "position") the pivot sits on its anchor point.
    if (p.Has("anchoredPosition") || !p.Has("position")) {
        Vector2 ap = p.GetVector2("anchoredPosition", {});
        SetLocalPosition({anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z});
    }
    // Offsets come last because they adjust the size and position set above. Each leaves the other
    // corner alone, so giving both fixes both.
    if (p.Has("offsetMin")) SetOffsetMin(p.GetVector2("offsetMin"));
    if (p.Has("offsetMax")) SetOffsetMax(p.GetVector2("offsetMax"));
    // The fields were written directly, without the setters that move the children.
    ResolveChildren();
}

}  // namespace platform
