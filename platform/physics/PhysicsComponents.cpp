/*
 * Registers the two concrete collider types, each under its own class name, so the component
 * registry can find them by string.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace platform
