#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class SpriteRenderer;
class Text;

// Tween shortcuts on UI and render components. Each targets its component (killed silently
// with it, found by Tweens::Kill(component)). A null component logs and gives an inactive
// handle. Graphic covers Image and Text.

Tween DOColor(Graphic* g, Color endValue, float duration);
Tween DOFade(Graphic* g, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float endValue, float duration);
// Types the text in (see Tweens::ToText).
Tween DOText(Text* text, std::string endValue, float duration, bool richTextEnabled = true);
// Counts from one number to another in the text, "1,234" style by default.
Tween DOCounter(Text* text, int fromValue, int endValue, float duration, bool addThousandsSeparator = true);

Tween DOFade(CanvasGroup* group, float endAlpha, float duration);

Tween DOAnchorPos(RectTransform* rt, Vector2 endValue, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* rt, float endValue, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* rt, float endValue, float duration, bool snapping = false);
Tween DOAnchorPos3D(RectTransform* rt, Vector3 endValue, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* rt, Vector2 endValue, float duration, bool snapping = false);
Tween DOPunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1,
                       bool snapping = false);
Tween DOShakeAnchorPos(RectTransform* rt, float duration, float strength = 100, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
Tween DOJumpAnchorPos(RectTransform* rt, Vector2 endValue, float jumpPower, int numJumps, float duration,
                      bool snapping = false);

Tween DOColor(SpriteRenderer* sr, Color endValue, float duration);
Tween DOFade(SpriteRenderer* sr, float endAlpha, float duration);

// Material parameters. A material is shared, not a scene object: the tween holds it weakly and
// has no target; give it one (.SetTarget(renderer)) to tie it to an object's life.
Tween DOFloat(const std::shared_ptr<Material>& material, float endValue, std::string property, float duration);
Tween DOColor(const std::shared_ptr<Material>& material, Color endValue, float duration);
Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, float duration);

}  // namespace platform
