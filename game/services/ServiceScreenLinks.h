#pragma once
// What the services and the turn engine ask of the screens above them: the debug panel's text
// sink and level totals, whether the logo screen or the game UI is up, and the free shop's count
// of watched ads. Each screen folder
// installs its part when it registers its components; until then every call gives the answer of
// "no such screen is open". The functions look the screen up at every call, so they stay right
// across scenes and Apps and are never reset.
#include <functional>
#include <string>

namespace Pellora {

class ServiceScreenLinks {
public:
    struct Functions {
        // settings: shows a line on the debug panel when one is open. Default: nothing.
        std::function<void(const std::string& text)> DebugText;
        // settings: the debug panel is open. Default: false.
        std::function<bool()> IsDebugPanelOpen;
        // settings: adds a won level's values to the debug panel's totals. Default: nothing.
        std::function<void(int shots, float passTime, int maxCombo, int misses, int falls)> DebugScoreShow;
        // map: the logo screen is up. Default: false.
        std::function<bool()> IsLogoPanelOpen;
        // ingame: the game UI is up and no shop covers it. Default: false.
        std::function<bool()> IsGameUIFree;
        // ingame: the game UI counts a watched ad for the free shop. Default: nothing.
        std::function<void()> ShopFree_adRewardCount;
    };

    static Functions& Get();

    static void DebugText(const std::string& text);
    static bool IsDebugPanelOpen();
    static void DebugScoreShow(int shots, float passTime, int maxCombo, int misses, int falls);
    static bool IsLogoPanelOpen();
    static bool IsGameUIFree();
    static void ShopFree_adRewardCount();
};

}  // namespace Pellora
