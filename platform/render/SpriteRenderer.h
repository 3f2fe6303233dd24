#pragma once
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

// A sprite in the world: its native size over its pixels-per-unit, around its pivot, scaled
// by the transform. Sliced mode stretches a nine-slice sprite to `size` (world units).
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced };

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* s) { sprite_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    DrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode m) { drawMode_ = m; }
    Vector2 size() const;  // world units (the native size in Simple mode)
    void SetSize(Vector2 s) { size_ = s; }
    bool grey() const { return grey_; }
    void SetGrey(bool g) { grey_ = g; }

    Rect bounds() const override;
    void Draw(DrawContext& ctx) const override;
    PLATFORM_FIELDS(SpriteRenderer, Renderer)

private:
    Rect LocalRect() const;
    Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false, grey_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    Vector2 size_{1, 1};
};

}  // namespace platform
