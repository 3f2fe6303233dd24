#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/resources/Fields.h"

namespace platform {

class RectTransform;

// The root of a UI tree. A root canvas fits the screen: it is `referenceHeight` units tall
// (2732 by default) and as wide as the screen's aspect makes it (2732 x width / height,
// rounded), placed so that in screen-space overlay its world units are screen pixels. In
// screen-space camera mode it fills the camera's view instead, and in world space it stays
// where its transform puts it. A nested canvas with overrideSorting draws in its own order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas() = default;
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c) { worldCamera_ = Ref<Camera>(c); }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& n) { sortingLayerName_ = n; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool o) { overrideSorting_ = o; }
    float referenceHeight() const { return referenceHeight_; }
    void SetReferenceHeight(float h);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Output pixels per canvas unit (screen height / reference height for a root canvas).
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    // The camera that draws this canvas (null for overlay).
    Camera* renderCamera() const;

    // Canvas size in units for a screen: (round(h * w / sh), h).
    static Vector2 SizeForScreen(int screenWidth, int screenHeight, float referenceHeight = 2732);
    // Enabled canvases in enable order.
    static const std::vector<Canvas*>& All();
    // Runs the layout phase now: re-fits every root canvas to the screen and brings layouts
    // up to date.
    static void ForceUpdateCanvases();

    // Fits a root canvas to the screen or its camera (called every frame).
    void UpdatePlacement();

    PLATFORM_FIELDS(Canvas, Component)
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    std::string worldCameraName_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
    float referenceHeight_ = 2732;
};

// Marks a canvas as receiving pointer events; disabling it stops raycasts into the canvas.
// Canvases without one still receive events (templates need not list it).
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
};

// Template compatibility: the scaling rule is built into Canvas; this only forwards the
// reference height ("referenceResolution": [w, h]).
class CanvasScaler : public Component {
public:
    PLATFORM_FIELDS(CanvasScaler, Component)
};

// Template compatibility for scene objects that carry an event-system component: the event
// system is a per-App service that always runs, so these components do nothing.
class EventSystemMarker : public Component {};

}  // namespace platform
