#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"
#include "platform/resources/Properties.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 Image::NativeSize() const {
    if (!sprite_) return {0, 0};
    return sprite_->size() * (100.0f / sprite_->pixelsPerUnit());
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    Vector2 n = NativeSize();
    // Stretched axes keep their anchors; the size delta makes up the difference.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(n);
}

float Image::preferredWidth() const { return sprite_ ? NativeSize().x : 0; }
float Image::preferredHeight() const { return sprite_ ? NativeSize().y : 0; }

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect_ || !sprite_ || (type_ != Type::Simple && type_ != Type::Filled)) return r;
    Vector2 n = sprite_->size();
    if (n.x <= 0 || n.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = n.x / n.y, rectAspect = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot();
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(DrawContext& ctx) const {
    if (!rectTransform()) return;
    Rect r = DrawRect();
    if (r.width == 0 || r.height == 0) return;
    switch (type_) {
        case Type::Simple:
            SpriteMesh::Quad(ctx, sprite_, r, color_, false, false, grey_);
            break;
        case Type::Sliced: {
            float upp = sprite_ ? (100.0f / sprite_->pixelsPerUnit()) / ppuMultiplier_ : 1.0f;
            SpriteMesh::Sliced(ctx, sprite_, r, color_, upp, fillCenter_, grey_);
            break;
        }
        case Type::Tiled:
            Tiled(ctx, r);
            break;
        case Type::Filled:
            Filled(ctx, r);
            break;
    }
}

void Image::Tiled(DrawContext& ctx, Rect r) const {
    Vector2 tile = NativeSize() / ppuMultiplier_;
    if (!sprite_ || tile.x <= 0 || tile.y <= 0 || (r.width / tile.x) * (r.height / tile.y) > 4096) {
        SpriteMesh::Quad(ctx, sprite_, r, color_, false, false, grey_);
        return;
    }
    TextureId tex = ctx.textures.SpriteTexture(sprite_, SpriteMesh::RasterScale(ctx, sprite_, tile), grey_);
    for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += tile.y)
        for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tile.x) {
            float w = std::min(tile.x, r.xMax() - x), h = std::min(tile.y, r.yMax() - y);
            SpriteMesh::QuadUv(ctx, tex, Rect(x, y, w, h), Rect(0, 0, w / tile.x, h / tile.y), color_);
        }
}

void Image::Filled(DrawContext& ctx, Rect r) const {
    if (fillAmount_ <= 0) return;
    TextureId tex = sprite_ ? ctx.textures.SpriteTexture(sprite_, SpriteMesh::RasterScale(ctx, sprite_, r.size()), grey_) : 0;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r, uv(0, 0, 1, 1);
        bool far = fillOrigin_ == 1;  // Right / Top
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            uv.width = fillAmount_;
            if (far) {
                part.x = r.xMax() - part.width;
                uv.x = 1 - fillAmount_;
            }
        } else {
            part.height = r.height * fillAmount_;
            uv.height = fillAmount_;
            if (far) {
                part.y = r.yMax() - part.height;
                uv.y = 1 - fillAmount_;
            }
        }
        SpriteMesh::QuadUv(ctx, tex, part, uv, color_);
        return;
    }

    // Radial: a fan from the centre (or corner, or edge middle) clipped to the rectangle.
    Vector2 center;
    float start, sweepMax;
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    if (fillMethod_ == FillMethod::Radial360) {
        static const float origins[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
        center = r.center();
        start = origins[std::clamp(fillOrigin_, 0, 3)];
        sweepMax = 360;
    } else if (fillMethod_ == FillMethod::Radial180) {
        // Edge middles and the direction pointing into the rectangle: Bottom, Left, Top, Right.
        Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        static const float inward[4] = {90, 0, -90, 180};
        int o = std::clamp(fillOrigin_, 0, 3);
        center = mids[o];
        start = inward[o] + (fillClockwise_ ? 90.0f : -90.0f);
        sweepMax = 180;
    } else {
        Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        static const float inward[4] = {45, -45, -135, 135};  // BottomLeft, TopLeft, TopRight, BottomRight
        int o = std::clamp(fillOrigin_, 0, 3);
        center = corners[o];
        start = inward[o] + (fillClockwise_ ? 45.0f : -45.0f);
        sweepMax = 90;
    }
    float sweep = sweepMax * fillAmount_;
    auto boundary = [&](float deg) {
        float rad = deg * Mathf::Deg2Rad, dx = std::cos(rad), dy = std::sin(rad);
        float t = 1e30f;
        if (dx > 1e-5f) t = std::min(t, (r.xMax() - center.x) / dx);
        else if (dx < -1e-5f) t = std::min(t, (r.xMin() - center.x) / dx);
        if (dy > 1e-5f) t = std::min(t, (r.yMax() - center.y) / dy);
        else if (dy < -1e-5f) t = std::min(t, (r.yMin() - center.y) / dy);
        if (t > 1e29f) t = 0;
        return Vector2(center.x + dx * t, center.y + dy * t);
    };
    std::vector<float> rel{0};
    Vector2 cs[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (auto& c : cs) {
        Vector2 d = c - center;
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float x = std::fmod(dir * (a - start), 360.0f);
        if (x < 0) x += 360;
        if (x > 1e-3f && x < sweep - 1e-3f) rel.push_back(x);
    }
    rel.push_back(sweep);
    std::sort(rel.begin(), rel.end());
    if (ctx.list.ClippedAway()) return;
    int base = ctx.list.Begin(tex);
    Color32 c = SpriteMesh::Tint(ctx, color_);
    auto vertex = [&](Vector2 p) {
        Vector2 uv((p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height);
        ctx.list.AddVertex(ctx.transform.Apply(p), c, uv);
    };
    vertex(center);
    for (float x : rel) vertex(boundary(start + dir * x));
    for (size_t i = 0; i + 1 < rel.size(); ++i) ctx.list.AddTriangle(base, base + 1 + static_cast<int>(i), base + 2 + static_cast<int>(i));
}

void Image::Awake() {
    Graphic::Awake();
    if (nativeSizeOnAwake_) SetNativeSize();
}

const FieldTable<Image>& Image::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const NamedValue<Type> kTypes[] = {
        {"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}};
    static const NamedValue<FillMethod> kFillMethods[] = {{"Horizontal", FillMethod::Horizontal},
                                                          {"Vertical", FillMethod::Vertical},
                                                          {"Radial90", FillMethod::Radial90},
                                                          {"Radial180", FillMethod::Radial180},
                                                          {"Radial360", FillMethod::Radial360}};
    static const FieldTable<Image> table{"Image", {
        // "" clears the sprite
        Field<&Image::sprite_>("sprite",
                               [](Image& c, P p, K k, K) {
                                   std::string s = p.GetString(k);
                                   c.sprite_ = s.empty() ? nullptr : Sprite::Load(s);
                               }),
        Field<&Image::type_>("imageType", [](Image& c, P p, K k, K o) { ReadEnumField(p, k, c.type_, o, kTypes); }),
        Field<&Image::fillMethod_>("fillMethod",
                                   [](Image& c, P p, K k, K o) { ReadEnumField(p, k, c.fillMethod_, o, kFillMethods); }),
        Field<&Image::fillOrigin_>("fillOrigin"),
        Field<&Image::fillAmount_>("fillAmount", [](Image& c, P p, K k, K) { c.SetFillAmount(p.GetFloat(k, c.fillAmount_)); }),
        Field<&Image::fillClockwise_>("fillClockwise"),
        Field<&Image::fillCenter_>("fillCenter"),
        Field<&Image::preserveAspect_>("preserveAspect"),
        Field<&Image::ppuMultiplier_>(
            "pixelsPerUnitMultiplier", [](Image& c, P p, K k, K) { c.SetPixelsPerUnitMultiplier(p.GetFloat(k, c.ppuMultiplier_)); }),
        Field<&Image::nativeSizeOnAwake_>("nativeSize"),
    }};
    return table;
}

}  // namespace platform
