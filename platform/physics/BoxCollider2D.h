#pragma once
#include "platform/physics/Collider2D.h"
#include "platform/resources/Fields.h"

namespace platform {

// A rectangle of `size` centred on the object's position plus offset, scaled by the object's
// scale and turned with its world rotation.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    Rect bounds() const override;
    bool Contains(Vector2 p) const override;
    bool CastRay(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const override;
    bool OverlapsCircle(Vector2 center, float r) const override;
    PLATFORM_FIELDS(BoxCollider2D, Collider2D)

private:
    struct Frame {
        Vector2 center, half, axisX, axisY;  // unit axes of the box in world space
    };
    Frame WorldFrame() const;
};

}  // namespace platform
