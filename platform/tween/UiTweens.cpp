/*
 * Builds ready-made tweens for UI and render components by wrapping a component's getter and
 * setter in lambdas and handing them to Tweens. The component functions first pass their pointer
 * through Check, then attach the component as the tween's target, which is what lets the lambdas
 * hold raw pointers. The material functions hold a weak pointer and set no target. Punches, shakes
 * and jumps need extra adapters, because their values are not what the component stores.
 */
#include "platform/tween/UiTweens.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/fx/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweeners.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
// As with transforms, the raw pointers are touched only while the target is alive.
bool Check(const void* p, const char* what) {
    // Takes a void pointer so that one check serves unrelated component types. On false the
    // callers return an empty Tween before any lambda captures the pointer.
    if (p) return true;
    Log::Warning(std::string(what) + ": no component; the tween is inactive");
    return false;
}

// Halves round away from zero: (2.5, -2.5) becomes (3, -3).
Vector2 Round(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }

// Shared body of the three 2D anchor moves; `what` is the public function's name, used in the
// warning.
Tween AnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping, AxisConstraint axis, const char* what) {
    if (!Check(rt, what)) return {};
    Tween t = Tweens::To([rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, end,
                         duration);
    // Options are set only when they differ from a plain two-axis move. With one axis chosen, the
    // other component of `end` is just a filler.
    if (axis != AxisConstraint::None || snapping) t.SetOptions(axis, snapping);
    return t.SetTarget(rt);
}

// Punch and Shake work on Vector3 only, so this pair of adapters widens the 2D anchored position
// on reading and drops z again on writing.
std::function<Vector3()> AnchorGet(RectTransform* rt) {
    return [rt] { return Vector3(rt->anchoredPosition()); };
}
// Snapping happens here, in the setter, because Punch and Shake take no snapping argument: (10.6,
// -3.2) is written as (11, -3). Both values are captured by copy, since the lambda outlives this
// call.
std::function<void(Vector3)> AnchorSet(RectTransform* rt, bool snapping) {
    return [rt, snapping](Vector3 v) { rt->SetAnchoredPosition(snapping ? Round(v) : Vector2(v)); };
}
}  // namespace

Tween DOColor(Graphic* g, Color end, float d) {
    if (!Check(g, "DOColor")) return {};
    return Tweens::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, d).SetTarget(g);
}

Tween DOFade(Graphic* g, float end, float d) {
    if (!Check(g, "DOFade")) return {};
    // The colour is read and written whole, as Graphic's alpha is reached here through its colour.
    return Tweens::ToAlpha([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, d).SetTarget(g);
}

Tween DOFillAmount(Image* image, float end, float d) {
    if (!Check(image, "DOFillAmount")) return {};
    // An end of 1.4 is cut to 1 before the tween is made. The clamp covers the end value only, not
    // the values passed on the way.
    return Tweens::To([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                      Mathf::Clamp01(end), d)
        .SetTarget(image);
}

Tween DOText(Text* text, std::string end, float d, bool rich) {
    if (!Check(text, "DOText")) return {};
    return Tweens::ToText([text] { return text->text(); }, [text](std::string s) { text->SetText(s); },
                          std::move(end), d, rich)
        .SetTarget(text);
}

Tween DOCounter(Text* text, int from, int end, float d, bool thousands) {
    if (!Check(text, "DOCounter")) return {};
    // The text holds a string, so the running number lives in this shared int, which the getter
    // reads and the setter updates. Copies of the lambdas still see the same number. Counting
    // begins at `from`, whatever the text shows, and the text is unchanged until the setter first
    // runs.
    auto value = std::make_shared<int>(from);
    return Tweens::To([value] { return *value; },
                      [text, value, thousands](int v) {
                          *value = v;
                          // With separators 1234 shows as "1,234", without them as "1234".
                          text->SetText(thousands ? ToText(v, "N0") : ToText(v));
                      },
                      end, d)
        .SetTarget(text);
}

Tween DOFade(CanvasGroup* group, float end, float d) {
    if (!Check(group, "DOFade")) return {};
    // A group exposes its alpha as a float of its own, so a plain float tween does, with no colour
    // involved.
    return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, end, d)
        .SetTarget(group);
}

Tween DOAnchorPos(RectTransform* rt, Vector2 e, float d, bool s) {
    return AnchorPos(rt, e, d, s, AxisConstraint::None, "DOAnchorPos");
}
Tween DOAnchorPosX(RectTransform* rt, float e, float d, bool s) {
    // The 0 for y is never a destination: the X constraint keeps the tween to the x axis.
    return AnchorPos(rt, {e, 0}, d, s, AxisConstraint::X, "DOAnchorPosX");
}
Tween DOAnchorPosY(RectTransform* rt, float e, float d, bool s) {
    return AnchorPos(rt, {0, e}, d, s, AxisConstraint::Y, "DOAnchorPosY");
}

Tween DOAnchorPos3D(RectTransform* rt, Vector3 e, float d, bool s) {
    if (!Check(rt, "DOAnchorPos3D")) return {};
    Tween t = Tweens::To([rt] { return rt->anchoredPosition3D(); }, [rt](Vector3 v) { rt->SetAnchoredPosition3D(v); },
                         e, d);
    // Here and in DOSizeDelta the tween itself does the snapping, so the setter writes the value
    // as it comes.
    if (s) t.SetSnapping();
    return t.SetTarget(rt);
}

Tween DOSizeDelta(RectTransform* rt, Vector2 e, float d, bool s) {
    if (!Check(rt, "DOSizeDelta")) return {};
    Tween t = Tweens::To([rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->SetSizeDelta(v); }, e, d);
    if (s) t.SetSnapping();
    return t.SetTarget(rt);
}

Tween DOPunchAnchorPos(RectTransform* rt, Vector2 punch, float d, int vibrato, float elasticity, bool s) {
    if (!Check(rt, "DOPunchAnchorPos")) return {};
    // The 2D punch widens to the Vector3 that Punch expects.
    return Tweens::Punch(AnchorGet(rt), AnchorSet(rt, s), punch, d, vibrato, elasticity).SetTarget(rt);
}

Tween DOShakeAnchorPos(RectTransform* rt, float d, float strength, int vibrato, float randomness, bool s, bool fadeOut) {
    if (!Check(rt, "DOShakeAnchorPos")) return {};
    return Tweens::Shake(AnchorGet(rt), AnchorSet(rt, s), d, strength, vibrato, randomness, fadeOut).SetTarget(rt);
}

Tween DOShakeAnchorPos(RectTransform* rt, float d, Vector2 strength, int vibrato, float randomness, bool s,
                       bool fadeOut) {
    if (!Check(rt, "DOShakeAnchorPos")) return {};
    // The explicit Vector3 picks the per-axis overload of Shake, so a strength of (30, 0) shakes
    // sideways only.
    return Tweens::Shake(AnchorGet(rt), AnchorSet(rt, s), d, Vector3(strength), vibrato, randomness, fadeOut)
        .SetTarget(rt);
}

Tween DOJumpAnchorPos(RectTransform* rt, Vector2 end, float power, int jumps, float d, bool s) {
    if (!Check(rt, "DOJumpAnchorPos")) return {};
    // Zero or negative counts become a single jump.
    if (jumps < 1) jumps = 1;
    // The tween runs over progress from 0 to 1, not over positions, so the start point has to be
    // kept beside it. Getter and setter share it through this pointer.
    auto start = std::make_shared<Vector2>();
    return Tweens::To(
               [rt, start] {
                   *start = rt->anchoredPosition();
                   // The getter has a side effect: it records where the jump starts, then reports
                   // progress 0. It must run before the setter, which would otherwise jump from a
                   // default Vector2. Reading the position here rather than when DOJumpAnchorPos
                   // is called lets a delayed tween start from wherever the component is by then.
                   return 0.0f;
               },
               [rt, start, end, power, jumps, s](float f) {
                   // The point is worked out afresh from start, end and progress, so rounding it
                   // for snapping does not build up error from step to step.
                   Vector2 p = detail::JumpPoint(*start, end, power, jumps, f);
                   rt->SetAnchoredPosition(s ? Round(p) : p);
               },
               1.0f, d)
        .SetTarget(rt);
}

Tween DOColor(SpriteRenderer* sr, Color end, float d) {
    if (!Check(sr, "DOColor")) return {};
    return Tweens::To([sr] { return sr->color(); }, [sr](Color c) { sr->SetColor(c); }, end, d).SetTarget(sr);
}

Tween DOFade(SpriteRenderer* sr, float end, float d) {
    if (!Check(sr, "DOFade")) return {};
    return Tweens::ToAlpha([sr] { return sr->color(); }, [sr](Color c) { sr->SetColor(c); }, end, d).SetTarget(sr);
}

Tween DOFloat(const std::shared_ptr<Material>& material, float end, std::string property, float d) {
    if (!Check(material.get(), "DOFloat")) return {};
    // The lambdas must not own the material, or a running tween would keep it alive. Each call
    // locks the pointer for its own duration; once the material is gone the getter gives 0 and the
    // setter does nothing.
    std::weak_ptr<Material> w = material;
    return Tweens::To([w, property] { auto m = w.lock(); return m ? m->GetFloat(property) : 0.0f; },
                      [w, property](float v) {
                          if (auto m = w.lock()) m->SetFloat(property, v);
                      },
                      end, d);
}

Tween DOColor(const std::shared_ptr<Material>& material, Color end, float d) {
    if (!Check(material.get(), "DOColor")) return {};
    std::weak_ptr<Material> w = material;
    return Tweens::To([w] { auto m = w.lock(); return m ? m->color() : Color::white(); },
                      [w](Color c) {
                          if (auto m = w.lock()) m->SetColor(c);
                      },
                      end, d);
}

Tween DOFade(const std::shared_ptr<Material>& material, float end, float d) {
    if (!Check(material.get(), "DOFade")) return {};
    std::weak_ptr<Material> w = material;
    // Same weak access as in DOColor, but only the alpha heads for a new value.
    return Tweens::ToAlpha([w] { auto m = w.lock(); return m ? m->color() : Color::white(); },
                           [w](Color c) {
                               if (auto m = w.lock()) m->SetColor(c);
                           },
                           end, d);
}

}  // namespace platform
