/*
 * Shows one festival's pack on a shared template, counts its time down and sells it through the
 * store. ShowPanel must come first: it picks the look and finds the table row that the goods, the
 * price and the countdown are later read from. BtnBuy hands StorePurchase two callbacks, one that
 * gives the goods and one that closes the panel. Closing by tap, by purchase or by the end of the
 * countdown meets in Leave, where done_ lets it happen once.
 */
#include "game/framework/PanelNodes.h"
#include "game/shop/FestivalPanel.h"

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/ProductCatalogue.h"
#include "game/data/TableColumns.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/OfferPanel.h"
#include "game/shop/OfferValue.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::SetText;

namespace {

// What sets one festival apart on the template: the art node to switch on, the title's text id,
// the tint for title and close button, and the node holding its goods slots.
struct Look {
    const char* art;
    int title;
    platform::Color color;
    const char* goods;
};

// The looks are static, so the returned pointer stays valid. Kinds without a look give null, and
// ShowPanel then stops before showing anything.
const Look* LookOf(FestivalKind kind) {
    static const Look christmas{"base/Christmas", 20271, {0.972549f, 0.2509804f, 0.2509804f, 1}, "show/s1"};
    static const Look newYear{"base/NewYear", 20272, {1, 0.9607843f, 0, 1}, "show/s2"};
    if (kind == FestivalKind::Christmas) return &christmas;
    if (kind == FestivalKind::NewYear) return &newYear;
    return nullptr;
}

// The festival's row is found by its name, so the table's order may change.
int RowOf(FestivalKind kind) {
    auto table = PreData::Instance()->Activity();
    const std::string name(EnumName(kind));
    // A missing table ends the loop at once and gives -1, the same answer as a name that is not in
    // it.
    for (size_t i = 0; table && i < table->size(); ++i)
        if (Cell((*table)[i], ActivityColumn::FestivalName) == name) return static_cast<int>(i);
    return -1;
}

void Tint(platform::Transform* t, platform::Color color) {
    if (auto* image = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr) image->SetColor(color);
}

}  // namespace

const platform::FieldTable<FestivalPanel>& FestivalPanel::Fields() {
    static const platform::FieldTable<FestivalPanel> table{"FestivalPanel", {
        platform::Field<&FestivalPanel::rewardIconPngs>("rewardIconPngs"),
    }};
    return table;
}

void FestivalPanel::Awake() {
    BaseUI<FestivalPanel>::Awake();
    bgTra = transform()->Find("bg");
    // Without "bg" the node references stay empty, and ShowPanel refuses to go on.
    if (!bgTra) return;
    titleTra = bgTra->Find("base/title");
    closeBtnTra = bgTra->Find("base/btn_close");
    buyBtnTra = bgTra->Find("btn_buy");
}

void FestivalPanel::TakeArguments(const std::vector<std::string>& args) {
    // A missing or unreadable kind becomes -1, which has no look, so ShowPanel only logs it.
    const int kind = args.empty() ? -1 : platform::ParseIntOr(args[0], -1);
    ShowPanel(static_cast<FestivalKind>(kind), args.size() > 1 && args[1] == "true");
}

void FestivalPanel::ShowPanel(FestivalKind kind, bool autoShow) {
    festivalKind = kind;
    isAutoShow = autoShow;
    const Look* look = LookOf(kind);
    if (!look || !bgTra) {
        platform::Log::Warning(platform::Format("FestivalPanel: no offer for festival {0}", static_cast<int>(kind)));
        return;
    }
    // Must be set before ShowGoods, which gets its list from RewardList and so from this row.
    rowIndex = RowOf(kind);
    // Finding this label also starts the countdown: Update does nothing while it is empty.
    if (platform::Transform* t = bgTra->Find("base/time/Text")) countdownText = t->gameObject()->GetComponent<platform::Text>();
    PreData* pre = PreData::Instance();
    SetText(titleTra.get(), "Text", pre->GetText(look->title));
    Tint(titleTra.get(), look->color);
    Tint(closeBtnTra.get(), look->color);
    ShowGoods(bgTra->Find(look->goods));
    if (platform::Transform* art = bgTra->Find(look->art)) art->gameObject()->SetActive(true);
    const CsvRow* row = OfferPanel::Row(false, rowIndex, "FestivalPanel");
    if (row) SetText(buyBtnTra.get(), "Text", ProductCatalogue::BuyLabel(Cell(*row, ActivityColumn::ShopName)));
    // The pack's worth against the plain coins of its price; no tag on a pack that gives no more.
    const int percent = row ? OfferValue::Percent(*row) : 0;
    // A missing row counts as 0 and hides the tag. At 100 percent it is hidden too; from 101 it
    // shows.
    if (platform::Transform* tip = bgTra->Find("tip")) tip->gameObject()->SetActive(percent > 100);
    SetText(bgTra.get(), "tip/Text", platform::Format(pre->GetText(20215), percent));
}

std::vector<std::string> FestivalPanel::RewardList() const {
    // RowOf gives -1 for an unknown festival; the list is then empty instead of being read from a
    // row.
    const CsvRow* row = rowIndex < 0 ? nullptr : OfferPanel::Row(false, rowIndex, "FestivalPanel");
    return row ? OfferPanel::Goods(*row, false) : std::vector<std::string>{};
}

// Spreads the pack over the slots in list order. Slots beyond the list are switched off, so three
// goods in a row of four slots leave the last one hidden.
void FestivalPanel::ShowGoods(platform::Transform* goods) {
    if (!goods) return;
    goods->gameObject()->SetActive(true);
    const std::vector<std::string> list = RewardList();
    for (int i = 0; i < goods->childCount(); ++i) {
        platform::Transform* slot = goods->GetChild(i);
        const bool used = i < static_cast<int>(list.size());
        slot->gameObject()->SetActive(used);
        if (!used) continue;
        int kind = 0, amount = 0;
        // An entry that cannot be parsed leaves its slot on, with the icon and text the template
        // has.
        if (!RewardCredit::ParseRewardItem(list[static_cast<size_t>(i)], kind, amount)) continue;
        // Every slot takes its kind's icon, the first included: a pack without gold starts with a booster.
        platform::Transform* icon = slot->Find("icon");
        if (auto* image = icon ? icon->gameObject()->GetComponent<platform::Image>() : nullptr)
            if (kind >= 0 && kind < static_cast<int>(rewardIconPngs.size()) && rewardIconPngs[static_cast<size_t>(kind)])
                image->SetSprite(rewardIconPngs[static_cast<size_t>(kind)]);
        SetText(slot, "Text", platform::Format("+{0}", amount));
    }
}

void FestivalPanel::Start() {
    platform::Ref<FestivalPanel> self(this);
    if (auto* b = closeBtnTra ? closeBtnTra->gameObject()->GetComponent<platform::Button>() : nullptr)
        b->onClick.AddListener([self] { if (self) self->BtnClose(); }, AliveToken());
    if (auto* b = buyBtnTra ? buyBtnTra->gameObject()->GetComponent<platform::Button>() : nullptr)
        b->onClick.AddListener([self] { if (self) self->BtnBuy(); }, AliveToken());
}

void FestivalPanel::Update() {
    if (done_ || !countdownText) return;
    const CsvRow* row = OfferPanel::Row(false, rowIndex, "FestivalPanel");
    const int seconds = row ? platform::ParseIntOr(Cell(*row, ActivityColumn::IntervalSec), 0) : 0;
    // False means time is left, and the panel stays open.
    if (!Common::CheckCountdown(seconds, row ? Cell(*row, ActivityColumn::StartTime) : "", countdownText.get(), 0)) return;
    // Leaves directly and not through BtnClose, so running out of time is not counted or reported
    // as the player closing the offer.
    Leave();
    LevelMapView().RefreshFestivalButton(static_cast<int>(festivalKind));
}

void FestivalPanel::Leave() {
    if (done_) return;
    done_ = true;
    // The qualified call is needed: a plain OnClose() would come back to BtnClose, which returns
    // at once because done_ is set, and the panel would never close.
    BaseUIBase::OnClose();
}

void FestivalPanel::BtnClose() {
    // While a purchase is pending neither a tap nor the back key closes the panel.
    if (done_ || StorePurchase::IsPending()) return;
    PanelWidgets::PlaySound("sound_click");
    Leave();
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Raised before the report, so the number sent includes this close.
    data->SetSaleCloseCount(data->SaleCloseCount() + 1);
    AnalyticsServerManager::Instance()->TrackSaleClickClose(data->SaleCloseCount(), std::string(EnumName(festivalKind)));
}

void FestivalPanel::BtnBuy() {
    if (done_ || StorePurchase::IsPending()) return;
    const CsvRow* row = rowIndex < 0 ? nullptr : OfferPanel::Row(false, rowIndex, "FestivalPanel");
    if (!row) return;
    PanelWidgets::PlaySound("sound_levelclick");
    const bool removeAds = ShopGoods::Amount(*row, "IsRemoveAd") == 1;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Counts taps on buy, not finished purchases: it goes up before the store has answered.
    data->SetSaleBuyCount(data->SaleBuyCount() + 1);
    const std::string name(EnumName(festivalKind));
    AnalyticsServerManager::Instance()->TrackSaleClickPurchase(data->SaleBuyCount(), name, isAutoShow);
    const std::vector<std::string> goods = RewardList();
    const int kind = static_cast<int>(festivalKind);
    // Holds copies of all it needs and no pointer to the panel, so the goods can be given even if
    // the countdown has closed the panel before the store confirms.
    auto grant = [removeAds, goods, name, kind] {
        if (removeAds) OfferPanel::MakeAdFree();
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
        if (auto* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr)
            reward->Actions(RewardBoxType::box, name, std::nullopt, "chest", goods, true, "Money", platform::Vector3::zero());
        else
            platform::Log::Warning("FestivalPanel: the reward panel did not open; the goods were not shown");
        PlayerDataManager* pd = PlayerDataManager::Instance();
        std::string types = pd->FestivalType();
        // One character per festival, placed by the kind's value: kind 1 turns "000" into "030". A
        // kind outside the string changes nothing.
        if (kind >= 0 && kind < static_cast<int>(types.size())) {
            types[static_cast<size_t>(kind)] = '3';
            pd->SetFestivalType(types);
        }
        LevelMapView().RefreshFestivalButton(kind);
    };
    // Only a completed purchase closes the panel; after a failed one it stays open for another
    // try. The panel may be gone by then, so the reference is tested first.
    auto done = [self = platform::Ref<FestivalPanel>(this)](bool bought) {
        if (bought && self) self->Leave();
    };
    StorePurchase::Buy({Cell(*row, ActivityColumn::ShopName)}, gameObject()->name, ShopGoods::Price(*row), std::move(grant),
                       std::move(done));
}

}  // namespace Pellora
