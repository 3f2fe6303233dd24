#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace platform {

// An orthographic camera looking down -z at the x/y plane. Screen points are pixels with the
// origin at the bottom left; viewport points run 0..1. The z of a screen point is the
// distance from the camera along its view.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    Camera() = default;
    ~Camera() override;

    // The enabled camera tagged "MainCamera", else one named "Main Camera", else the first
    // enabled camera; null when there is none.
    static Camera* main();
    // Enabled cameras, lowest depth first.
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s);
    bool orthographic() const { return true; }
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags f) { clearFlags_ = f; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World units covered by the view (width, height).
    Vector2 viewSize() const;
    float pixelsPerUnit() const;

    PLATFORM_FIELDS(Camera, Component)
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    Color backgroundColor_ = Color(0.19f, 0.3f, 0.47f, 1);
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    float depth_ = 0;
    int cullingMask_ = -1;
};

}  // namespace platform
