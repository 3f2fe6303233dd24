/*
 * Works out the effective alpha, interactability and raycast blocking of an object by walking from
 * it up to the root on each call. Nothing is cached, so a changed group or a new parent shows in
 * the next query. A disabled group is passed over, and its ignore-parents flag with it.
 */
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
            // Multiplied before the break, so a group that ignores its parents still counts
            // itself: 0.5 inside an ignoring 0.4 inside 0.5 gives 0.2, not 0.1.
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

const FieldTable<CanvasGroup>& CanvasGroup::Fields() {
    static const FieldTable<CanvasGroup> table{"CanvasGroup", {
        Field<&CanvasGroup::alpha_>("alpha",
                                    [](CanvasGroup& c, const Properties& p, std::string_view k, std::string_view) {
                                        // Goes through SetAlpha so a loaded value is clamped to
                                        // 0..1 as well.
                                        c.SetAlpha(p.GetFloat(k, c.alpha_));
                                    }),
        Field<&CanvasGroup::interactable_>("interactable"),
        Field<&CanvasGroup::blocksRaycasts_>("blocksRaycasts"),
        Field<&CanvasGroup::ignoreParentGroups_>("ignoreParentGroups"),
    }};
    return table;
}

}  // namespace platform
