/*
 * Adds one draw item on top of the main camera's sprites when the global light is below 1, and
 * draws it as a grid of black quads. Collect decides whether the item is needed; Draw maps each
 * grid corner back to the world, asks LightAt how lit it is and turns the rest into opacity. The
 * object is registered with the RenderSystem for as long as it lives.
 */
#include "platform/fx/LightingSource.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/AppHost.h"
#include "platform/core/GameObject.h"
#include "platform/fx/Light2D.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {
constexpr int kColumns = 36;  // cells of the darkness grid across the screen
constexpr int kRows = 64;
}  // namespace

LightingSource::LightingSource(AppHost& app) : app_(app) { app.System<RenderSystem>().AddSource(this); }

LightingSource::~LightingSource() {
    if (auto* r = app_.FindSystem<RenderSystem>()) r->RemoveSource(this);
}

// Global lights add up, with negative ones counted as 0: 0.3 and 0.4 give 0.7. With none, the
// result 2 is high enough that Collect adds nothing and LightAt clamps to fully lit.
float LightingSource::Ambient(const std::vector<Light2D*>& lights) {
    bool any = false;
    float ambient = 0;
    for (const Light2D* l : lights)
        if (l->lightType == Light2DType::Global) {
            any = true;
            ambient += std::max(0.0f, l->intensity);
        }
    return any ? ambient : 2;
}

// With ambient 0.2 and one point light of intensity 1, inner radius 0, outer radius 2 and falloff
// 0.5, a point at distance 1 has t = 0.5 and exponent 2, so f = 0.25 and the result is 0.45.
float LightingSource::LightAt(Vector2 world, const std::vector<Light2D*>& lights) {
    float lit = Ambient(lights);
    for (const Light2D* l : lights) {
        if (l->lightType != Light2DType::Point || l->intensity <= 0) continue;
        const float outer = l->radius();
        if (outer <= 0) continue;
        Vector3 c = l->transform()->position();
        float d = std::sqrt((world.x - c.x) * (world.x - c.x) + (world.y - c.y) * (world.y - c.y));
        if (d >= outer) continue;
        // An inner radius beyond the outer one is cut to it, which lights the whole disc evenly.
        // The 1e-4 below keeps the division finite when the two nearly meet.
        const float inner = std::clamp(l->pointLightInnerRadius, 0.0f, outer);
        float t = d <= inner ? 0 : (d - inner) / std::max(1e-4f, outer - inner);
        // A soft edge: the falloff setting bends the curve from linear (0) to a quick fade (1).
        float f = std::pow(1 - t, 1 + 2 * std::clamp(l->falloffIntensity, 0.0f, 1.0f));
        lit += l->intensity * f;
    }
    return std::clamp(lit, 0.0f, 1.0f);
}

void LightingSource::Collect(const Camera* camera, bool mainCamera, std::vector<DrawItem>& out) {
    if (!camera || !mainCamera || Ambient(Light2D::Enabled()) >= 1) return;
    DrawItem item;
    item.layer = INT_MAX;  // over every sprite of the camera
    item.order = INT_MAX;
    item.source = this;
    out.push_back(item);
}

void LightingSource::Draw(const DrawItem&, DrawFrame& frame) {
    const std::vector<Light2D*>& lights = Light2D::Enabled();
    Affine2D toWorld;
    if (!frame.view.Inverse(toWorld)) return;
    const float cw = frame.screenSize.x / kColumns, ch = frame.screenSize.y / kRows;
    // Shade is stored per corner, 37 x 65 values for 36 x 64 cells, so neighbouring cells share
    // their edge values and no seams show.
    std::vector<Color32> shade((kColumns + 1) * (kRows + 1));
    for (int y = 0; y <= kRows; ++y)
        for (int x = 0; x <= kColumns; ++x) {
            Vector2 w = toWorld.Apply({x * cw, y * ch});
            float dark = 1 - LightAt(w, lights);
            // A lit value of 0.45 leaves 0.55 dark, which becomes alpha 140.
            shade[y * (kColumns + 1) + x] = Color32{0, 0, 0, static_cast<uint8_t>(std::lround(dark * 255))};
        }
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            // The corners go round the cell in the same order as p and uv; the three arrays have
            // to stay in step.
            const Color32 c[4] = {shade[y * (kColumns + 1) + x], shade[y * (kColumns + 1) + x + 1],
                                  shade[(y + 1) * (kColumns + 1) + x + 1], shade[(y + 1) * (kColumns + 1) + x]};
            if (c[0].a == 0 && c[1].a == 0 && c[2].a == 0 && c[3].a == 0) continue;
            const Vector2 p[4] = {{x * cw, y * ch}, {(x + 1) * cw, y * ch}, {(x + 1) * cw, (y + 1) * ch}, {x * cw, (y + 1) * ch}};
            frame.list.AddQuad(0, p, uv, c);
        }
}

}  // namespace platform
