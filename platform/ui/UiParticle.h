#pragma once
// Draws the particle systems under it on its canvas, in its place among the canvas's graphics:
// a particle system alone only draws in the world, which a screen canvas never shows.
#include "platform/ui/Graphic.h"

namespace platform {

class UiParticle : public Graphic {
public:
    UiParticle() { raycastTarget_ = false; }
    UiParticle(const UiParticle&) = default;

    // Every live particle of the systems below, as its sprite at its size and colour.
    void PopulateMesh(DrawContext& ctx) const override;
    bool HitTest(Vector2) const override { return false; }
};

}  // namespace platform
