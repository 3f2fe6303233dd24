#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Text;

// Draws the AdPlaceholder on screen: a panel over everything (it takes every touch) with the
// ad's kind, its countdown and a close button. It removes itself once the placeholder closes.
// Built in code; child paths: "bg/title", "bg/info", "bg/countdown", "bg/btn_close/Text".
class AdPlaceholderView : public Component {
public:
    // Opens the view of AdPlaceholder::Showing() (null without one), replacing any older view.
    static AdPlaceholderView* Open();

    void Update() override;

private:
    void Refresh();

    Ref<Text> countdown_;  // "bg/countdown"
};

}  // namespace platform
