/*
 * Records where a moving object has been and draws those positions as a ribbon that narrows and
 * changes colour with age. LateUpdate maintains the point queue, oldest at the front and newest at
 * the back, and Draw turns it into a strip together with the current position. Expiry relies on
 * that order, as it looks only at the front.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Strip.h"
#include "platform/resources/Properties.h"

namespace platform {

// Dropping old points keeps the ribbon from stretching from where the object was last enabled to
// where it is now.
void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();
}

// Expiry runs before the emitting check, so a trail that stops emitting still shortens and
// vanishes.
void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting) return;
    Vector2 p = transform()->position();
    // The distance is measured from the last stored point, so slow movement adds up over frames
    // until it reaches the minimum.
    if (points_.empty() || (p - points_.back().position).magnitude() >= minVertexDistance) points_.push_back({p, now});
}

Rect TrailRenderer::bounds() const {
    // Starts from the live position, so the result is valid with no points, and the head is
    // covered even if no point was dropped there yet.
    Vector2 head = transform()->position();
    float x0 = head.x, x1 = head.x, y0 = head.y, y1 = head.y;
    for (auto& p : points_) {
        x0 = std::min(x0, p.position.x); x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y); y1 = std::max(y1, p.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void TrailRenderer::Draw(DrawContext& ctx) const {
    // The time test also guards the division by time below.
    if (points_.empty() || time <= 0) return;
    double now = Time::timeAsDouble();
    std::vector<StripPoint> strip;
    strip.reserve(points_.size() + 1);
    // Newest first: the head of the trail has the start width and colour.
    Vector2 head = transform()->position();
    // The object's present position leads the strip, closing the gap to the last dropped point.
    strip.push_back({head, startWidth * widthMultiplier, startColor});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        float age = static_cast<float>((now - it->time) / time);
        // With time 5, a point 2 seconds old gets t = 0.4; widths from 0.1 to 0 then give 0.06
        // before the multiplier. The clamp holds points past their time at the end values until
        // LateUpdate removes them.
        float t = Mathf::Clamp01(age);
        strip.push_back({it->position, Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier, Color::Lerp(startColor, endColor, t)});
    }
    // The scale is set on a copy, leaving the caller's context unchanged.
    DrawContext c = ctx;
    c.rasterScale = std::max(ctx.transform.ScaleX(), ctx.transform.ScaleY());
    DrawStrip(c, strip, false, texture);
}

// A clone starts without points, as enabling clears them anyway.
const FieldTable<TrailRenderer>& TrailRenderer::Fields() {
    // Built once on first use. The keys are what templates write, so renaming one breaks the
    // templates that use it.
    static const FieldTable<TrailRenderer> table{"TrailRenderer", {
        Field<&TrailRenderer::time>("time"),
        Field<&TrailRenderer::startWidth>("startWidth"),
        Field<&TrailRenderer::endWidth>("endWidth"),
        Field<&TrailRenderer::widthMultiplier>("widthMultiplier"),
        Field<&TrailRenderer::startColor>("startColor"),
        Field<&TrailRenderer::endColor>("endColor"),
        Field<&TrailRenderer::minVertexDistance>("minVertexDistance"),
        Field<&TrailRenderer::emitting>("emitting"),
        Field<&TrailRenderer::texture>("texture",
                                       [](TrailRenderer& c, const Properties& p, std::string_view k, std::string_view) {
                                           c.texture = Sprite::Load(p.GetString(k));
                                       }),
    }};
    return table;
}

}  // namespace platform
