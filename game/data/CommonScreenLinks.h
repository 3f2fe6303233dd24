#pragma once
// What the shared rules of Common ask of the screens and level files above them: the info toast,
// the level files, the level screen, the level map, the home shell and the icon lists of the game
// UI and the sign-in panel. Each folder that owns one installs its function when it registers its
// components; until then every call gives the answer of "no such screen is open". The functions
// look the screen up at every call, so they stay right across scenes and Apps and are never reset.
#include <functional>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

namespace Pellora {

class CommonScreenLinks {
public:
    // A named sprite list of one screen ("LifePngs", "Golds", ...); null when the screen is not
    // open or has no such list.
    using SpriteLists = std::function<const std::vector<platform::Sprite*>*(std::string_view list)>;

    struct Functions {
        // framework: the "ad not loaded" toast. Default: nothing shown.
        std::function<void()> ShowAdNotLoaded;
        // board: the level file of this asset collects crystals. Default: false.
        std::function<bool(int asset)> IsCrystalLevel;
        // ingame / map: a level screen or the level map is open. Default: false.
        std::function<bool()> IsGameScreenOpen;
        std::function<bool()> IsSelectLevelPanelOpen;
        // map: the home shell redraws its badges. Default: nothing.
        std::function<void()> RefreshHomeShow;
        // ingame: "LifePngs", "FragmentPngs", "rewardIconPngs", "rewardIconPngs2" of the game UI.
        SpriteLists GameUISprites;
        // daily: "Golds", "RewadPngs" of the sign-in panel.
        SpriteLists SignSprites;
        // map: "Golds" of the level map; "headPngs_common", "headPngs_rare", "headPngs_limit" of
        // the home shell.
        SpriteLists LevelMapSprites;
        SpriteLists HomeSprites;
    };

    static Functions& Get();

    static void ShowAdNotLoaded();
    static bool IsCrystalLevel(int asset);
    static bool IsGameScreenOpen();
    static bool IsSelectLevelPanelOpen();
    static void RefreshHomeShow();
    static const std::vector<platform::Sprite*>* GameUISprites(std::string_view list);
    static const std::vector<platform::Sprite*>* SignSprites(std::string_view list);
    static const std::vector<platform::Sprite*>* LevelMapSprites(std::string_view list);
    static const std::vector<platform::Sprite*>* HomeSprites(std::string_view list);
};

}  // namespace Pellora
