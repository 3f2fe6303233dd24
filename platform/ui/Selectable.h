#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {

class Graphic;

// Base of interactive controls: interactable flag (also off under a non-interactable canvas
// group), and a visual transition of the target graphic for normal, pressed and disabled:
// a colour tint, or a scale-down while pressed.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
        Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
        Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    ColorBlock colors;
    float pressedScale = 0.92f;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(const Properties& props) override;

protected:
    void ApplyState(bool instant);

private:
    Color TargetTint() const;
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    std::string targetGraphicPath_;
    bool pointerDown_ = false, pointerInside_ = false;
    bool scaled_ = false;
    Vector3 restScale_{1, 1, 1};
    Color fadeFrom_ = Color::white();
    float fadeTime_ = 1, fadeLength_ = 0;
    Color lastTarget_ = Color::white();
};

}  // namespace platform
