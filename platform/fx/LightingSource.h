#pragma once
// Darkness over the world where the scene's 2D lights do not reach. With an enabled global
// light below full intensity, the main camera's picture is covered after its last sprite by a
// fine grid of black whose opacity at each point is what the lights leave unlit: 1 − (global
// intensity + the point lights' falloffs), clamped. The screen overlay (the HUD) stays lit.
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/render/DrawSource.h"

namespace platform {

class Light2D;

class LightingSource : public AppSystem, public DrawSource {
public:
    explicit LightingSource(AppHost& app);
    ~LightingSource() override;

    // How lit a world point is, 0 (dark) to 1; the lights given, or every enabled one.
    static float LightAt(Vector2 world, const std::vector<Light2D*>& lights);
    // The global intensity of the enabled lights, or a value ≥ 1 when there is no global light.
    static float Ambient(const std::vector<Light2D*>& lights);

    void Collect(const Camera* camera, bool mainCamera, std::vector<DrawItem>& out) override;
    void Draw(const DrawItem& item, DrawFrame& frame) override;

private:
    AppHost& app_;
};

}  // namespace platform
