#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Camera;

// One hit of a raycast into the UI (or the world, from an added raycaster).
struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0;
    int depth = 0;           // drawing order within its canvas (higher is nearer)
    int sortingLayer = 0;
    int sortingOrder = 0;
    int index = 0;           // position in the sorted list
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    GameObject* selectedObject = nullptr;

private:
    bool used_ = false;
};

// The state of one pointer (finger) as the event system tracks it from press to release.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    Vector2 position, delta, pressPosition, scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool pressed = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter, pointerPress, rawPointerPress, pointerDrag, lastPress;
    std::vector<Ref<GameObject>> hovered;
    Camera* enterEventCamera() const { return nullptr; }  // overlay UI needs no camera
    Camera* pressEventCamera() const { return nullptr; }

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace platform
