#pragma once
// Small lookups the framework's dialogs share: the label named "Text" under a widget, a widget's
// button, and the click sounds behind the player's sound switch.
#include <functional>
#include <string>

#include "platform/core/CoreFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class PanelWidgets {
public:
    // The "Text" child's label (logged when missing).
    static platform::Text* TextOf(platform::Transform* widget);
    // Sets the "Text" child's label to the text id's text, passed once through the formatter.
    static void SetTextId(platform::Transform* widget, int textId);
    // Runs `onTap` on each click of the widget's button (logged when it has none). The listener
    // goes with `owner`.
    static void OnTap(platform::Transform* widget, platform::Component* owner, std::function<void()> onTap);
    // Plays a sound effect when the player's sound switch is on.
    static void PlaySound(const std::string& clip);
};

}  // namespace Pellora
