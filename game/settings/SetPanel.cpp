/*
 * Builds the pause panel in Awake: it finds the switches, shows the stored values on them, and
 * only then attaches the handlers that pass changes on to SettingSwitches. Leaving and replaying
 * go through CloseThenAsk, which closes this panel first and opens the confirm dialog from the
 * close callback. The developer button follows the same pattern but passes the level directly.
 */
#include "game/settings/SetPanel.h"

#include "game/board/BubbleSettingColor.h"
#include "game/data/DebugAbilities.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/settings/SettingSwitches.h"
#include "game/settings/SurePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace Pellora {

using PanelNodes::Child;

void SetPanel::Awake() {
    BaseUI<SetPanel>::Awake();
    bgRoot = Child(transform(), "bg");
    platform::Transform* b = bgRoot.get();
    btnContinue = Child(b, "btn_continue");
    bool admin = AdminModeAllowed();
    if (admin && btnContinue && btnContinue->childCount() > 0)
        if (auto* image = btnContinue->GetChild(0)->gameObject()->GetComponent<platform::Image>())
            image->SetColor(BubbleSettingColor::Purpel);
    btnMusic = SettingSwitches::Find(b, "btn_music");
    btnSound = SettingSwitches::Find(b, "btn_sound");
    btnTip = SettingSwitches::Find(b, "btn_tip");
    btnShock = SettingSwitches::Find(b, "btn_shock");
    btnColor = SettingSwitches::Find(b, "btn_color");

    // Shown before any handler listens, so opening stores and plays nothing.
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (btnMusic) btnMusic->SetIsOnWithoutNotify(data->IsMusic());
    if (btnSound) btnSound->SetIsOnWithoutNotify(data->IsSound());
    if (btnTip) btnTip->SetIsOnWithoutNotify(data->IsShowDots());
    if (btnShock) btnShock->SetIsOnWithoutNotify(data->IsShock());
    if (btnColor) btnColor->SetIsOnWithoutNotify(data->IsColorBlindMode());
    // btn_tip is left out on purpose of this loop's work: its handler, Dots, takes only the value
    // and no toggle, whereas the other four handlers are given their toggle as well.
    for (platform::Toggle* t : {btnMusic.get(), btnSound.get(), btnShock.get(), btnColor.get()}) SettingSwitches::ShowImages(t);
    PanelNodes::SetActive(btnContinue.get(), admin);

    if (btnTip) btnTip->onValueChanged.AddListener([](bool v) { SettingSwitches::Dots(v); }, AliveToken());
    PanelWidgets::OnTap(Child(b, "btn_back"), this, [this] {
        CloseThenAsk(SureMode::quit);
    });
    PanelWidgets::OnTap(Child(b, "btn_replay"), this, [this] {
        CloseThenAsk(SureMode::replay);
    });
    // The win waits until the panel has closed, and the close callback uses nothing of the panel.
    // Admin mode is tested again there, so the hidden button is not the only thing that guards the
    // win.
    PanelWidgets::OnTap(btnContinue.get(), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_levelclick");
        OnClose([](bool gone) {
            if (gone && AdminModeAllowed())
                if (GameLogic* logic = GameLogic::Instance()) logic->Admin_PassLevel();
        });
    });
    PanelWidgets::OnTap(Child(b, "btn_close"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    if (btnMusic) btnMusic->onValueChanged.AddListener([this](bool v) { SettingSwitches::Music(btnMusic.get(), v); }, AliveToken());
    if (btnSound) btnSound->onValueChanged.AddListener([this](bool v) { SettingSwitches::Sound(btnSound.get(), v); }, AliveToken());
    if (btnShock) btnShock->onValueChanged.AddListener([this](bool v) { SettingSwitches::Shock(btnShock.get(), v); }, AliveToken());
    if (btnColor) btnColor->onValueChanged.AddListener([this](bool v) { SettingSwitches::ColorBlind(btnColor.get(), v); }, AliveToken());

    PanelWidgets::SetTextId(Child(b, "title"), 10021);
    PanelWidgets::SetTextId(Child(b, "btn_replay"), 10015);
    // The button leaves the level for the map; it does not quit the game.
    PanelWidgets::SetTextId(Child(b, "btn_back"), 30390);
}

// Leaves the current panel before the question appears, so the two are not open together. The
// callback captures the mode by value and not `this`, because it runs when the panel may no longer
// exist. With `gone` false no dialog opens; the IsLeaving test keeps a second tap during the
// closing from asking twice.
void SetPanel::CloseThenAsk(SureMode question) {
    if (IsLeaving()) return;
    PanelWidgets::PlaySound("sound_levelclick");
    OnClose([m = question](bool gone) {
        if (!gone) return;
        BaseUIPanel* panels = BaseUIPanel::Alive();
        if (!panels) return;
        if (platform::Transform* t = panels->LoadPref(PanelId::SurePanel, true))
            if (auto* sure = t->gameObject()->GetComponent<SurePanel>()) sure->Init(m);
    });
}

// Stops tweens on the background once the panel is disabled, so none goes on moving it. The test
// covers a background that was not found or is already gone.
void SetPanel::OnDisable() {
    if (bgRoot) platform::DOKill(bgRoot.get());
}

}  // namespace Pellora
