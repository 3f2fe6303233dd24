/*
 * Scales this object by how large another element turned out to be. Awake turns the path from the
 * field table into a target, and each OnEnable starts a routine that waits for the end of the
 * frame before Apply measures. Apply can also be called directly, and it leaves the scale alone
 * when it has nothing valid to measure.
 */
#include "game/framework/UIScaleConstraint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

const platform::FieldTable<UIScaleConstraint>& UIScaleConstraint::Fields() {
    static const platform::FieldTable<UIScaleConstraint> table{"UIScaleConstraint", {
        platform::Field<&UIScaleConstraint::targetPath_>("target"),
        platform::Field<&UIScaleConstraint::baseScale>("baseScale"),
        platform::Field<&UIScaleConstraint::targetSize>("targetSize"),
        platform::Field<&UIScaleConstraint::IsConstraintW>("IsConstraintW"),
        platform::Field<&UIScaleConstraint::ScaleClamp>("ScaleClamp"),
    }};
    return table;
}

void UIScaleConstraint::Awake() {
    // A target already set in code wins over the path.
    if (!target && !targetPath_.empty())
        if (platform::GameObject* go = platform::ResolveObjectPath(gameObject(), targetPath_))
            target = platform::Ref<platform::RectTransform>(go->GetComponent<platform::RectTransform>());
}

void UIScaleConstraint::OnEnable() { StartCoroutine(ApplyAtEndOfFrame()); }

platform::Routine UIScaleConstraint::ApplyAtEndOfFrame() {
    co_await platform::WaitForEndOfFrame();
    Apply();
}

void UIScaleConstraint::Apply() {
    if (!target) {
        platform::Log::Warning("UIScaleConstraint on '" + gameObject()->name + "': no target");
        return;
    }
    float reference = IsConstraintW ? targetSize.x : targetSize.y;
    // Written as a negation so that a NaN reference is refused along with zero and negatives,
    // before the division.
    if (!(reference > 0)) {
        platform::Log::Warning("UIScaleConstraint on '" + gameObject()->name + "': the reference size must be positive");
        return;
    }
    platform::Rect r = target->rect();
    // A width of 300 against a reference of 400 gives 0.75; a width of 150 gives 0.375, which the
    // default clamp raises to 0.5.
    float ratio = (IsConstraintW ? r.width : r.height) / reference;
    if (ratio < ScaleClamp.x) ratio = ScaleClamp.x;
    if (ratio > ScaleClamp.y) ratio = ScaleClamp.y;
    transform()->SetLocalScale(baseScale * ratio);
}

}  // namespace Pellora
