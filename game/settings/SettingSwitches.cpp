/*
 * Stores a settings switch's new value in PlayerDataManager, plays the click and applies the value
 * where it shows at once. Each handler gets the new value as `on`, while the on and off pictures
 * follow the toggle's own state, so the toggle must already have changed when a handler runs. The
 * music, colour and dots handlers go on to the music player or the level screen.
 */
#include "game/settings/SettingSwitches.h"

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/AudioController.h"
#include "game/framework/PanelWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Toggle.h"

namespace Pellora {

// A missing root, node or Toggle component ends in the same warning and null, which ShowImages
// accepts.
platform::Toggle* SettingSwitches::Find(platform::Transform* root, const char* path) {
    platform::Transform* t = root ? root->Find(path) : nullptr;
    auto* toggle = t ? t->gameObject()->GetComponent<platform::Toggle>() : nullptr;
    if (!toggle) platform::Log::Warning(std::string("settings: no switch \"") + path + "\"");
    return toggle;
}

// Reads isOn instead of taking a value, so it can also bring the pictures in line when nothing has
// changed. Either picture may be absent from the template.
void SettingSwitches::ShowImages(platform::Toggle* toggle) {
    if (!toggle) return;
    platform::Transform* t = toggle->transform();
    bool on = toggle->isOn();
    if (platform::Transform* off = t->Find("Background/Image")) off->gameObject()->SetActive(!on);
    if (platform::Transform* onImage = t->Find("Background/Checkmark/Image")) onImage->gameObject()->SetActive(on);
}

void SettingSwitches::Music(platform::Toggle* toggle, bool on) {
    PlayerDataManager::Instance()->SetIsMusic(on);
    ShowImages(toggle);
    PanelWidgets::PlaySound("sound_levelclick");
    AudioController* audio = AudioController::Instance();
    // With the music on but no game UI up, nothing is resumed here; only the stored choice
    // changes.
    if (!PlayerDataManager::Instance()->IsMusic()) {
        audio->BGMPause();
    } else if (LevelScreenView().IsGameUIUp()) {
        audio->BGMUnPause();
        audio->BGMSetVolume(1, 0, 0);
    }
}

void SettingSwitches::Sound(platform::Toggle* toggle, bool on) {
    // Played before the switch changes: going off clicks, going on is silent.
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager::Instance()->SetIsSound(on);
    ShowImages(toggle);
}

void SettingSwitches::Shock(platform::Toggle* toggle, bool on) {
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager::Instance()->SetIsShock(on);
    ShowImages(toggle);
}

void SettingSwitches::ColorBlind(platform::Toggle* toggle, bool on) {
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetIsColorBlindMode(on);
    ShowImages(toggle);
    // A second copy of the choice, set from the stored value before the level screen is told, so
    // that both agree.
    Common::IsColorBlind = data->IsColorBlindMode();
    LevelScreenView().ColorBlindMode(Common::IsColorBlind);
}

void SettingSwitches::Dots(bool on) {
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetIsShowDots(on);
    LevelScreenView().ShowAimDots(data->IsShowDots());
}

}  // namespace Pellora
