#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/resources/Fields.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. A graphic holds state; the render system asks it for its
// geometry (PopulateMesh) in its rectangle's local plane, and the event system asks whether a
// point hits it.
class Graphic : public Component, public ILayoutElement {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // The grey material: draws desaturated (locked buttons, unavailable items).
    bool grey() const { return grey_; }
    void SetGrey(bool on) { grey_ = on; }
    const std::string& material() const { return material_; }
    void SetMaterial(const std::string& name);  // "Grey"/"UIGrey" switch the grey look; "" clears

    // A multiplier apart from the colour (button transitions tint through it).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // nearest enabled canvas above (or on) this object

    virtual void SetNativeSize() {}
    // Geometry in local units; ctx.transform maps local to pixels.
    virtual void PopulateMesh(DrawContext& ctx) const = 0;
    // A finer hit test after the rectangle test passed (local point).
    virtual bool HitTest(Vector2 /*localPoint*/) const { return true; }

    PLATFORM_FIELDS(Graphic, Component)
    void Awake() override;

protected:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool grey_ = false;
    std::string material_;
};

}  // namespace platform
