#pragma once
#include <deque>

#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

// A ribbon behind a moving object: points are dropped as the object moves at least
// minVertexDistance, and fade out after `time` seconds.
class TrailRenderer : public Renderer {
public:
    float time = 5;
    float startWidth = 0.1f, endWidth = 0;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;
    Sprite* texture = nullptr;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void OnEnable() override;
    void LateUpdate() override;
    Rect bounds() const override;
    void Draw(DrawContext& ctx) const override;
    PLATFORM_FIELDS(TrailRenderer, Renderer)

private:
    struct Point {
        Vector2 position;
        double time;
    };
    std::deque<Point> points_;
};

}  // namespace platform
