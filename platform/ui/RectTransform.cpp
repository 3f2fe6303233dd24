#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"

namespace platform {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpV(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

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
      cachedSize_(o.cachedSize_),
      cachedPivot_(o.cachedPivot_) {
    // The copy keeps the original's anchored position under whatever parent it lands in.
    o.Sync();
    pendingAnchored_ = o.anchoredPosition();
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::RefFor(const Rect& pr) const {
    return pr.min() + Mul(pr.size(), LerpV(anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::SizeFor(const Rect& pr) const { return Mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_; }

void RectTransform::MoveLocal(Vector2 d) const {
    if (d.x == 0 && d.y == 0) return;
    auto* self = const_cast<RectTransform*>(this);
    Vector3 lp = localPosition();
    bool was = syncing_;
    syncing_ = true;
    self->SetLocalPosition({lp.x + d.x, lp.y + d.y, lp.z});
    syncing_ = was;
    lastLocal_ = localPosition();
}

void RectTransform::Sync() const {
    if (syncing_ || !gameObject()) return;
    syncing_ = true;
    Rect pr = ParentRect();
    Vector2 ref = RefFor(pr);
    if (pendingAnchored_) {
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
    Vector2 size = SizeFor(pr);
    bool changed = !(size == cachedSize_) || !(pivot_ == cachedPivot_);
    cachedSize_ = size;
    cachedPivot_ = pivot_;
    lastParent_ = parent();
    lastLocal_ = localPosition();
    syncing_ = false;
    if (changed) PropagateToChildren();
}

void RectTransform::PropagateToChildren() const {
    for (auto& child : gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Sync();
}

void RectTransform::Changed() {
    syncing_ = false;
    Sync();
}

Rect RectTransform::rect() const {
    Sync();
    return {-pivot_.x * cachedSize_.x, -pivot_.y * cachedSize_.y, cachedSize_.x, cachedSize_.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    if (pendingAnchored_) return *pendingAnchored_;
    Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Sync();
    Vector3 lp = localPosition();
    SetLocalPosition({anchorRef_.x + p.x, anchorRef_.y + p.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    Sync();
    SetLocalPosition({anchorRef_.x + p.x, anchorRef_.y + p.y, p.z});
}

void RectTransform::SetSizeDelta(Vector2 s) {
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    Changed();
}

// Setting anchors or the pivot keeps the anchored position and size delta, like the engine.
void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Vector2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    anchorRef_ = RefFor(ParentRect());
    Vector3 lp = localPosition();
    SetLocalPosition({anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z});
    Changed();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Vector2 ap = anchoredPosition();
    pivot_ = v;
    anchorRef_ = RefFor(ParentRect());
    Vector3 lp = localPosition();
    SetLocalPosition({anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z});
    Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 off = v - offsetMin();
    Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ - off;
    SetAnchoredPosition(ap + Mul(off, Vector2(1, 1) - pivot_));
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 off = v - offsetMax();
    Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ + off;
    SetAnchoredPosition(ap + Mul(off, pivot_));
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentRect().size();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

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
    lastParent_ = parent();
    Rect pr = ParentRect();
    if (!pendingAnchored_) anchorRef_ = RefFor(pr);
    cachedSize_ = SizeFor(pr);
    cachedPivot_ = pivot_;
    lastLocal_ = localPosition();
    PropagateToChildren();
}

void RectTransform::OnTransformChanged() {
    if (syncing_ || !gameObject()) return;
    Transform* p = parent();
    if (p != lastParent_) {
        lastParent_ = p;
        Rect pr = ParentRect();
        Vector2 ref = RefFor(pr);
        if (!(localPosition() == lastLocal_)) {
            // Reparented keeping the world position: the anchored position follows from it.
            anchorRef_ = ref;
            pendingAnchored_.reset();
        } else if (!pendingAnchored_) {
            // Reparented keeping local values: stay at the same anchored position.
            Vector2 d = ref - anchorRef_;
            anchorRef_ = ref;
            MoveLocal(d);
        }
        Vector2 size = SizeFor(pr);
        if (!(size == cachedSize_)) {
            cachedSize_ = size;
            PropagateToChildren();
        }
    } else if (pendingAnchored_ && !(localPosition() == lastLocal_)) {
        // A copy placed by hand before its first layout stays where it was put.
        pendingAnchored_.reset();
        anchorRef_ = RefFor(ParentRect());
    }
    lastLocal_ = localPosition();
}

void RectTransform::Deserialize(const Properties& p) {
    Transform::Deserialize(p);
    if (p.GetBool("stretch", false)) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    }
    anchorMin_ = p.GetVector2("anchorMin", anchorMin_);
    anchorMax_ = p.GetVector2("anchorMax", anchorMax_);
    pivot_ = p.GetVector2("pivot", pivot_);
    sizeDelta_ = p.GetVector2("sizeDelta", sizeDelta_);
    Rect pr = ParentRect();
    Vector3 lp = localPosition();
    pendingAnchored_.reset();
    anchorRef_ = RefFor(pr);
    // Without an anchored position (or a plain "position") the pivot sits on its anchor point.
    if (p.Has("anchoredPosition") || !p.Has("position")) {
        Vector2 ap = p.GetVector2("anchoredPosition", {});
        SetLocalPosition({anchorRef_.x + ap.x, anchorRef_.y + ap.y, lp.z});
    }
    cachedSize_ = SizeFor(pr);
    cachedPivot_ = pivot_;
    lastLocal_ = localPosition();
    lastParent_ = parent();
    if (p.Has("offsetMin")) SetOffsetMin(p.GetVector2("offsetMin"));
    if (p.Has("offsetMax")) SetOffsetMax(p.GetVector2("offsetMax"));
    PropagateToChildren();
}

}  // namespace platform
