#include "game/daily/Sign2Panel.h"

#include "game/base/SpriteList.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/PlaceholderPanel.h"

namespace Pellora {

void Sign2Panel::Deserialize(const platform::Properties& props) {
    BaseUI<Sign2Panel>::Deserialize(props);
    Golds = ReadSpriteList(props, "Golds", Golds);
    RewadPngs = ReadSpriteList(props, "RewadPngs", RewadPngs);
}

void Sign2Panel::Awake() {
    BaseUI<Sign2Panel>::Awake();
    WireCloseButton(this);
    // Opened today: the map stops greeting with it until the daily reset clears the flag.
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (!data->IsFirstOpenSign()) data->SetIsFirstOpenSign(true);
}

}  // namespace Pellora
