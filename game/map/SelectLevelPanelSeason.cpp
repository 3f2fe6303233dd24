// The season block's share of the map: items brought back from a level go into the season bar.
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelId.h"
#include "game/map/SelectLevelPanel.h"

namespace Pellora {

bool SelectLevelPanel::AddSeasonItems(const std::vector<int>& need, int& level, int& inLevel, int items) {
    const int last = static_cast<int>(need.size()) - 1;
    if (last < 1 || level < 1) return false;
    if (level > last) level = last;
    bool completed = false;
    int s = inLevel + items;
    while (true) {
        int n = need[static_cast<size_t>(level)];
        if (s < n) break;
        if (level == last) {
            s = n;
            break;
        }
        ++level;
        s -= n;
        completed = true;
        if (level == last && s >= need[static_cast<size_t>(level)]) {
            s = need[static_cast<size_t>(level)];
            break;
        }
    }
    inLevel = s;
    return completed;
}

void SelectLevelPanel::StartSeasonCollect() {
    auto* pd = PlayerDataManager::Instance();
    std::shared_ptr<const std::vector<int>> need = PreData::Instance()->SeasonArrNeed2();
    int items = pd->SeasonCollectNums();
    bool completed = false;
    if (need && items > 0) {
        int level = pd->CurUnlockLevel_Season(), inLevel = pd->SeasonCurLevelGetStarNums();
        completed = AddSeasonItems(*need, level, inLevel, items);
        pd->SetCurUnlockLevel_Season(level);
        pd->SetSeasonCurLevelGetStarNums(inLevel);
        if (completed) pd->SetIsCanGet_season(true);
    }
    // The items are cleared only once they are in the bar.
    pd->SetSeasonCollectNums(0);
    GiveInputBack();
    // A completed level shows the season pass; its close goes on with the chain.
    if (!completed || !OpenChainPanel(static_cast<int>(PanelId::SeasonPanel), false, true)) PanelsShow();
}

}  // namespace Pellora
