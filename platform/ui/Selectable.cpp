/*
 * Turns the interactable and pressed flags into a look: a tint on the target graphic, or a smaller
 * scale. The press handlers and SetInteractable end in ApplyState, which either snaps to the new
 * look or starts a fade, and Update then moves that fade on frame by frame. lastTarget_ links the
 * two: it holds the colour being aimed at, so an unchanged target restarts nothing.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiPaths.h"

namespace platform {

void Selectable::Awake() {
    if (!targetGraphicPath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), targetGraphicPath_);
        Graphic* g = go ? go->GetComponent<Graphic>() : nullptr;
        if (!g) Log::Warning("'" + gameObject()->name + "': targetGraphic '" + targetGraphicPath_ + "' has no graphic");
        targetGraphic_ = Ref<Graphic>(g);
    }
    // Reached with an empty path and also after a failed lookup, so a control with a wrong path
    // still falls back to a graphic on its own object.
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::Start() { ApplyState(true); }
void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    ApplyState(true);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Dropping the press here keeps the control from showing as pressed when it is made
    // interactable again.
    if (!on) pointerDown_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep its last tint. The new one is tinted instantly because
    // a fade starts only when the target colour changes, and swapping graphics doesn't change it.
    if (auto* old = targetGraphic_.get()) old->SetTint(Color::white());
    targetGraphic_ = Ref<Graphic>(g);
    ApplyState(true);
}

Color Selectable::TargetTint() const {
    const ColorBlock& c = colors;
    Color t;
    // Disabled wins over pressed, so a control held down while its canvas group is switched off
    // shows as disabled.
    if (!IsInteractable()) t = c.disabledColor;
    else if (pointerDown_) t = c.pressedColor;
    else t = c.normalColor;
    return t * c.colorMultiplier;
}

void Selectable::ApplyState(bool instant) {
    Graphic* g = targetGraphic_.get();
    if (transition_ == Transition::ColorTint && g) {
        Color target = TargetTint();
        if (instant || colors.fadeDuration <= 0) {
            g->SetTint(target);
            fadeLength_ = 0;
        } else if (!(target == lastTarget_)) {
            // Starts from the tint now on the graphic, so a press released halfway through its
            // fade turns back without a jump.
            fadeFrom_ = g->tint();
            fadeTime_ = 0;
            fadeLength_ = colors.fadeDuration;
        }
        lastTarget_ = target;
    }
    if (transition_ == Transition::Scale) {
        bool want = pointerDown_ && IsInteractable();
        if (want && !scaled_) {
            // Saved only on entering the pressed state; saving again while scaled would compound
            // the factor, from 1 to 0.92 to 0.8464.
            restScale_ = transform()->localScale();
            transform()->SetLocalScale(restScale_ * pressedScale);
            scaled_ = true;
        } else if (!want && scaled_) {
            // Put the scale back only if nothing else changed it meanwhile.
            Vector3 pressed = restScale_ * pressedScale;
            if ((transform()->localScale() - pressed).sqrMagnitude() < 1e-8f) transform()->SetLocalScale(restScale_);
            scaled_ = false;
        }
    }
}

void Selectable::Update() {
    if (transition_ == Transition::ColorTint) {
        Color target = TargetTint();
        // Polled because a canvas group or the public colors can change without a call to this
        // object.
        if (!(target == lastTarget_)) ApplyState(false);
        if (fadeLength_ > 0) {
            if (Graphic* g = targetGraphic_.get()) {
                fadeTime_ += Time::unscaledDeltaTime();
                float t = fadeTime_ / fadeLength_;
                g->SetTint(Color::Lerp(fadeFrom_, lastTarget_, t));
                if (t >= 1) fadeLength_ = 0;
            }
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Missing keys keep the current values. The graphic's path is only stored here; Awake resolves it,
// so this has to run before Awake for the path to count.
void Selectable::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    interactable_ = p.GetBool("interactable", interactable_);
    std::string t = p.GetString("transition");
    if (t == "None") transition_ = Transition::None;
    else if (t == "ColorTint") transition_ = Transition::ColorTint;
    else if (t == "Scale") transition_ = Transition::Scale;
    else if (!t.empty()) Log::Warning("Selectable: unknown transition '" + t + "'");
    targetGraphicPath_ = p.GetString("targetGraphic", targetGraphicPath_);
    colors.normalColor = p.GetColor("normalColor", colors.normalColor);
    colors.highlightedColor = p.GetColor("highlightedColor", colors.highlightedColor);
    colors.pressedColor = p.GetColor("pressedColor", colors.pressedColor);
    colors.disabledColor = p.GetColor("disabledColor", colors.disabledColor);
    colors.colorMultiplier = p.GetFloat("colorMultiplier", colors.colorMultiplier);
    colors.fadeDuration = p.GetFloat("fadeDuration", colors.fadeDuration);
    pressedScale = p.GetFloat("pressedScale", pressedScale);
}

}  // namespace platform
