#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"
#include "platform/resources/Properties.h"

namespace platform {

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == DrawMode::Sliced || !sprite_) return size_;
    return sprite_->worldSize();
}

Rect SpriteRenderer::LocalRect() const {
    Vector2 s = size();
    Vector2 pivot = sprite_ ? sprite_->pivot() : Vector2(0.5f, 0.5f);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
    Rect r = LocalRect();
    const Transform* t = transform();
    Vector3 c[4] = {t->TransformPoint({r.xMin(), r.yMin()}), t->TransformPoint({r.xMax(), r.yMin()}),
                    t->TransformPoint({r.xMax(), r.yMax()}), t->TransformPoint({r.xMin(), r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!sprite_ || color_.a <= 0) return;
    DrawContext local = ctx;
    local.transform = Compose(ctx.transform, transform());
    local.rasterScale = std::max(local.transform.ScaleX(), local.transform.ScaleY());
    Rect r = LocalRect();
    if (drawMode_ == DrawMode::Sliced)
        SpriteMesh::Sliced(local, sprite_, r, color_, 1.0f / sprite_->pixelsPerUnit(), true, grey_);
    else
        SpriteMesh::Quad(local, sprite_, r, color_, flipX_, flipY_, grey_);
}

void SpriteRenderer::Deserialize(const Properties& p) {
    Renderer::Deserialize(p);
    if (p.Has("sprite")) {
        std::string s = p.GetString("sprite");
        sprite_ = s.empty() ? nullptr : Sprite::Load(s);
    }
    color_ = p.GetColor("color", color_);
    flipX_ = p.GetBool("flipX", flipX_);
    flipY_ = p.GetBool("flipY", flipY_);
    grey_ = p.GetBool("grey", grey_);
    std::string mode = p.GetString("drawMode");
    if (mode == "Sliced") drawMode_ = DrawMode::Sliced;
    else if (mode == "Simple") drawMode_ = DrawMode::Simple;
    else if (!mode.empty()) Log::Warning("SpriteRenderer: unknown drawMode '" + mode + "'");
    size_ = p.GetVector2("size", size_);
}

}  // namespace platform
