#pragma once
#include "platform/render/Renderer.h"

namespace platform {

class ParticleSystem;
class Sprite;

// Draws the particles of the ParticleSystem on the same object: one quad per particle with the
// system's renderer sprite (a soft dot when it names none), its size, colour and rotation, in
// the system's sorting layer and order.
class ParticleSystemRenderer : public Renderer {
public:
    Rect bounds() const override;
    void Draw(DrawContext& ctx) const override;
    void OnEnable() override;

private:
    const ParticleSystem* System() const;
    mutable Ref<ParticleSystem> system_;
};

}  // namespace platform
