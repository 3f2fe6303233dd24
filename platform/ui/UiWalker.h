#pragma once
#include <functional>
#include <vector>

namespace platform {

class Canvas;
class Graphic;
class RectTransform;

// One graphic reached while walking a canvas in drawing order.
struct UiVisit {
    Graphic* graphic;
    float alpha;                              // product of canvas-group alphas
    bool blocksRaycasts;                      // no canvas group above switched raycasts off
    bool drawGraphic;                         // false for a hidden mask graphic
    const std::vector<RectTransform*>* masks;  // clipping rectangles above it, outermost first
    int depth;                                // drawing order within the canvas
};

// Walks the active objects under a canvas in hierarchy order. A nested canvas that overrides
// sorting is not entered; it is reported to `nested` instead.
void WalkCanvas(Canvas* canvas, const std::function<void(const UiVisit&)>& visit,
                const std::function<void(Canvas*)>& nested = {});

// Canvases drawn after the world, lowest sorting first; and those drawn through a camera.
std::vector<Canvas*> OverlayCanvases();
std::vector<Canvas*> CameraCanvases();

}  // namespace platform
