#pragma once

namespace platform {

// Makes CircleCollider2D and BoxCollider2D usable in templates. Call once at start.
void RegisterPhysicsComponents();

}  // namespace platform
