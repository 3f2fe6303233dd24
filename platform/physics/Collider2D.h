#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {

// Base of the 2D colliders. A collider takes part in queries while it is enabled and its object
// is active: it joins the live list in OnEnable and leaves it in OnDisable, so queries never
// walk the scene. Geometry is analytic and read from the transform at query time.
class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    Vector2 offset{};        // centre in the object's local space
    bool isTrigger = false;  // still hit by queries unless Physics2D::queriesHitTriggers is off

    bool OverlapPoint(Vector2 worldPoint) const { return Contains(worldPoint); }
    // Axis-aligned world bounds.
    virtual Rect bounds() const = 0;

    // --- geometry in world space (Physics2D uses these) ---
    virtual bool Contains(Vector2 p) const = 0;
    // A ray with unit direction `dir`: distance and outward normal of the first crossing within
    // maxDistance. A ray that starts inside hits at distance 0 with the normal facing back
    // along the ray.
    virtual bool CastRay(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const = 0;
    virtual bool OverlapsCircle(Vector2 center, float radius) const = 0;

    PLATFORM_FIELDS(Collider2D, Component)
    void OnEnable() final;
    void OnDisable() final;

    // Colliders currently in queries, in the order they were enabled (holes are not kept).
    static const std::vector<Collider2D*>& Live();

protected:
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;  // absolute lossy scale

private:
    void Unlist();
    int slot_ = -1;
};

}  // namespace platform
