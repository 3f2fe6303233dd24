/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input runs the mapping backwards: UpdateDrag turns a screen point into a fraction of the track,
 * SetNormalizedValue turns that into a value, and Set clamps it, moves the visuals and tells the
 * listeners. Range, direction and rectangle setters refresh the visuals themselves, because they
 * can move the handle without changing the value.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiPaths.h"

namespace platform {

float Slider::Clamp(float v) const {
    // The bounds are sorted first, so a range given backwards, such as 10 to 0, still clamps to 0
    // through 10.
    v = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its place in the range has moved: with
    // value 5, going from 0..10 to -10..10 shifts the handle from 0.5 to 0.75.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so the slider then shows its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    // Compared after clamping, so dragging on past the end notifies nobody. It also ends the
    // recursion when a listener sets the same value again.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* f = fillRect_.get()) {
        // Anchors are fractions of the parent. At n = 0.25 a left-to-right fill spans 0 to 0.25
        // and a right-to-left one 0.75 to 1; the other axis stays fully stretched.
        Vector2 mn(0, 0), mx(1, 1);
        if (reversed) (axis ? mn.y : mn.x) = 1 - n;
        else (axis ? mx.y : mx.x) = n;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect_.get()) {
        Vector2 mn(0, 0), mx(1, 1);
        float at = reversed ? 1 - n : n;
        (axis ? mn.y : mn.x) = at;
        (axis ? mx.y : mx.x) = at;
        h->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The visuals are anchored in their parent, so the pointer has to be measured in that same
    // rectangle for the handle to land under it.
    if (RectTransform* h = handleRect_.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect_.get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, nullptr, local)) return;
    Rect r = area->rect();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // With xMin -100 and width 200, a local x of 50 gives 150 / 200 = 0.75, or 0.25 once reversed.
    // A track without size yields 0 instead of dividing by it.
    float n = vertical ? (r.height > 0 ? (local.y - r.yMin()) / r.height : 0) : (r.width > 0 ? (local.x - r.xMin()) / r.width : 0);
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable() && e.button == PointerEventData::InputButton::Left) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable() && e.button == PointerEventData::InputButton::Left) UpdateDrag(e);
}

// Without the threshold even the smallest movement drags the handle.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::Awake() {
    Selectable::Awake();
    auto find = [&](const std::string& path) -> RectTransform* {
        if (path.empty()) return nullptr;
        GameObject* go = ResolveObjectPath(gameObject(), path);
        if (!go) Log::Warning("Slider '" + gameObject()->name + "': '" + path + "' not found");
        return go ? EnsureRectTransform(go->transform()) : nullptr;
    };
    // An empty path leaves a rectangle set from code alone, while a path that isn't found clears
    // it.
    if (!fillPath_.empty()) fillRect_ = Ref<RectTransform>(find(fillPath_));
    if (!handlePath_.empty()) handleRect_ = Ref<RectTransform>(find(handlePath_));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Deserialize(const Properties& p) {
    Selectable::Deserialize(p);
    minValue_ = p.GetFloat("minValue", minValue_);
    maxValue_ = p.GetFloat("maxValue", maxValue_);
    wholeNumbers_ = p.GetBool("wholeNumbers", wholeNumbers_);
    // Read after the range and wholeNumbers because Clamp uses them: with a maximum of 100, a
    // value of 50 read first would be cut to the default maximum of 1. Listeners aren't told.
    value_ = Clamp(p.GetFloat("value", value_));
    std::string d = p.GetString("direction");
    if (d == "LeftToRight") direction_ = Direction::LeftToRight;
    else if (d == "RightToLeft") direction_ = Direction::RightToLeft;
    else if (d == "BottomToTop") direction_ = Direction::BottomToTop;
    else if (d == "TopToBottom") direction_ = Direction::TopToBottom;
    else if (!d.empty()) Log::Warning("Slider: unknown direction '" + d + "'");
    fillPath_ = p.GetString("fillRect", fillPath_);
    handlePath_ = p.GetString("handleRect", handlePath_);
}

}  // namespace platform
