/*
 * Answers bounds, point, ray and circle queries for a rotated rectangle. WorldFrame is computed
 * afresh for each query, and the tests project onto its two axes, which reduces them to
 * comparisons with the half sizes.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>
#include <limits>

#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"

namespace platform {

BoxCollider2D::Frame BoxCollider2D::WorldFrame() const {
    Frame f;
    f.center = WorldCenter();
    Vector2 s = WorldScale();
    f.half = {size.x * s.x * 0.5f, size.y * s.y * 0.5f};
    float a = transform() ? transform()->rotation() * Mathf::Deg2Rad : 0.0f;
    f.axisX = {std::cos(a), std::sin(a)};
    // axisX turned by 90 degrees counter-clockwise.
    f.axisY = {-f.axisX.y, f.axisX.x};
    return f;
}

Rect BoxCollider2D::bounds() const {
    Frame f = WorldFrame();
    // Sums how far each half side reaches along world x: a box with halves of 1 turned by 45
    // degrees gives 0.707 + 0.707 = 1.414.
    float ex = std::fabs(f.axisX.x) * f.half.x + std::fabs(f.axisY.x) * f.half.y;
    float ey = std::fabs(f.axisX.y) * f.half.x + std::fabs(f.axisY.y) * f.half.y;
    return {f.center.x - ex, f.center.y - ey, 2 * ex, 2 * ey};
}

bool BoxCollider2D::Contains(Vector2 p) const {
    Frame f = WorldFrame();
    Vector2 d = p - f.center;
    return std::fabs(Vector2::Dot(d, f.axisX)) <= f.half.x && std::fabs(Vector2::Dot(d, f.axisY)) <= f.half.y;
}

bool BoxCollider2D::CastRay(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const {
    Frame f = WorldFrame();
    Vector2 rel = origin - f.center;
    // Slab test in the box's own frame.
    const float o[2] = {Vector2::Dot(rel, f.axisX), Vector2::Dot(rel, f.axisY)};
    const float d[2] = {Vector2::Dot(dir, f.axisX), Vector2::Dot(dir, f.axisY)};
    const float h[2] = {f.half.x, f.half.y};
    const Vector2 axes[2] = {f.axisX, f.axisY};
    // The ray is inside the box between tMin and tMax; each axis narrows that span. From (-5, 0)
    // along (1, 0) with halves of 1, x gives 4 to 6, so the distance is 4 and the normal -axisX.
    // Distances are in world units only if dir has unit length.
    float tMin = 0.0f, tMax = maxDistance;
    Vector2 n = -dir;  // kept when the ray starts inside
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            // A ray parallel to these faces never crosses them, so it must already lie between
            // them.
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        float sign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // A start inside gives a negative t1, so the distance stays 0 and the normal -dir.
        if (t1 > tMin) {
            tMin = t1;
            n = axes[i] * sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    normal = n;
    return true;
}

bool BoxCollider2D::OverlapsCircle(Vector2 center, float r) const {
    Frame f = WorldFrame();
    Vector2 rel = center - f.center;
    // Clamping the centre to the box gives its nearest point; a centre inside is its own nearest
    // point.
    float lx = Mathf::Clamp(Vector2::Dot(rel, f.axisX), -f.half.x, f.half.x);
    float ly = Mathf::Clamp(Vector2::Dot(rel, f.axisY), -f.half.y, f.half.y);
    Vector2 closest = f.center + f.axisX * lx + f.axisY * ly;
    return (center - closest).sqrMagnitude() <= r * r;
}

const FieldTable<BoxCollider2D>& BoxCollider2D::Fields() {
    static const FieldTable<BoxCollider2D> table{"BoxCollider2D", {
        Field<&BoxCollider2D::size>("size"),
    }};
    return table;
}

}  // namespace platform
