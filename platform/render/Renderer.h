#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/resources/Fields.h"

namespace platform {

class Transform;

// Base of everything drawn in the world through a camera (sprites, lines, trails, particles).
// A renderer only describes its geometry; the render system sorts renderers by sorting layer,
// then order in layer, then distance (farther first), and draws them. Subclasses that override
// OnEnable/OnDisable must call these bases (they keep the list of drawn renderers).
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;  // clones take the field table
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& name);
    int sortingLayerValue() const { return sortingLayerValue_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World-space bounds (x/y); used for culling.
    virtual Rect bounds() const = 0;
    // `ctx.transform` maps world to pixels.
    virtual void Draw(DrawContext& ctx) const = 0;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& All();
    uint64_t enableSerial() const { return serial_; }

    PLATFORM_FIELDS(Renderer, Component)
    void OnEnable() override;
    void OnDisable() override;

    // Local -> pixel mapping of a transform under a world -> pixel mapping.
    static Affine2D Compose(const Affine2D& worldToPixel, const Transform* t);

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    uint64_t serial_ = 0;
    bool registered_ = false;
};

}  // namespace platform
