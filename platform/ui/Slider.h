/*
 * Adds a ranged number to the pressed and disabled looks inherited from Selectable. Setters,
 * normalised access and pointer handlers all lead to the private Set, which is the one place that
 * raises onValueChanged, and only for a real change.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class RectTransform;

// A value between min and max shown by a fill rectangle and a handle; pressing or dragging
// on the slider sets the value from the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    // For showing a value that came from elsewhere, without the listeners reacting to it as if the
    // user had moved the handle.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // Passes through SetValue, so it notifies and obeys wholeNumbers: 0.33 on a range of 0 to 10
    // becomes 3.
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void Deserialize(const Properties& props) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_, handleRect_;
    // Kept from Deserialize until Awake, which looks the objects up.
    std::string fillPath_, handlePath_;
};

}  // namespace platform
