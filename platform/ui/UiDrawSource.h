#pragma once
#include "platform/core/AppHost.h"
#include "platform/render/DrawSource.h"

namespace platform {

class Canvas;

// Puts the UI in the frame: every canvas is one draw item (camera-space canvases sorted among
// the renderers, overlay canvases after the world by sorting order), and drawing one walks
// its graphics in hierarchy order, with masks as clip rectangles and shadow, outline and
// gradient effects, into the draw list. Images up to two screens off it ask for their rasters
// (and draw nothing), so that a list or map scrolling them in finds them ready.
class UiDrawSource : public AppSystem, public DrawSource {
public:
    explicit UiDrawSource(AppHost& app);
    ~UiDrawSource() override;

    void Collect(const Camera* camera, bool mainCamera, std::vector<DrawItem>& out) override;
    void Draw(const DrawItem& item, DrawFrame& frame) override;

private:
    void DrawCanvas(Canvas* canvas, DrawFrame& frame);
    AppHost& app_;
    DrawList ahead_;  // geometry of what is about to scroll in, built only for its rasters
};

}  // namespace platform
