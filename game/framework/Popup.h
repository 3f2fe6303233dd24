#pragma once
// The component on the root of a popup template that a BaseScreen opens.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

namespace Pellora {

class BaseScreen;

class Popup : public platform::Component {
public:
    static constexpr float CloseAnimationSeconds = 0.5f;

    Popup() = default;
    // Listeners and the opener are not copied.
    Popup(const Popup& o) : platform::Component(o) {}

    platform::Ref<BaseScreen> ParentScreen;
    platform::Event<> OnOpen;   // raised at the popup's first frame
    platform::Event<> OnClose;  // raised when Close starts

    // Closes the popup and its backdrop: at once, or after the "Close" animation when the popup
    // has an animator.
    void Close();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::Animator> animator;
};

}  // namespace Pellora
