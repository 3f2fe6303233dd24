#pragma once
// The nodes the small offer and info dialogs share: "bg" and in it "title", "btn_close" and the
// dialog's action button.
#include <functional>

#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"

namespace Pellora {

struct DialogNodes {
    platform::Ref<platform::Transform> bg, title, closeButton, actionButton;

    // Finds "bg" under `root`, then its "title", "btn_close" and `action` ("btn_buy", "btn_ok");
    // false (and nothing found) without "bg".
    bool Find(platform::Transform* root, const char* action);
    // Taps on the close and the action button run `onClose` and `onAction` while `owner` lives;
    // a node without a button takes none.
    void OnTaps(const platform::Object& owner, std::function<void()> onClose, std::function<void()> onAction) const;
};

}  // namespace Pellora
