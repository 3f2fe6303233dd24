#include "game/daily/Sign2Panel.h"

#include "game/data/PlayerDataManager.h"
#include "game/framework/PlaceholderPanel.h"

namespace Pellora {

const platform::FieldTable<Sign2Panel>& Sign2Panel::Fields() {
    static const platform::FieldTable<Sign2Panel> table{"Sign2Panel", {
        platform::Field<&Sign2Panel::Golds>("Golds"),
        platform::Field<&Sign2Panel::RewadPngs>("RewadPngs"),
    }};
    return table;
}

void Sign2Panel::Awake() {
    BaseUI<Sign2Panel>::Awake();
    WireCloseButton(this);
    // Opened today: the map stops greeting with it until the daily reset clears the flag.
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data->IsFirstOpenSign()) data->SetIsFirstOpenSign(true);
}

}  // namespace Pellora
