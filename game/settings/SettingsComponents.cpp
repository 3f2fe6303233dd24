/*
 * Ties the settings and dialog panels to the rest of the game in two ways: by name, through the
 * component registry, and by port objects that pass calls on to the open panel. Each port call
 * looks its panel up anew through Instance(), keeps no pointer between calls and does nothing, or
 * answers false, when there is none.
 */
#include "game/settings/SettingsComponents.h"

#include "game/events/ConfirmDialogPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/services/DebugPanelPort.h"
#include "game/settings/DebugPanel.h"
#include "game/settings/HeadPanel.h"
#include "game/settings/LoginPanel.h"
#include "game/settings/PrivacyPanel.h"
#include "game/settings/SetPanel.h"
#include "game/settings/SetPanel_Language.h"
#include "game/settings/SetPanel_level.h"
#include "game/settings/SurePanel.h"
#include "game/settings/VotePanel.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
// The debug panel's text and totals, while it is open.
class OpenDebugPanel final : public DebugPanelPort {
    void DebugText(const std::string& text) override {
        if (DebugPanel* debug = DebugPanel::Instance()) debug->DebugTextShow(text);
    }
    bool IsDebugPanelOpen() override { return DebugPanel::Instance() != nullptr; }
    void DebugScoreShow(int shots, float passTime, int maxCombo, int misses, int falls) override {
        if (DebugPanel* debug = DebugPanel::Instance()) debug->SetScoreShowText(shots, passTime, maxCombo, misses, falls);
    }
};

// The lives counter of the open confirm dialog.
class OpenConfirmDialog final : public ConfirmDialogPort {
    // `n` is a change, not a total: SurePanel adds it to the count it shows, so -1 takes one life
    // off the display.
    void UpdateUI(int n) override {
        if (SurePanel* dialog = SurePanel::Instance()) dialog->UpdateUI(n);
    }
};
}  // namespace

void RegisterSettingsComponents() {
    // Templates find a component by this text, so a renamed class needs the old text kept or the
    // templates changed with it.
    platform::ComponentRegistry::Register<SurePanel>("SurePanel");
    platform::ComponentRegistry::Register<SetPanel>("SetPanel");
    platform::ComponentRegistry::Register<SetPanel_level>("SetPanel_level");
    platform::ComponentRegistry::Register<SetPanel_Language>("SetPanel_Language");
    platform::ComponentRegistry::Register<PrivacyPanel>("PrivacyPanel");
    platform::ComponentRegistry::Register<DebugPanel>("DebugPanel");
    platform::ComponentRegistry::Register<HeadPanel>("HeadPanel");
    platform::ComponentRegistry::Register<VotePanel>("VotePanel");
    platform::ComponentRegistry::Register<LoginPanel>("LoginPanel");
    platform::ComponentRegistry::Register<RankPanel>("RankPanel");
    // Static, because the slot's users call the object long after this function has returned; a
    // plain local would be gone by then.
    static OpenDebugPanel debugPanel;
    DebugPanelPortSlot().Install(debugPanel);
    static OpenConfirmDialog confirmDialog;
    ConfirmDialogPortSlot().Install(confirmDialog);
}

}  // namespace Pellora
