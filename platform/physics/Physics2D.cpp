/*
 * Answers ray, line, point and circle queries by walking the live colliders in enable order and
 * asking each eligible one for its own geometry. Ray and line queries go through Cast, which
 * normalises the direction and fills a vector of hits; only a single-hit Linecast of almost no
 * length turns to OverlapPoint instead. The overlap queries test the colliders directly and return
 * plain pointers.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace platform {
namespace {
bool Eligible(const Collider2D* c, int layerMask) {
    if (!Physics2D::queriesHitTriggers && c->isTrigger) return false;
    const GameObject* go = c->gameObject();
    return go && Physics2D::InMask(go->layer, layerMask);
}

// Casts against every eligible collider; `nearestOnly` keeps just the closest hit.
void Cast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool nearestOnly,
          std::vector<RaycastHit2D>& out) {
    out.clear();
    float len = direction.magnitude();
    // The negated comparisons also turn away NaN, which fails every comparison. An infinite
    // distance passes.
    if (!(len > 1e-12f) || !(distance >= 0) || std::isnan(origin.x) || std::isnan(origin.y)) return;
    Vector2 dir = direction / len;
    float limit = distance;
    for (Collider2D* c : Collider2D::Live()) {
        if (!Eligible(c, layerMask)) continue;
        float t;
        Vector2 n;
        if (!c->CastRay(origin, dir, limit, t, n)) continue;
        // The hit is dropped only if the origin really lies in the collider; one further along the
        // ray has t above 0 and stays.
        if (t == 0 && !Physics2D::queriesStartInColliders && c->Contains(origin)) continue;
        RaycastHit2D hit;
        hit.point = origin + dir * t;
        hit.normal = n;
        hit.distance = t;
        // A hit at 2.5 on a cast of 10 gives 0.25. Zero length is handled apart because 0 / 0
        // would be NaN.
        hit.fraction = std::isinf(distance) ? 0.0f : (distance > 0 ? t / distance : 0.0f);
        hit.collider = Ref<Collider2D>(c);
        if (nearestOnly) {
            // Strictly nearer only, so ties keep the earlier collider; later ones must beat it.
            if (out.empty()) out.push_back(std::move(hit));
            else if (t < out[0].distance) out[0] = std::move(hit);
            // Shrinks the search: after a hit at 3, the remaining colliders are asked only for
            // crossings within 3.
            limit = out[0].distance;
        } else {
            out.push_back(std::move(hit));
        }
    }
    // The sort must be stable, since colliders were visited in enable order and ties have to keep
    // it.
    if (!nearestOnly)
        std::stable_sort(out.begin(), out.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // Reused between calls on the same thread to spare an allocation; Cast clears it first, so no
    // old hit leaks through.
    thread_local std::vector<RaycastHit2D> scratch;
    Cast(origin, direction, distance, layerMask, true, scratch);
    return scratch.empty() ? RaycastHit2D{} : scratch[0];
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    Cast(origin, direction, distance, layerMask, false, out);
    return out;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results, float distance,
                               int layerMask) {
    Cast(origin, direction, distance, layerMask, false, results);
    return static_cast<int>(results.size());
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    Vector2 d = end - start;
    float len = d.magnitude();
    if (len <= 1e-12f) {  // a point: only a collider containing it
        // Normal, distance and fraction keep their zero defaults, as there is no ray to measure
        // along.
        RaycastHit2D hit;
        if (Collider2D* c = OverlapPoint(start, layerMask)) {
            hit.point = start;
            hit.collider = Ref<Collider2D>(c);
        }
        return hit;
    }
    // Cast normalises d, so the length travels separately. From (0, 0) to (3, 4) the limit is 5,
    // and a hit halfway has distance 2.5 and fraction 0.5.
    return Raycast(start, d, len, layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
    Vector2 d = end - start;
    return RaycastAll(start, d, d.magnitude(), layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* c : Collider2D::Live())
        if (Eligible(c, layerMask) && c->Contains(point)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::Live())
        if (Eligible(c, layerMask) && c->Contains(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    for (Collider2D* c : Collider2D::Live())
        if (Eligible(c, layerMask) && c->OverlapsCircle(center, radius)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::Live())
        if (Eligible(c, layerMask) && c->OverlapsCircle(center, radius)) out.push_back(c);
    return out;
}

}  // namespace platform
