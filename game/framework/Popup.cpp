/*
 * Raises the open event from Start; Close notifies listeners, then the parent screen, before
 * destroying the object.
 */
#include "game/framework/Popup.h"

#include "game/framework/BaseScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/fx/Animator.h"

namespace Pellora {

void Popup::Awake() { animator = platform::Ref<platform::Animator>(GetComponent<platform::Animator>()); }

void Popup::Start() { OnOpen.Invoke(); }

void Popup::Close() {
    OnClose.Invoke();
    if (ParentScreen) ParentScreen->ClosePopup();
    if (!animator) {
        platform::Destroy(gameObject());
        return;
    }
    animator->Play("Close");
    // The delay keeps the object alive for 0.5 seconds while the animation plays.
    platform::Destroy(gameObject(), CloseAnimationSeconds);
}

}  // namespace Pellora
