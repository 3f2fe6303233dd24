/*
 * Registers four render component types with the component registry, each under a string equal to
 * its class name, so a changed string no longer matches lookups by the old one.
 */
#include "platform/render/RenderComponents.h"

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
}

}  // namespace platform
