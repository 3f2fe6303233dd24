#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/Event.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawSource.h"
#include "platform/render/PixelBuffer.h"

namespace platform {

class RenderBackend;
class Scene;
class Sprite;

// Draws a frame: through each camera, the renderers and the items of the draw sources (the
// UI's camera-space canvases) sorted by sorting layer, order in layer, then distance; then the
// sources' overlay items. It fills one draw list and hands it to the backend; it knows nothing
// of what a source draws. The null renderer draws nothing, but BuildDrawList still shows what a
// frame would hold. A headless run with a screenshot path renders the final state once at exit.
class RenderSystem : public AppSystem {
public:
    enum class Mode { Null, Window, Offscreen };

    explicit RenderSystem(AppHost& app);
    ~RenderSystem() override;
    static RenderSystem* current();

    Mode mode() const { return mode_; }
    // Renders offscreen from now on (every frame, or only when asked).
    bool UseOffscreen(bool everyFrame);

    // Post-processing switch: accepted and reported; it adds nothing to the picture.
    bool postProcessing() const { return postProcessing_; }
    void SetPostProcessing(bool on) { postProcessing_ = on; }
    // Fires after every frame's rendering (even with the null renderer).
    Event<>& endOfRender() { return endOfRender_; }

    // Renders the current state now and writes it as PNG (creates an offscreen target when
    // there is none). False with a diagnostic when it cannot.
    bool Screenshot(const std::string& path);
    bool Capture(PixelBuffer& out);
    // Draws the current state through another backend of the screen's size and reads it back
    // (tests comparing how two backends draw one frame).
    bool CaptureWith(RenderBackend& backend, PixelBuffer& out);
    // Draws in a window of the screen's size from now on (every frame, or only when asked);
    // false with a diagnostic when none opens. For benchmarks of the window's path.
    bool UseWindow(bool everyFrame);
    // Draws one frame now (benchmarks).
    void RenderNow();
    // The current frame's draw list, also with the null renderer (textures then read as 0).
    void BuildDrawList(DrawList& out);

    void AddSource(DrawSource* source);
    void RemoveSource(DrawSource* source);
    // Draws `count` copies of a sprite quad of `sizePx` pixels at a pixel position straight
    // through the backend, outside the frame's draw list (the device benchmark). The null
    // renderer still builds the geometry, so the work is measurable headless too.
    void DrawMeshNow(const Sprite* sprite, Vector2 pixelPos, float sizePx, int count);

    struct Stats {
        int batches = 0, vertices = 0, triangles = 0, textures = 0;
        size_t textureBytes = 0;
        int svgRasters = 0;  // since the backend was made
        double redrawn = 1;  // share of the frame's pixels drawn again
    };
    const Stats& stats() const { return stats_; }

private:
    void Frame();
    bool OpenWindow(int width, int height);
    void Draw(bool present);
    void BuildFrame(DrawList& list, TextureProvider& textures, Vector2 screen, Color& clear);
    bool EnsureBackend();

    AppHost& app_;
    Mode mode_ = Mode::Null;
    bool everyFrame_ = false;
    bool postProcessing_ = false;
    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    std::vector<DrawSource*> sources_;
    std::vector<DrawItem> items_;
    DrawList immediate_;
    Event<> endOfRender_;
    Event<Scene*>::Id sceneWatch_{};
    Stats stats_;
};

}  // namespace platform
