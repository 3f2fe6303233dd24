#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

class Camera;
class Renderer;
class DrawSource;

// One thing to draw in a frame, sorted among the others by sorting layer, order in layer,
// distance from the camera (farther first) and enable order.
struct DrawItem {
    int layer = 0, order = 0;
    float distance = 0;
    uint64_t serial = 0;
    Renderer* renderer = nullptr;  // a sprite, line or trail renderer, or:
    DrawSource* source = nullptr;  // what the source put here
    void* target = nullptr;
};

// What a source gets to fill the draw list with.
struct DrawFrame {
    DrawList& list;
    TextureProvider& textures;
    Affine2D view;       // world (or overlay) units -> output pixels
    Vector2 screenSize;  // output pixels
};

// Pictures besides the renderers (the UI's canvases). The render system asks every source for
// its items once per camera, sorts them with the renderers and has each draw its own.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Items seen through `camera`; with a null camera, the overlay drawn after the world, in
    // the order given.
    virtual void Collect(const Camera* camera, bool mainCamera, std::vector<DrawItem>& out) = 0;
    virtual void Draw(const DrawItem& item, DrawFrame& frame) = 0;
};

}  // namespace platform
