#pragma once
// The tutorial's rectangular spotlight: a full-screen dark layer with a hole over a target
// rectangle. Touches inside the hole go through to what lies beneath; everywhere else the layer
// takes them. Without a target it is one dark sheet. The hole follows the target only on
// Refresh(), so a moving target is re-read by whoever moves it.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class HollowMask : public platform::Graphic {
public:
    HollowMask() = default;

    // Null clears the hole.
    void SetTarget(platform::RectTransform* target);
    platform::RectTransform* target() const { return target_.get(); }
    // Reads the target's rectangle again.
    void Refresh();
    // The hole in this layer's local plane; false without one.
    bool Hole(platform::Rect& out) const;

    void PopulateMesh(platform::DrawContext& ctx) const override;
    bool HitTest(platform::Vector2 localPoint) const override;

private:
    platform::Ref<platform::RectTransform> target_;
    platform::Rect hole_{};
    bool hasHole_ = false;
};

}  // namespace Pellora
