/*
 * Provides the static steps that purchase offer panels build on. A panel fetches its table row
 * with Row, turns it into a goods list with Goods and fills its layout with Write. After a
 * purchase ShowGoods hands the list to the reward panel, and the callback from AfterFlyIns delays
 * follow-up steps until the fly-in overlay has closed. The class keeps no state of its own: data
 * comes from PreData and PlayerDataManager, so callers pass the row and the layout in.
 */
#include "game/data/Edition.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/PanelNodes.h"
#include "game/shop/OfferPanel.h"

#include <memory>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/ProductCatalogue.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "game/rewards/ActionsPanel.h"
#include "game/services/AdServerManager.h"
#include "game/shop/OfferValue.h"
#include "game/shop/ShopGoods.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::SetText;

// The result points into the table itself, so it is good only as long as PreData keeps that table
// unchanged. A missing table and an index out of range both give null, which callers must check
// before using Goods or Write.
const CsvRow* OfferPanel::Row(bool shop, int index, const std::string& panel) {
    auto table = shop ? PreData::Instance()->Shop() : PreData::Instance()->Activity();
    if (!table || index < 0 || index >= static_cast<int>(table->size())) {
        platform::Log::Warning(platform::Format("{0}: Data/{1} has no row {2}; the offer sells nothing", panel,
                                                shop ? "Shop" : "Activity", index));
        return nullptr;
    }
    return &(*table)[static_cast<size_t>(index)];
}

std::vector<std::string> OfferPanel::Goods(const CsvRow& row, bool withGems) { return ShopGoods::BuildRewardList(row, withGems); }

void OfferPanel::Write(platform::Transform* bg, const CsvRow& row, const Texts& texts) {
    PreData* pre = PreData::Instance();
    // A column the row lacks reads as empty text instead of failing.
    auto cell = [&row](const char* column) {
        auto it = row.find(column);
        return it == row.end() ? std::string() : it->second;
    };
    SetText(bg, "btn_buy/Text", ProductCatalogue::BuyLabel(cell("ShopName")));
    if (texts.title) SetText(bg, "title/Text", platform::Format(pre->GetText(texts.title), texts.titleArg));
    if (texts.line) SetText(bg, "Text", pre->GetText(texts.line));
    const int percent = OfferValue::Percent(row), gold = ShopGoods::Amount(row, "Gold");
    const int plain = OfferValue::PlainGoldFor(ShopGoods::Price(row));
    // The tag and the struck-out coins are decided separately. A row with 1800 gold plus boosters,
    // worth 3000 against 2000 plain coins, shows the tag with 150 but no struck-out coins, because
    // 2000 is not below 1800.
    PanelNodes::SetActive(PanelNodes::Child(bg, "Image2"), percent > 100);
    SetText(bg, "Image2/Text", platform::Format(pre->GetText(20215), percent));
    PanelNodes::SetActive(PanelNodes::Child(bg, "icon1/Text"), plain > 0 && plain < gold);
    SetText(bg, "icon1/Text", platform::Format("{0}", plain));
    SetText(bg, "icon1/Text2", platform::Format(texts.goldFormat, gold));
    // The first icon holds the gold, so Prop1 to Prop4 land on icon2 to icon5. An amount of 0 is
    // still written, as "x0".
    for (int i = 1; i <= 4; ++i)
        SetText(bg, platform::Format("icon{0}/Text", i + 1), platform::Format("x{0}", ShopGoods::Amount(row, platform::Format("Prop{0}", i).c_str())));
}

RewardPanel* OfferPanel::ShowGoods(const std::string& source, const std::string& mode, const std::vector<std::string>& goods) {
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    // A null result tells the caller that nothing was handed over and that no reward panel will
    // call back.
    if (!panel) {
        platform::Log::Warning(source + ": the reward panel did not open; the goods were not shown");
        return nullptr;
    }
    // The flag is set before Actions, so it is already in place when the goods are processed.
    if (Edition::Get().IsFree) panel->IsFree_CurReward(true);
    panel->Actions(RewardBoxType::box, source, std::nullopt, mode, goods, true, "Money", platform::Vector3::zero());
    return panel;
}

RewardPanelCallback OfferPanel::AfterFlyIns(std::function<void()> then) {
    return [then = std::move(then)](bool flyInOpen) {
        if (!flyInOpen) return;
        // The handler has to remove itself but learns its id only after Add returns, so the id
        // lives in a shared pointer that both sides see.
        auto id = std::make_shared<platform::Event<bool>::Id>(0);
        *id = ActionsPanel::MyCallDelegate().Add([then, id](bool isEnd) {
            // Removed on the first call whatever the value, so a call with false drops the
            // follow-up step for good.
            ActionsPanel::MyCallDelegate().Remove(*id);
            if (isEnd) then();
        });
    };
}

void OfferPanel::MakeAdFree() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    // A repeated call ends here, so the ad service is told once at most per change of the flag.
    if (data->IsRemoveAdsPlayer()) return;
    // The flag is stored first and does not depend on the ad service; if that is absent or not
    // initialised, only the stored flag changes.
    data->SetIsRemoveAdsPlayer(true);
    if (AdServerManager* ads = AdServerManager::Instance(); ads && ads->CheckInit()) ads->RemoveAds(true);
}

void OfferPanel::StartDeferredStartTip() {
    LevelScreenView().ShowDeferredStartTip();
}

void OfferPanel::GoOnToLevel() {
    // A true result means the map has taken over with its ad, so no scene change may be started
    // here as well.
    if (LevelMapView().PlayStartDialogAd()) return;
    Loading* fader = Loading::Instance();
    platform::Transform* dialog = LevelMapView().StartDialog();
    // With no fader alive one is created beside the start dialog, under the same parent, or
    // without a parent when there is no dialog.
    if (!fader) fader = Loading::Create(dialog ? dialog->parent() : nullptr);
    if (fader) fader->ChangScene("out", "GameScreen");
    else platform::Log::Warning("SpecialHelpPanel: no scene fader; the level does not start");
}

}  // namespace Pellora
