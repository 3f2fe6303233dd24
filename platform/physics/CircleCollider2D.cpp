/*
 * Answers the collider queries for a circle by comparing squared distances with the squared world
 * radius, so only a ray that may hit needs a square root.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/resources/Properties.h"

namespace platform {

float CircleCollider2D::worldRadius() const {
    Vector2 s = WorldScale();
    // A circle stays a circle under uneven scale: radius 1 at scale (2, 3) becomes 3.
    return radius * std::max(s.x, s.y);
}

Rect CircleCollider2D::bounds() const {
    Vector2 c = WorldCenter();
    float r = worldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::Contains(Vector2 p) const {
    float r = worldRadius();
    return (p - WorldCenter()).sqrMagnitude() <= r * r;
}

bool CircleCollider2D::CastRay(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const {
    Vector2 c = WorldCenter();
    float r = worldRadius();
    Vector2 m = origin - c;
    float b = Vector2::Dot(m, dir);
    float cc = m.sqrMagnitude() - r * r;
    if (cc <= 0) {  // starts inside
        distance = 0;
        normal = -dir;
        return true;
    }
    if (b > 0) return false;  // outside and pointing away
    // Solves t² + 2bt + cc = 0, which needs a dir of unit length. From (-5, 0) along (1, 0) with r
    // = 1: b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    Vector2 n = origin + dir * t - c;
    // The hit point lies r from the centre, so dividing by r gives a unit normal.
    normal = r > 0 ? n / r : -dir;
    return true;
}

bool CircleCollider2D::OverlapsCircle(Vector2 center, float r) const {
    float sum = worldRadius() + r;
    return (center - WorldCenter()).sqrMagnitude() <= sum * sum;
}

const FieldTable<CircleCollider2D>& CircleCollider2D::Fields() {
    static const FieldTable<CircleCollider2D> table{"CircleCollider2D", {
        Field<&CircleCollider2D::radius>("radius"),
    }};
    return table;
}

}  // namespace platform
