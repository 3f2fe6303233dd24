#include "game/ingame/IngameComponents.h"

#include "game/ingame/CircleGuidance.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterIngameComponents() {
    platform::ComponentRegistry::Register<CircleGuidance>("CircleGuidance");
    platform::ComponentRegistry::Register<GameScreen>("GameScreen");
    platform::ComponentRegistry::Register<GameUIManager>("GameUIManager");
    platform::ComponentRegistry::Register<ResultPanel>("ResultPanel");
    platform::ComponentRegistry::Register<StartEndTipPanel>("StartEndTipPanel");
}

}  // namespace Pellora
