#include "platform/ui/UiParticle.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"

namespace platform {

void UiParticle::PopulateMesh(DrawContext& out) const {
    // Particle pictures are drawn at the size they reach on screen: an effect authored in world
    // units and scaled up on the canvas would otherwise be rasterised at its tiny local size.
    DrawContext ctx = out;
    ctx.rasterScale = std::max(ctx.transform.ScaleX(), ctx.transform.ScaleY());
    for (const ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        const std::string& path = system->renderer().sprite;
        const Sprite* sprite = path.empty() ? nullptr : Sprite::Load(path);
        const bool local = system->main().simulationSpace == ParticleSystemSimulationSpace::Local;
        for (const Particle& p : system->particles()) {
            Vector3 world = local ? system->transform()->TransformPoint(p.position) : p.position;
            Vector3 at = transform()->InverseTransformPoint(world);
            const float half = p.size * 0.5f;
            Color c = p.color;
            c.a *= color_.a;
            if (sprite) SpriteMesh::Quad(ctx, sprite, Rect(at.x - half, at.y - half, p.size, p.size), c);
            else SpriteMesh::Solid(ctx, Rect(at.x - half, at.y - half, p.size, p.size), c);
        }
    }
}

}  // namespace platform
