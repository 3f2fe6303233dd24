#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class RectTransform;

// Scrolls a content rectangle inside a viewport by dragging. After release the content keeps
// its velocity, which decays by decelerationRate per second (inertia); past the bounds it
// springs back (Elastic, taking about `elasticity` seconds), stops hard (Clamped) or goes on
// (Unrestricted). Normalised position 0 is the left/bottom end, 1 the right/top end.
class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = Ref<RectTransform>(c); }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = Ref<RectTransform>(v); }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    // Content and view bounds in the viewport's local space (after the last update).
    Rect contentBounds() const { return contentBounds_; }
    Rect viewBounds() const { return viewBounds_; }

    UIEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Deserialize(const Properties& props) override;

    void UpdateBounds() const;

private:
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(float v, int axis);
    void UpdatePrevData();

    Ref<RectTransform> content_, viewport_;
    std::string contentPath_, viewportPath_;
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{}, contentStart_{};
    mutable Rect viewBounds_, contentBounds_;
    Rect prevView_, prevContent_;
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace platform
