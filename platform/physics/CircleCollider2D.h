#pragma once
#include "platform/physics/Collider2D.h"
#include "platform/resources/Fields.h"

namespace platform {

// A circle around the object's position plus offset. The world radius follows the larger of the
// object's x/y scale, so a stretched object still has a round collider.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    float worldRadius() const;
    Vector2 worldCenter() const { return WorldCenter(); }

    Rect bounds() const override;
    bool Contains(Vector2 p) const override;
    bool CastRay(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const override;
    bool OverlapsCircle(Vector2 center, float r) const override;
    PLATFORM_FIELDS(CircleCollider2D, Collider2D)
};

}  // namespace platform
