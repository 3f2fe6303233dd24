#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/resources/Properties.h"

namespace platform {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->parentObject())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            a *= cg->alpha_;
            if (cg->ignoreParentGroups_) break;
        }
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parentObject())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            if (!cg->interactable_) return false;
            if (cg->ignoreParentGroups_) break;
        }
    return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parentObject())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            if (!cg->blocksRaycasts_) return false;
            if (cg->ignoreParentGroups_) break;
        }
    return true;
}

void CanvasGroup::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    SetAlpha(p.GetFloat("alpha", alpha_));
    interactable_ = p.GetBool("interactable", interactable_);
    blocksRaycasts_ = p.GetBool("blocksRaycasts", blocksRaycasts_);
    ignoreParentGroups_ = p.GetBool("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace platform
