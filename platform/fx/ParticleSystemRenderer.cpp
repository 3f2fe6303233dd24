/*
 * Turns the particles of the ParticleSystem on the same object into sprite quads and a bounding
 * box. Bounds and Draw both reach the system through the cached lookup in System and read its
 * particles without changing them. Both branch on the simulation space: local particles go through
 * this object's transform, world ones are used as they are.
 */
#include "platform/fx/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"

namespace platform {

namespace {
constexpr const char* DefaultParticleSprite = "Bubbles/Particle";
}

void ParticleSystemRenderer::OnEnable() {
    Renderer::OnEnable();
    if (const ParticleSystem* ps = System()) {
        // Sorting is copied here on enable, while Draw reads the sprite name afresh each time.
        SetSortingLayerName(ps->renderer().sortingLayerName);
        SetSortingOrder(ps->renderer().sortingOrder);
    }
}

const ParticleSystem* ParticleSystemRenderer::System() const {
    // Looked up on first need and again for as long as nothing is found, hence the mutable member
    // in a const method.
    if (!system_) system_ = Ref<ParticleSystem>(GetComponent<ParticleSystem>());
    return system_.get();
}

Rect ParticleSystemRenderer::bounds() const {
    const ParticleSystem* ps = System();
    Vector2 c = transform()->position();
    if (!ps || ps->particles().empty()) return {c.x, c.y, 0, 0};
    const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    // Sizes grow by the larger axis scale: at scale (3, 1) a local particle of size 2 gets a
    // half-extent of 3 both ways.
    const float scale = local ? std::max(std::fabs(transform()->lossyScale().x), std::fabs(transform()->lossyScale().y)) : 1;
    // The box starts as the object's own position, so it contains that point even when the
    // particles are far away.
    float x0 = c.x, x1 = c.x, y0 = c.y, y1 = c.y;
    for (const Particle& p : ps->particles()) {
        Vector3 w = local ? transform()->TransformPoint(p.position) : p.position;
        float h = p.size * scale * 0.5f;
        x0 = std::min(x0, w.x - h);
        x1 = std::max(x1, w.x + h);
        y0 = std::min(y0, w.y - h);
        y1 = std::max(y1, w.y + h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystemRenderer::Draw(DrawContext& ctx) const {
    const ParticleSystem* ps = System();
    if (!ps || ps->particles().empty()) return;
    const std::string& name = ps->renderer().sprite;
    const Sprite* sprite = Sprite::TryLoad(name.empty() ? DefaultParticleSprite : name);
    if (!sprite) return;
    const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    DrawContext base = ctx;
    if (local) base.transform = Compose(ctx.transform, transform());
    for (const Particle& p : ps->particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        DrawContext one = base;
        Affine2D m = one.transform;
        // Around the particle's own centre: translate, then rotate.
        float rad = p.rotation * 3.14159265f / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        Affine2D place{cs, sn, -sn, cs, p.position.x, p.position.y};
        // The combined matrix is rebuilt from where the origin and the two unit points land, with
        // place applied first and the object's transform after it.
        one.transform = Affine2D::FromPoints(m.Apply(place.Apply({0, 0})), m.Apply(place.Apply({1, 0})),
                                             m.Apply(place.Apply({0, 1})));
        one.rasterScale = std::max(one.transform.ScaleX(), one.transform.ScaleY());
        float h = p.size * 0.5f;
        SpriteMesh::Quad(one, sprite, {-h, -h, p.size, p.size}, p.color);
    }
}

}  // namespace platform
