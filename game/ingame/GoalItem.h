#pragma once
// A goal of the level drawn small: the goal's icon ("bubbleImage") and its count ("amountText"),
// for the templates that list goals.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class GoalItem : public platform::Component {
public:
    GoalItem() = default;

    // The icon on bubbleImage (kept when null) and the amount as a plain integer.
    void Initialize(platform::Sprite* icon, int amount);

    platform::Ref<platform::Image> bubbleImage;  // "bubbleImage"
    platform::Ref<platform::Text> amountText;    // "amountText"

protected:
    void Awake() override;
};

}  // namespace Pellora
