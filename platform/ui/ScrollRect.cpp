/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Pointer handlers
 * move it directly during a drag or wheel step, while LateUpdate handles what goes on by itself:
 * springing back, gliding and measuring the drag speed for a later fling. Both rely on bounds held
 * in the view's local space, which UpdateBounds must refresh before CalculateOffset reads them.
 * LateUpdate ends by comparing the state with the previous frame and reports a change to
 * listeners.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Properties.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiPaths.h"

namespace platform {
namespace {
float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

// Over-stretch shrinks the further it goes, never beyond the view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Keeps the sign of the stretch. Pulling 100 past the edge of a 200 view gives 0.275 in the
    // divisor, so (1 - 1 / 1.275) * 200, about 43, remains visible.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

// Without a separate viewport the object's own rectangle is the view.
RectTransform* ScrollRect::viewport() const {
    if (viewport_) return viewport_.get();
    return dynamic_cast<RectTransform*>(transform());
}

// Paths become references here. A path that isn't found logs a warning and leaves the reference
// null, which the other methods check for.
void ScrollRect::Awake() {
    EnsureRectTransform(this);
    auto find = [&](const std::string& path) -> RectTransform* {
        if (path.empty()) return nullptr;
        GameObject* go = ResolveObjectPath(gameObject(), path);
        if (!go) Log::Warning("ScrollRect '" + gameObject()->name + "': '" + path + "' not found");
        return go ? EnsureRectTransform(go->transform()) : nullptr;
    };
    if (!contentPath_.empty()) content_ = Ref<RectTransform>(find(contentPath_));
    if (!viewportPath_.empty()) viewport_ = Ref<RectTransform>(find(viewportPath_));
}

// The first LateUpdate after enabling then only records the state and raises no event.
void ScrollRect::OnEnable() { hasPrev_ = false; }

// Drops the drag and the fling, so the list doesn't glide on when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// The corners go through world space, so a scaled or rotated content is measured as the view sees
// it.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewport();
    RectTransform* c = content_.get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 p = view->InverseTransformPoint(corners[0]);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (auto& w : corners) {
        Vector2 q = view->InverseTransformPoint(w);
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    // Content smaller than the view: treat it as view-sized around its pivot, so it cannot move.
    Vector2 size(x1 - x0, y1 - y0), center((x0 + x1) / 2, (y0 + y1) / 2);
    Vector2 excess = viewBounds_.size() - size;
    Vector2 pivot = c->pivot();
    if (excess.x > 0) {
        // The padding goes to the side away from the pivot. Content at 0..100 in a 200 wide view
        // with pivot 0 has its centre moved from 50 to 100, which gives 0..200 and keeps the left
        // edge.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.height;
    }
    contentBounds_ = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// The correction that brings the content back over the view after a move by `delta`, zero when no
// gap opens. With the view at 0..100 and content at 0..300, a move of 20 gives -20 and a move of
// -250 gives 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > viewBounds_.xMin()) offset.x = viewBounds_.xMin() - mn.x;
        else if (mx.x < viewBounds_.xMax()) offset.x = viewBounds_.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < viewBounds_.yMax()) offset.y = viewBounds_.yMax() - mx.y;
        else if (mn.y > viewBounds_.yMin()) offset.y = viewBounds_.yMin() - mn.y;
    }
    return offset;
}

// An axis that is switched off keeps its current value, so callers needn't filter it. Bounds are
// refreshed only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (!(p == cur)) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

// A press stops a running fling.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // Cleared first because a failed conversion leaves it untouched.
    pointerStart_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, nullptr, pointerStart_);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, nullptr, local)) return;
    UpdateBounds();
    // Worked out from the start of the drag, not from the last event, so the rubber effect isn't
    // applied on top of itself.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // First back to the edge, then out again by the damped amount: 100 too far ends up about 43
    // too far in a 200 view.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, and LateUpdate carries on from it as a fling.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta * 60.0f;
    // A wheel on a horizontal-only list scrolls it sideways.
    if (!vertical && horizontal && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    // Positive wheel y moves the content down. The sideways copy above was taken before this flip
    // and keeps its sign.
    delta.y = -delta.y;
    if (vertical && !horizontal) delta.x = 0;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is held at the edge here; an elastic list may overshoot and is pulled
    // back by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    // A view scaled to nothing (parked out of sight) has no bounds to settle in: it keeps its
    // place and its fling until it is shown again.
    if (RectTransform* view = viewport()) {
        Vector3 s = view->lossyScale();
        if (s.x == 0 || s.y == 0) return;
    }
    // The content's layout must be current before it is measured, or the edges would be those of
    // its old size.
    LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    // With no move asked for, this is how far the content is out of place right now.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity_, a);
                // Springs towards the edge, starting from the current speed so a fling runs into
                // it smoothly. Speeds under 1 count as stopped.
                float p = Mathf::SmoothDamp(Axis(position, a), Axis(position, a) + Axis(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                SetAxis(position, a, p);
                SetAxis(velocity_, a, speed);
            } else if (inertia) {
                // Decay by a power of the frame time doesn't depend on the frame rate: with a rate
                // of 0.25, one step of 1 s and two of 0.5 s both leave a quarter of the speed.
                float v = Axis(velocity_, a) * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(velocity_, a, v);
                SetAxis(position, a, Axis(position, a) + v * dt);
            } else {
                SetAxis(velocity_, a, 0);
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Uses the position stored last frame, so it must run before UpdatePrevData. Blending
        // smooths out single jerky frames: 10 units in 0.02 s is 500 per second, of which a list
        // at rest takes on a fifth, 100. Holding still lets the speed fade.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!hasPrev_ || !(viewBounds_ == prevView_) || !(contentBounds_ == prevContent_) || !(c->anchoredPosition() == prevPosition_)) {
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        // Stored after the listeners ran, so a scroll made by a listener doesn't count as a new
        // change next frame.
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content_.get()) prevPosition_ = c->anchoredPosition();
    prevView_ = viewBounds_;
    prevContent_ = contentBounds_;
    hasPrev_ = true;
}

// 0 shows the left end and 1 the right. With the view at 0..100 and content at -50..250, 200 is
// hidden and the result is 50 / 200 = 0.25. Over-stretched content gives values outside 0 to 1.
// With nothing hidden there is no range to divide by, so the result is simply one end or the
// other.
float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.width - viewBounds_.width;
    if (hidden <= 0) return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    return (viewBounds_.xMin() - contentBounds_.xMin()) / hidden;
}

// 0 is the bottom and 1 the top, so a list showing its first rows at the top reads 1.
float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= 0) return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// The inverse of the getters: 0.25 with 200 hidden wants the content's minimum 50 before the
// view's. The value isn't clamped, and an axis switched off for dragging can still be set. Moves
// of 0.01 or less are ignored and leave the velocity alone.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    UpdateBounds();
    float hidden = axis == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height;
    float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
    float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    float wantMin = viewMin - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float next = Axis(ap, axis) + wantMin - contentMin;
    if (std::fabs(Axis(ap, axis) - next) > 0.01f) {
        SetAxis(ap, axis, next);
        c->SetAnchoredPosition(ap);
        SetAxis(velocity_, axis, 0);
        UpdateBounds();
    }
}

// Missing keys keep the current values, and an unknown movement type is logged and ignored. The
// two paths are only stored; Awake looks them up.
void ScrollRect::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    contentPath_ = p.GetString("content", contentPath_);
    viewportPath_ = p.GetString("viewport", viewportPath_);
    horizontal = p.GetBool("horizontal", horizontal);
    vertical = p.GetBool("vertical", vertical);
    std::string m = p.GetString("movementType");
    if (m == "Unrestricted") movementType = MovementType::Unrestricted;
    else if (m == "Elastic") movementType = MovementType::Elastic;
    else if (m == "Clamped") movementType = MovementType::Clamped;
    else if (!m.empty()) Log::Warning("ScrollRect: unknown movementType '" + m + "'");
    elasticity = p.GetFloat("elasticity", elasticity);
    inertia = p.GetBool("inertia", inertia);
    decelerationRate = p.GetFloat("decelerationRate", decelerationRate);
    scrollSensitivity = p.GetFloat("scrollSensitivity", scrollSensitivity);
}

}  // namespace platform
