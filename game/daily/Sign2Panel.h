#pragma once
// The monthly sign-in (panel ids 11 and 56). This stand-in holds what the reward rules read: its
// Instance while open and the icons of its template; opening it marks the sign-in as seen today.
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/resources/Fields.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class Sign2Panel : public BaseUI<Sign2Panel> {
public:
    Sign2Panel() = default;

    std::vector<platform::Sprite*> Golds;      // "Golds"; element 3 is the gold icon
    std::vector<platform::Sprite*> RewadPngs;  // "RewadPngs"; element 0 is the first reward picture

    PLATFORM_FIELDS(Sign2Panel, BaseUI<Sign2Panel>)

protected:
    void Awake() override;
};

}  // namespace Pellora
