#pragma once
// Forward declarations of the render classes, for headers that name them only by pointer or reference
// and so need not pull in their definitions.

namespace platform {

class Camera;
class Sprite;
class SpriteRenderer;

}  // namespace platform
