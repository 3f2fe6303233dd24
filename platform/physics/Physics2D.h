#pragma once
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Collider2D;

// Queries against the live 2D colliders. Analytic geometry, no bodies or contacts. A collider
// is considered when it is enabled, its object is active and its layer bit is in the mask.
//
// A ray that starts inside a collider hits it at distance 0, at the origin, with the normal
// pointing back along the ray (-direction); turn queriesStartInColliders off to skip such
// colliders instead. Hits at equal distance come back in the order the colliders were enabled.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;

    // A zero direction or a negative distance hits nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    // RaycastAll into a caller's vector (cleared first); returns the count.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                               float distance = Infinity, int layerMask = DefaultRaycastLayers);

    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);

    // The first collider containing the point (edges count), or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);

    static bool InMask(int layer, int layerMask) { return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1); }
};

}  // namespace platform
