/*
 * Places a sprite in the world and draws it through SpriteMesh. size() picks the extent and
 * LocalRect sets it around the pivot; bounds and Draw both start from that rectangle, so the
 * reported area follows what is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"
#include "platform/resources/Properties.h"

namespace platform {

Vector2 SpriteRenderer::size() const {
    // In Simple mode with a sprite, size_ is kept but has no effect.
    if (drawMode_ == DrawMode::Sliced || !sprite_) return size_;
    return sprite_->worldSize();
}

Rect SpriteRenderer::LocalRect() const {
    Vector2 s = size();
    Vector2 pivot = sprite_ ? sprite_->pivot() : Vector2(0.5f, 0.5f);
    // A 2x1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
    Rect r = LocalRect();
    const Transform* t = transform();
    // All four corners are needed because rotation can make any of them the extreme: a unit square
    // turned 45 degrees has bounds about 1.41 wide.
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
    // The transform and scale change only in this copy, leaving the caller's context as it was for
    // whatever it draws next.
    DrawContext local = ctx;
    local.transform = Compose(ctx.transform, transform());
    local.rasterScale = std::max(local.transform.ScaleX(), local.transform.ScaleY());
    Rect r = LocalRect();
    // Borders convert at the sprite's own density: 20 pixels at 100 per unit are 0.2 units. The
    // flips apply to Simple mode only.
    if (drawMode_ == DrawMode::Sliced)
        SpriteMesh::Sliced(local, sprite_, r, color_, 1.0f / sprite_->pixelsPerUnit(), true, grey_);
    else
        SpriteMesh::Quad(local, sprite_, r, color_, flipX_, flipY_, grey_);
}

const FieldTable<SpriteRenderer>& SpriteRenderer::Fields() {
    static const NamedValue<DrawMode> kDrawModes[] = {{"Simple", DrawMode::Simple}, {"Sliced", DrawMode::Sliced}};
    static const FieldTable<SpriteRenderer> table{"SpriteRenderer", {
        // "" clears the sprite
        Field<&SpriteRenderer::sprite_>("sprite",
                                        [](SpriteRenderer& c, const Properties& p, std::string_view k, std::string_view) {
                                            // Read here directly because the shared sprite reader
                                            // leaves the pointer alone on an empty string.
                                            std::string s = p.GetString(k);
                                            c.sprite_ = s.empty() ? nullptr : Sprite::Load(s);
                                        }),
        Field<&SpriteRenderer::color_>("color"),
        Field<&SpriteRenderer::flipX_>("flipX"),
        Field<&SpriteRenderer::flipY_>("flipY"),
        Field<&SpriteRenderer::grey_>("grey"),
        Field<&SpriteRenderer::drawMode_>("drawMode",
                                          [](SpriteRenderer& c, const Properties& p, std::string_view k, std::string_view o) {
                                              ReadEnumField(p, k, c.drawMode_, o, kDrawModes);
                                          }),
        Field<&SpriteRenderer::size_>("size"),
    }};
    return table;
}

}  // namespace platform
