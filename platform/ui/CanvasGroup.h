#pragma once
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace platform {

class GameObject;

// Alpha, interactability and raycast blocking for a subtree. Groups multiply down the
// hierarchy until one that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The combined values for an object from the groups above it (itself included).
    static float AlphaOf(const GameObject* go);
    static bool InteractableOf(const GameObject* go);
    static bool BlocksRaycastsOf(const GameObject* go);

    PLATFORM_FIELDS(CanvasGroup, Component)

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
