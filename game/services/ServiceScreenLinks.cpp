/*
 * Keeps one table of screen functions and forwards the static calls to it. Each call tests its
 * slot first, because an empty std::function throws when called; an empty slot gives nothing or
 * false.
 */
#include "game/services/ServiceScreenLinks.h"

namespace Pellora {

// Built on first use, so a screen may install its part however early it registers.
ServiceScreenLinks::Functions& ServiceScreenLinks::Get() {
    static Functions functions;
    return functions;
}

void ServiceScreenLinks::DebugText(const std::string& text) {
    if (Get().DebugText) Get().DebugText(text);
}
bool ServiceScreenLinks::IsDebugPanelOpen() { return Get().IsDebugPanelOpen && Get().IsDebugPanelOpen(); }
void ServiceScreenLinks::DebugScoreShow(int shots, float passTime, int maxCombo, int misses, int falls) {
    if (Get().DebugScoreShow) Get().DebugScoreShow(shots, passTime, maxCombo, misses, falls);
}
bool ServiceScreenLinks::IsLogoPanelOpen() { return Get().IsLogoPanelOpen && Get().IsLogoPanelOpen(); }
bool ServiceScreenLinks::IsGameUIFree() { return Get().IsGameUIFree && Get().IsGameUIFree(); }
void ServiceScreenLinks::ShopFree_adRewardCount() {
    if (Get().ShopFree_adRewardCount) Get().ShopFree_adRewardCount();
}

}  // namespace Pellora
