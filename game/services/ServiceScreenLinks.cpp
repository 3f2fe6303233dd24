#include "game/services/ServiceScreenLinks.h"

namespace Pellora {

ServiceScreenLinks::Functions& ServiceScreenLinks::Get() {
    static Functions functions;
    return functions;
}

void ServiceScreenLinks::DebugText(const std::string& text) {
    if (Get().DebugText) Get().DebugText(text);
}
bool ServiceScreenLinks::IsLogoPanelOpen() { return Get().IsLogoPanelOpen && Get().IsLogoPanelOpen(); }
bool ServiceScreenLinks::IsGameUIFree() { return Get().IsGameUIFree && Get().IsGameUIFree(); }
void ServiceScreenLinks::ShopFree_adRewardCount() {
    if (Get().ShopFree_adRewardCount) Get().ShopFree_adRewardCount();
}

}  // namespace Pellora
