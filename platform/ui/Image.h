#pragma once
#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

// A sprite in a rectangle: stretched (Simple), nine-sliced (Sliced), repeated (Tiled) or
// partly shown (Filled: horizontal, vertical or radial around a corner, an edge or the
// centre). Without a sprite it is a solid rectangle of its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method, in the order templates number them (0, 1, ...).
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* s) { sprite_ = s; }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool c) { fillClockwise_ = c; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool c) { fillCenter_ = c; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p) { preserveAspect_ = p; }
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0.01f ? m : 0.01f; }

    // Sprite pixels at 100 pixels per unit are canvas units.
    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    void PopulateMesh(DrawContext& ctx) const override;
    PLATFORM_FIELDS(Image, Graphic)
    void Awake() override;

private:
    Vector2 NativeSize() const;
    Rect DrawRect() const;
    void Filled(DrawContext& ctx, Rect r) const;
    void Tiled(DrawContext& ctx, Rect r) const;

    Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    bool nativeSizeOnAwake_ = false;
    float ppuMultiplier_ = 1;
};

}  // namespace platform
