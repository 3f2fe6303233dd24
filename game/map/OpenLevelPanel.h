#pragma once
// The small notice of the level map that tells how many stars open the next levels: a title,
// two lines (one with the star count the caller passes to SetStarNums) and a close button. The
// close button and the back key both shrink it away; only the button clicks.
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "game/framework/ArgumentPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class OpenLevelPanel : public platform::Component, public StaticInstance<OpenLevelPanel>, public ArgumentPanel {
public:
    OpenLevelPanel() = default;
    OpenLevelPanel(const OpenLevelPanel& o) : platform::Component(o) {}

    // The "Text" line of "bg" := text 20056 with the star count.
    void SetStarNums(int n);
    // Opened by id: the first argument is the star count.
    void TakeArguments(const std::vector<std::string>& args) override;
    void OnCloseClick();
    void Close();

    platform::Ref<platform::Transform> Bg;        // "bg"
    platform::Ref<platform::Transform> Title;     // "bg/title", label "Text"
    platform::Ref<platform::Transform> BtnClose;  // "bg/btn_close"

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int backEntry_ = -1;  // this dialog's own entry on the back-key stack
};

}  // namespace Pellora
