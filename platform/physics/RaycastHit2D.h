#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace platform {

class GameObject;
class Transform;

// One result of a cast. Reads false when nothing was hit.
struct RaycastHit2D {
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    float fraction = 0;  // distance over the cast length (0 for an unbounded ray)
    Ref<Collider2D> collider;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace platform
