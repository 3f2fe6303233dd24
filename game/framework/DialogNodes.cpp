/*
 * Looks up a dialog's shared nodes by name and wires its two buttons. Find has to run before
 * OnTaps, which uses the references it stored.
 */
#include "game/framework/DialogNodes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace Pellora {

bool DialogNodes::Find(platform::Transform* root, const char* action) {
    bg = platform::Ref<platform::Transform>(root ? root->Find("bg") : nullptr);
    if (!bg) return false;
    // Only "bg" is required. The other three may stay null, so users of title must check it.
    title = platform::Ref<platform::Transform>(bg->Find("title"));
    closeButton = platform::Ref<platform::Transform>(bg->Find("btn_close"));
    actionButton = platform::Ref<platform::Transform>(bg->Find(action));
    return true;
}

void DialogNodes::OnTaps(const platform::Object& owner, std::function<void()> onClose,
                         std::function<void()> onAction) const {
    // Pairs each node with its callback; the pointers refer to the by-value parameters, which can
    // therefore be moved from.
    for (auto [node, tap] : {std::pair{closeButton.get(), &onClose}, std::pair{actionButton.get(), &onAction}})
        if (auto* button = node ? node->gameObject()->GetComponent<platform::Button>() : nullptr)
            button->onClick.AddListener(std::move(*tap), owner.AliveToken());
}

}  // namespace Pellora
