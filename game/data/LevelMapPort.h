#pragma once
// What the shared rules ask of the level map and its home shell (which sit above them).
#include <string_view>
#include <vector>

#include "game/base/Port.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class LevelMapPort {
public:
    virtual ~LevelMapPort() = default;
    // The level map is open. Default: false.
    virtual bool IsSelectLevelPanelOpen() = 0;
    // The home shell redraws its badges. Default: nothing.
    virtual void RefreshHomeShow() = 0;
    // The level map redraws its buttons and badges. Default: nothing.
    virtual void RefreshMap() = 0;
    // The home shell's no-network notice follows Common::IsNetworkOn. Default: nothing.
    virtual void ShowNoNetWork() = 0;
    // "Golds" of the level map; null when it is not open or has no such list (the default).
    virtual const std::vector<platform::Sprite*>* LevelMapSprites(std::string_view list) = 0;
    // "headPngs_common", "headPngs_rare", "headPngs_limit" of the home shell; null likewise.
    virtual const std::vector<platform::Sprite*>* HomeSprites(std::string_view list) = 0;
};

LevelMapPort& LevelMapView();
Port<LevelMapPort>& LevelMapPortSlot();

}  // namespace Pellora
