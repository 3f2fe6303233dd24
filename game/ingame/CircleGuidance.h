#pragma once
// The tutorial spotlight: a full-screen dark layer with a round hole over a target control. The
// hole starts 50 units wider than the target and shrinks onto half the target's diagonal, so a
// rectangular target always lies inside it. The layer takes every click, except that with
// pass-through a click inside the target's rectangle reaches the control beneath.
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class CircleGuidance : public platform::Graphic {
public:
    CircleGuidance() = default;

    static CircleGuidance* instance() { return s_instance.get(); }

    void Init(platform::Image* target, bool passThrough);

    // The hole in the canvas's local units ("_Center", "_Slider"); radius 0 without a target.
    platform::Vector2 center() const { return center_; }
    float slider() const { return slider_; }
    float targetRadius() const { return targetRadius_; }

    void PopulateMesh(platform::DrawContext& ctx) const override;
    bool HitTest(platform::Vector2 localPoint) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The target's rectangle in this layer's local plane.
    bool TargetRect(platform::Rect& out) const;

    static inline platform::Ref<CircleGuidance> s_instance;
    platform::Ref<platform::Canvas> MyCanvas;
    platform::Ref<platform::Image> MyTarget;
    platform::Vector2 center_{};
    float targetRadius_ = 0;
    float slider_ = 0;
    float smoothTime_ = 0.3f;
    bool passThrough_ = false;
    float velocity_ = 0;
};

}  // namespace Pellora
