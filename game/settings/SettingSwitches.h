#pragma once
// The switches the pause panel and the level-map settings share. Each stores the player's choice
// at once and applies it where it shows (music, the board's colours); the two panels differ only
// in what the level-map one adds (the first vibration change ends the remote value's say).
#include "platform/core/CoreFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SettingSwitches {
public:
    // The toggle under `root` at `path`, or null (logged).
    static platform::Toggle* Find(platform::Transform* root, const char* path);
    // Shows "Background/Checkmark/Image" while on and "Background/Image" while off.
    static void ShowImages(platform::Toggle* toggle);

    static void Music(platform::Toggle* toggle, bool on);
    static void Sound(platform::Toggle* toggle, bool on);
    static void Shock(platform::Toggle* toggle, bool on);
    static void ColorBlind(platform::Toggle* toggle, bool on);
    static void Dots(bool on);
};

}  // namespace Pellora
