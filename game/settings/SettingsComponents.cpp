#include "game/settings/SettingsComponents.h"

#include "game/framework/BaseUIPanel.h"
#include "game/services/ServiceScreenLinks.h"
#include "game/settings/DebugPanel.h"
#include "game/settings/SetPanel.h"
#include "game/settings/SurePanel.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {

void RegisterSettingsComponents() {
    platform::ComponentRegistry::Register<SurePanel>("SurePanel");
    platform::ComponentRegistry::Register<SetPanel>("SetPanel");
    platform::ComponentRegistry::Register<DebugPanel>("DebugPanel");
    // Opened by id, the sure panel asks the question named by its first argument ("quit game").
    BaseUIPanel::SetPanelInit(PanelId::SurePanel, [](platform::GameObject* root, const std::vector<std::string>& args) {
        if (auto* sure = root->GetComponent<SurePanel>()) sure->Init(args.empty() ? std::string() : args[0]);
    });
    ServiceScreenLinks::Get().DebugText = [](const std::string& text) {
        if (DebugPanel* debug = DebugPanel::Instance()) debug->DebugTextShow(text);
    };
    ServiceScreenLinks::Get().IsDebugPanelOpen = [] { return DebugPanel::Instance() != nullptr; };
    ServiceScreenLinks::Get().DebugScoreShow = [](int shots, float passTime, int maxCombo, int misses, int falls) {
        if (DebugPanel* debug = DebugPanel::Instance()) debug->SetScoreShowText(shots, passTime, maxCombo, misses, falls);
    };
}

}  // namespace Pellora
