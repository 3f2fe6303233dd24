#pragma once

namespace platform {

// Makes Camera, SpriteRenderer, LineRenderer and TrailRenderer usable in templates.
void RegisterRenderComponents();

}  // namespace platform
