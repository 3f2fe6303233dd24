#include "game/framework/UIScaleConstraint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

UIScaleConstraint::UIScaleConstraint(const UIScaleConstraint& o)
    : platform::Component(o),
      baseScale(o.baseScale),
      targetSize(o.targetSize),
      IsConstraintW(o.IsConstraintW),
      ScaleClamp(o.ScaleClamp),
      targetPath_(o.targetPath_) {}

void UIScaleConstraint::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    targetPath_ = props.GetString("target", targetPath_);
    baseScale = props.GetVector3("baseScale", baseScale);
    targetSize = props.GetVector2("targetSize", targetSize);
    IsConstraintW = props.GetBool("IsConstraintW", IsConstraintW);
    ScaleClamp = props.GetVector2("ScaleClamp", ScaleClamp);
}

void UIScaleConstraint::Awake() {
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
    if (!(reference > 0)) {
        platform::Log::Warning("UIScaleConstraint on '" + gameObject()->name + "': the reference size must be positive");
        return;
    }
    platform::Rect r = target->rect();
    float ratio = (IsConstraintW ? r.width : r.height) / reference;
    if (ratio < ScaleClamp.x) ratio = ScaleClamp.x;
    if (ratio > ScaleClamp.y) ratio = ScaleClamp.y;
    transform()->SetLocalScale(baseScale * ratio);
}

}  // namespace Pellora
