#pragma once
// What the three purchase offers (stage reward, starter bundle, hard-level help) share: their
// table row, the texts on their one layout, the hand-over of bought goods to the reward panel and
// the steps that wait for the goods' fly-ins. The goods are stored in the store's confirmation
// (StorePurchase), never on a tap and never in an animation's callback.
#include <functional>
#include <string>
#include <vector>

#include "game/data/CsvTableReader.h"
#include "game/rewards/RewardPanel.h"

namespace platform {
class Transform;
}

namespace Pellora {

class OfferPanel {
public:
    struct Texts {
        int title = 0;              // "title/Text"; 0 leaves it to the panel
        std::string titleArg;
        int line = 0;               // "Text"; 0 leaves it to the panel (the stage countdown)
        std::string goldFormat;     // "icon1/Text2", {0} the row's gold
    };

    // Row `index` of Data/Shop (`shop`) or Data/Activity; null (logged) when the table lacks it.
    static const CsvRow* Row(bool shop, int index, const std::string& panel);
    // The pack: gold 0, (gems 7,) boosters 1..4, zeros left out.
    static std::vector<std::string> Goods(const CsvRow& row, bool withGems);
    // Price, texts and goods counts of the layout under `bg`; the value tag and the struck-out
    // coins are the row's worth against the plain coins of its price (OfferValue), shown only
    // where the offer gives more.
    static void Write(platform::Transform* bg, const CsvRow& row, const Texts& texts);
    // Opens the reward panel over the goods (inside the caller's batch, which it credits).
    static RewardPanel* ShowGoods(const std::string& source, const std::string& mode, const std::vector<std::string>& goods);
    // When the reward panel closed with the fly-in overlay still up, `then` runs once the
    // overlay closes; with no overlay nothing runs.
    static RewardPanelCallback AfterFlyIns(std::function<void()> then);
    static void MakeAdFree();
    // The level start tip that a start-of-level offer held back.
    static void StartDeferredStartTip();
    // From the level start dialog on to the level (or on to its ad-play).
    static void GoOnToLevel();
};

}  // namespace Pellora
