// The map's watch on the network: every two seconds it notices a change; going offline puts one
// notice (text 10139) on the first visible feature entry, coming back takes it away and
// refreshes the entries once.
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/framework/PanelNodes.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/net/Net.h"
#include "platform/ui/Text.h"

namespace Pellora {

void SelectLevelPanel::TickNetworkWatch(float dt) {
    SecondTimer += dt;
    if (SecondTimer < 2) return;
    SecondTimer = 0;
    // Nothing else tells the map that the connection changed while it is shown; the stored
    // switch follows the device only on a change, so that it is logged once.
    const bool reachable = platform::Net::internetReachability() != platform::NetworkReachability::NotReachable;
    if (reachable != Common::IsNetworkOn) Common::IsNetworkReachable();
    if (Common::IsNetworkOn && NoNetworkShown) {
        NoNetworkShown = false;
        RefreshEntryTexts();
    } else if (!Common::IsNetworkOn && !NoNetworkShown) {
        NoNetworkShown = true;
        RefreshEntryTexts();
    }
}

void SelectLevelPanel::RefreshEntryTexts() {
    // Back online the notice goes from the entry that carries it, even when that entry is no
    // longer the first visible one (it would otherwise read "offline" for the rest of the visit).
    if (Common::IsNetworkOn) {
        if (platform::GameObject* notice = offlineNotice_.get()) notice->SetActive(false);
        offlineNotice_.Reset();
    }
    static constexpr const char* kEntries[][2] = {
        {"u2/left/btn_sign", "Text"},
        {"u2/left/btn_adGetGold", "Text_time"},
        {"u2/left/btn_turn", "Text"},
        {"u2/right/btn_piggyBank", "Text"},
        {"u2/right/btn_treasureMap", "Text"},
        {"u2/right/btn_InstanceZones_weekend", "Text_time"},
        {"u2/right/btn_InstanceZones_treasureMap", "Text_time"},
    };
    // Only the first visible entry handles the change.
    for (const auto& [path, label] : kEntries)
        if (platform::Transform* entry = PanelNodes::Child(ui1_.get(), path);
            entry && entry->gameObject()->activeInHierarchy()) {
            RefreshOnReconnect(entry, label);
            break;
        }
}

void SelectLevelPanel::RefreshOnReconnect(platform::Transform* entry, const char* label) {
    platform::Transform* text = entry->Find(label);
    if (Common::IsNetworkOn) {
        if (text) text->gameObject()->SetActive(false);
        UpdateUIShow();
        UpdateFreeGold();
        UpdatePiggyBankShow();
        UpdateTreasureMap();
        UpdateInstanceZonesWeekend();
        UpdateInstanceZones_treasureMap();
    } else {
        if (text) {
            text->gameObject()->SetActive(true);
            if (auto* t = text->gameObject()->GetComponent<platform::Text>())
                t->SetText(PreData::Instance()->GetText(10139));
            offlineNotice_ = platform::Ref<platform::GameObject>(text->gameObject());
        }
        const std::string name = entry->gameObject()->name;
        if (name == "btn_turn") PanelNodes::SetActive(PanelNodes::Child(entry, "tip"), false);
        if (name == "btn_treasureMap") PanelNodes::SetActive(PanelNodes::Child(entry, "progress"), false);
    }
}

}  // namespace Pellora
