#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

// A polyline drawn with a width and colour that run from start to end.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& ps) { positions_ = ps; }
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    Sprite* texture = nullptr;  // stretched along the line; null draws solid colour

    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColors(Color start, Color end) { startColor = start; endColor = end; }

    Rect bounds() const override;
    void Draw(DrawContext& ctx) const override;
    PLATFORM_FIELDS(LineRenderer, Renderer)

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> positions_;
};

}  // namespace platform
