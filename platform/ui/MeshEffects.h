#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {

// Draws the graphic on the same object once more, offset and in one colour, behind it.
class Shadow : public Component {
public:
    Color effectColor = Color(0, 0, 0, 0.5f);
    Vector2 effectDistance{1, -1};  // canvas units
    bool useGraphicAlpha = true;

    void SetEffectColor(Color c) { effectColor = c; }
    void SetEffectDistance(Vector2 d) { effectDistance = d; }
    // Offsets of the copies (one for a shadow, four for an outline).
    virtual int CopyCount() const { return 1; }
    virtual Vector2 CopyOffset(int) const { return effectDistance; }

    PLATFORM_FIELDS(Shadow, Component)
};

// A shadow in four diagonal directions: an outline around text or a shape.
class Outline : public Shadow {
public:
    int CopyCount() const override { return 4; }
    Vector2 CopyOffset(int i) const override;
};

// A vertical (or horizontal) colour gradient multiplied over the graphic.
class Gradient : public Component {
public:
    Color topColor = Color::white();
    Color bottomColor = Color::white();
    bool horizontal = false;  // then top is the right end, bottom the left

    PLATFORM_FIELDS(Gradient, Component)
};

}  // namespace platform
