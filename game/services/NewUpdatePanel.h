#pragma once
// The prompt to install a newer version from the app store. Every tap on "btn_update" opens the
// store page of the package id and counts in UpdateVersionClickCount; the close button counts
// nothing.
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class NewUpdatePanel : public BaseUI<NewUpdatePanel> {
public:
    NewUpdatePanel() = default;

    using BaseUI<NewUpdatePanel>::OnClose;
    void OnClose() override;

protected:
    void Start() override;

private:
    void OnCloseTap();
    void OnUpdateTap();

    platform::Ref<platform::Transform> background;  // "bg"
    platform::Ref<platform::Transform> title;       // "bg/title", text "Text"
    platform::Ref<platform::Transform> btnClose;    // "bg/btn_close"
    platform::Ref<platform::Transform> btnUpdate;   // "bg/btn_update", text "Text"
    bool closeReported_ = false;
};

}  // namespace Pellora
