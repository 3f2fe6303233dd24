/*
 * Finds by name whichever of the two widgets the template hasn't wired already, then writes the
 * icon and the number into them; a widget that is absent is skipped, so the other one still shows.
 */
#include "game/ingame/GoalItem.h"

#include <string>

#include "game/framework/PanelNodes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

void GoalItem::Awake() {
    if (!bubbleImage) bubbleImage = platform::Ref<platform::Image>(PanelNodes::ComponentAt<platform::Image>(transform(), "bubbleImage"));
    if (!amountText) amountText = platform::Ref<platform::Text>(PanelNodes::ComponentAt<platform::Text>(transform(), "amountText"));
}

void GoalItem::Initialize(platform::Sprite* icon, int amount) {
    if (bubbleImage && icon) bubbleImage->SetSprite(icon);
    if (amountText) amountText->SetText(std::to_string(amount));
}

}  // namespace Pellora
