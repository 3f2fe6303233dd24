/*
 * Builds the shop list from the template's rows and the Shop table, adds a copied row for each
 * open stage offer, and carries a purchase from the tap to the credited goods. BuildRows has to
 * come first: it names the rows "shop0", "shop1" and so on, and later code finds them by name
 * because inserted offer rows shift the child positions. stageIds, stageStartTimes and
 * stageTimeTexts are parallel lists, so an entry leaves all three together. Purchase gives the
 * store a grant that writes player data and a second callback that brings the open panel into line
 * through ShowBought.
 */
#include "game/data/Tuning.h"
#include "game/data/Wallet.h"
#include "game/framework/PanelNodes.h"
#include "game/shop/ShopPanel.h"

#include <algorithm>
#include <array>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/ProductCatalogue.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AdServerManager.h"
#include "game/shop/OfferValue.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Pellora {

using namespace PanelNodes;

namespace {

// Name prefix of the copied offer rows; the offer id follows it. It is 20 characters long, which
// the substr(20) calls below rely on: "activity_StageReward12" gives "12".
constexpr const char* kStagePrefix = "activity_StageReward";

std::string TextOf(int id) { return platform::Format(PreData::Instance()->GetText(id)); }
std::string TextOf(int id, const std::string& arg) { return platform::Format(PreData::Instance()->GetText(id), arg); }

bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

const CsvRow* ShopRow(int i) {
    auto table = PreData::Instance()->Shop();
    if (!table || i < 0 || i >= static_cast<int>(table->size())) return nullptr;
    // The pointer reaches into the table itself and is valid only as long as that table lives.
    // Purchase therefore copies what it needs into its callbacks instead of keeping the row.
    return &(*table)[static_cast<size_t>(i)];
}

const CsvRow* StageRow() {
    auto table = PreData::Instance()->Activity();
    if (!table || ShopPanel::StageActivityRow >= static_cast<int>(table->size())) return nullptr;
    return &(*table)[ShopPanel::StageActivityRow];
}

std::string CellText(const CsvRow& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

bool IsAdFree() { return PlayerDataManager::Instance()->IsRemoveAdsPlayer(); }

bool IsSeasonRunning() { return Common::IsSeasonEnabled() && Common::GetSeasonDay() >= 1; }

// Day 1 gives 15 days left and day 16 gives 0; later days stay at 0 instead of going negative.
int SeasonDaysLeft() { return std::max(16 - Common::GetSeasonDay(), 0); }

// Does nothing for a player who is already ad-free. The stored flag is set whatever the state of
// the ad service, which is told only when it exists and CheckInit succeeds, so the purchase is
// kept even while the service is not ready.
void MakeAdFree() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->IsRemoveAdsPlayer()) return;
    data->SetIsRemoveAdsPlayer(true);
    if (AdServerManager* ads = AdServerManager::Instance(); ads && ads->CheckInit()) ads->RemoveAds(true);
}

// Hands the goods to the reward panel, which credits them inside the caller's batch.
void ShowReward(const std::vector<std::string>& rewards, bool addProps) {
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!panel) {
        platform::Log::Warning("ShopPanel: the reward panel did not open; the goods were not shown");
        return;
    }
    panel->Actions(RewardBoxType::box, "shop", std::nullopt, "chest", rewards, addProps, "Money", platform::Vector3::zero());
}

// Takes a bought stage offer out of the stored lists; its index there, or -1.
int RetireStoredStageOffer(const std::string& stageId) {
    // The two stored lists match by position, so the same index is cut from both. With offers
    // "12;15;20", buying "15" leaves "12;20", drops the second start time and returns 1. An offer
    // that is no longer listed changes nothing, so a second call for it has no effect.
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->StageReward().empty()) return -1;
    std::vector<std::string> ids = SplitText(data->StageReward(), ';');
    std::vector<std::string> times = SplitText(data->StageRewardTime(), ';');
    auto it = std::find(ids.begin(), ids.end(), stageId);
    if (it == ids.end()) return -1;
    const size_t k = static_cast<size_t>(it - ids.begin());
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
    if (k < times.size()) times.erase(times.begin() + static_cast<std::ptrdiff_t>(k));
    data->SetStageReward(JoinText(ids, ';'));
    data->SetStageRewardTime(JoinText(times, ';'));
    return static_cast<int>(k);
}

}  // namespace

const platform::FieldTable<ShopPanel>& ShopPanel::Fields() {
    static const platform::FieldTable<ShopPanel> table{"ShopPanel", {
        platform::Field<&ShopPanel::GemsBgPngs>("GemsBgPngs"),
    }};
    return table;
}

void ShopPanel::Awake() {
    BaseUI<ShopPanel>::Awake();
    BuildRows();
}

platform::Transform* ShopPanel::Row(const std::string& name) const {
    if (!contentTra) return nullptr;
    for (int i = 0; i < contentTra->childCount(); ++i)
        if (contentTra->GetChild(i)->gameObject()->name == name) return contentTra->GetChild(i);
    return nullptr;
}

void ShopPanel::SetPriceLabel(platform::Transform* row, const CsvRow& data) {
    SetText(row, "btn_buy/Text", ProductCatalogue::BuyLabel(CellText(data, "ShopName")));
}

// Reads each row's kind from its template name and then overwrites that name, so a second run
// would no longer recognise the kinds. Child i is paired with table row i, which holds only until
// BuildStageRows inserts its copies; that call must stay behind the loop. Without "bg" or list
// content it returns with built_ still false, and OnEnable and Start then leave the rows alone.
void ShopPanel::BuildRows() {
    bgTra = platform::Ref<platform::Transform>(transform()->Find("bg"));
    if (!bgTra) {
        platform::Log::Warning("ShopPanel: the template has no \"bg\"");
        return;
    }
    titleTra = platform::Ref<platform::Transform>(bgTra->Find("title"));
    closeBtnTra = platform::Ref<platform::Transform>(bgTra->Find("title/btn_close"));
    scrollViewTra = platform::Ref<platform::Transform>(bgTra->Find("Scroll View"));
    moreBtnTra = platform::Ref<platform::Transform>(bgTra->Find("btn_more"));
    if (scrollViewTra) scrollRect = platform::Ref<platform::ScrollRect>(scrollViewTra->gameObject()->GetComponent<platform::ScrollRect>());
    if (scrollRect && scrollRect->content()) contentTra = platform::Ref<platform::Transform>(scrollRect->content());
    if (!contentTra) contentTra = platform::Ref<platform::Transform>(Child(scrollViewTra.get(), "Viewport/Content"));
    if (!contentTra) {
        platform::Log::Warning("ShopPanel: the template has no list content");
        return;
    }
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);

    auto table = PreData::Instance()->Shop();
    shopPropColumns.clear();
    std::vector<StorePurchase::Product> products;
    // Runs over the whole table, not over the list's rows, so that shopPropColumns can be indexed
    // by table row and every product is declared to the store, even one without a row on screen.
    for (size_t i = 0; table && i < table->size(); ++i) {
        const CsvRow& row = (*table)[i];
        shopPropColumns.push_back(ShopGoods::PropColumns(row));
        // Remove-ads is bought once for good; every other row can be bought again.
        products.push_back({CellText(row, "ShopName"), i == 8 ? platform::ProductType::NonConsumable : platform::ProductType::Consumable});
    }
    if (const CsvRow* stage = StageRow()) products.push_back({CellText(*stage, "ShopName"), platform::ProductType::Consumable});
    StorePurchase::Declare(products);

    const bool adFree = IsAdFree();
    const int rows = contentTra->childCount();
    for (int i = 0; i < rows; ++i) {
        platform::Transform* row = contentTra->GetChild(i);
        const CsvRow* data = ShopRow(i);
        if (!data) {
            platform::Log::Warning(platform::Format("ShopPanel: list row {0} has no table row; hidden", i));
            row->gameObject()->SetActive(false);
            row->gameObject()->name = platform::Format("shop{0}", i);
            continue;
        }
        const std::string kind = row->gameObject()->name;
        const bool item1 = Contains(kind, "Item1"), item2 = Contains(kind, "Item2"), item3 = Contains(kind, "Item3");
        if (item1) {
            SetText(row, "s1/Text", platform::Format("{0:N0}", ShopGoods::Amount(*data, "Gold")));
            SetText(row, "s6/Text_name", TextOf(20117));
            int gems = ShopGoods::Amount(*data, "Gems");
            SetText(row, "s6/Text", platform::Format("x{0:N0}", gems));
            SetActive(Child(row, "s6"), gems != 0);
            const auto& columns = shopPropColumns[static_cast<size_t>(i)];
            // Slots s2 to s5 take the row's boosters in column order without gaps. With only Prop1
            // and Prop3 filled, columns is {3, 5}: s2 shows Prop1, s3 shows Prop3, and s4 and s5
            // are hidden.
            for (int slot = 2; slot <= 5; ++slot) {
                const size_t k = static_cast<size_t>(slot - 2);
                // Slots past the row's boosters stay empty: they are hidden.
                SetActive(Child(row, platform::Format("s{0}", slot)), k < columns.size());
                if (k < columns.size())
                    SetText(row, platform::Format("s{0}/Text", slot),
                             platform::Format("x{0}", CellText(*data, platform::Format("Prop{0}", columns[k] - 2).c_str())));
            }
            if (i == 1) {
                SetText(row, "title/Text", TextOf(20040));
                SetText(row, "title/tip/Text2", TextOf(20188));
            } else if (i == 4) {
                SetText(row, "title/tip/Text2", TextOf(20048));
                SetText(row, "title/Text", TextOf(20043));
            } else if (i == 7) {
                SetText(row, "title/tip/Text2", TextOf(20049));
                SetText(row, "title/Text", TextOf(20046));
            } else if (i != 0) {
                // The title's text id follows the row index: row 2 takes 20041 and row 6 takes
                // 20045. Rows 1, 4 and 7 have ids from the same run but are handled above because
                // they also carry a tag.
                SetText(row, "title/Text", TextOf(20039 + i));
                SetActive(Child(row, "title/tip"), false);  // these rows carry no tag
            }
        } else if (item2) {
            int gold = ShopGoods::Amount(*data, "Gold");
            SetText(row, "s1/Text", platform::Format("{0:N0}", gold));
            SetActive(Child(row, "s1"), gold != 0);
            if (i == 8) SetText(row, "Text", TextOf(20274));
        } else if (item3) {
            SetText(row, "title2/Text", TextOf(20070));
            if (i == 0) {
                SetText(row, "Text", TextOf(20123));
                SetText(row, "time/Text", platform::Format(PreData::Instance()->GetText(20069), SeasonDaysLeft()));
            }
        }
        if (item1 || item2 || item3) {
            SetPriceLabel(row, *data);
            SetActive(Child(row, "ad"), !adFree && ShopGoods::Amount(*data, "IsRemoveAd") != 0);
        }
        row->gameObject()->name = platform::Format("shop{0}", i);
        // The tap handler holds references that it tests first, since the panel or the button may
        // be gone by then. It passes on the button because Purchase finds the row as the button's
        // parent.
        if (platform::Transform* buy = Child(row, "btn_buy"))
            PanelWidgets::OnTap(buy, this, [self = platform::Ref<ShopPanel>(this), button = platform::Ref<platform::Transform>(buy)] {
                if (self && button) self->BtnBuy(button.get());
            });
    }
    BuildStageRows();
    RefreshTitle();
    if (moreBtnTra) PanelWidgets::OnTap(moreBtnTra.get(), this, [self = platform::Ref<ShopPanel>(this)] {
        if (self) self->ShowMoreRows();
    });
    if (closeBtnTra) {
        PanelWidgets::OnTap(closeBtnTra.get(), this, [self = platform::Ref<ShopPanel>(this)] {
            if (self) self->CloseShop();
        });
    }
    built_ = true;
}

// Copies the "Item4" template once for each stored offer. All copies show the goods and price of
// the same Activity row; they differ in id, title and start time.
void ShopPanel::BuildStageRows() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->StageReward().empty()) return;
    const CsvRow* stage = StageRow();
    platform::Transform* item = Child(bgTra.get(), "Item4");
    if (!stage || !item) {
        platform::Log::Warning("ShopPanel: stage offers are open but there is no Activity row 4 or \"Item4\"");
        return;
    }
    stagePropColumns = {ShopGoods::PropColumns(*stage)};
    stageIds = SplitText(data->StageReward(), ';');
    stageStartTimes = SplitText(data->StageRewardTime(), ';');
    // Pads missing start times with "-1" and cuts surplus ones, so that each offer id has exactly
    // one time at its own index.
    stageStartTimes.resize(stageIds.size(), "-1");
    const bool adFree = IsAdFree();
    for (const std::string& n : stageIds) {
        platform::GameObject* copy = platform::Instantiate(item->gameObject(), contentTra.get());
        if (!copy) continue;
        platform::Transform* row = copy->transform();
        // Each copy goes to position 2 and pushes the earlier ones down, so the last stored offer
        // ends up highest among the offers. The first two children, shop0 and shop1, keep their
        // places.
        row->SetSiblingIndex(2);
        copy->SetActive(true);
        SetActive(Child(row, "time"), true);
        stageTimeTexts.emplace_back(ComponentAt<platform::Text>(row, "time/Text"));
        // The offer's worth against the plain coins of its price; no tag on a pack that gives no more.
        const int percent = OfferValue::Percent(*stage);
        SetActive(Child(row, "title/tip"), percent > 100);
        SetText(row, "title/tip/Text2", TextOf(20215, std::to_string(percent)));
        SetText(row, "title/Text", TextOf(20213, n));
        SetText(row, "s1/Text", platform::Format("{0:N0}", ShopGoods::Amount(*stage, "Gold")));
        const auto& columns = stagePropColumns[0];
        for (int slot = 2; slot <= 5; ++slot) {
            const size_t k = static_cast<size_t>(slot - 2);
            SetActive(Child(row, platform::Format("s{0}", slot)), k < columns.size());
            if (k < columns.size())
                SetText(row, platform::Format("s{0}/Text", slot),
                         platform::Format("x{0}", CellText(*stage, platform::Format("Prop{0}", columns[k] - 2).c_str())));
        }
        SetPriceLabel(row, *stage);
        SetActive(Child(row, "ad"), !adFree && ShopGoods::Amount(*stage, "IsRemoveAd") != 0);
        copy->name = kStagePrefix + n;
        if (platform::Transform* buy = Child(row, "btn_buy"))
            PanelWidgets::OnTap(buy, this, [self = platform::Ref<ShopPanel>(this), button = platform::Ref<platform::Transform>(buy)] {
                if (self && button) self->BtnBuy(button.get());
            });
    }
}

void ShopPanel::RefreshTitle() {
    if (!titleTra) return;
    const bool adFree = IsAdFree();
    SetText(titleTra.get(), "Text", TextOf(10087));
    SetActive(Child(titleTra.get(), "Text2"), adFree);
    SetActive(Child(titleTra.get(), "Image"), adFree);
    SetText(titleTra.get(), "Text2", TextOf(adFree ? 10162 : 10128));
}

// Sets absolute positions, so repeated calls do not add up. For an ad-free player it also hides
// the "ad" marks and the shop8 row. A page gets its top and bottom edges set in either case, while
// a panel is moved only for an ad-free player or when the level selection is open.
void ShopPanel::ApplyAdFreeLayout() {
    if (!contentTra) return;
    auto* view = scrollViewTra ? dynamic_cast<platform::RectTransform*>(scrollViewTra.get()) : nullptr;
    const bool adFree = IsAdFree();
    if (adFree) {
        for (int i = 0; i < contentTra->childCount(); ++i) SetActive(Child(contentTra->GetChild(i), "ad"), false);
        SetActive(Row("shop8"), false);
    }
    if (!view) return;
    if (IsPage()) {
        // A page has no compact layout and no "more" button: the list runs down to the tab bar,
        // leaving the ad-free note its room under the title.
        view->SetOffsetMax({view->offsetMax().x, adFree ? -PageListTopAdFree : -PageListTop});
        view->SetOffsetMin({view->offsetMin().x, PageListBottom});
    } else if (adFree) {
        view->SetAnchoredPosition({0, -224});
    } else if (LevelMapView().IsSelectLevelPanelOpen()) {
        view->SetAnchoredPosition({0, -50});
    }
}

void ShopPanel::OnEnable() {
    BaseUI<ShopPanel>::OnEnable();
    IsPanelShow = true;
    if (built_) RefreshWhenEnabled();
}

void ShopPanel::OnDisable() {
    IsPanelShow = false;
    BaseUI<ShopPanel>::OnDisable();
}

// Brings the rows, which are built only once, into line with player data that may have changed
// while the panel was disabled: the season pass, the shop1 row, the ad-free state and the stage
// offers. Offers that are gone are hidden, but no row is built here for a new one.
void ShopPanel::RefreshWhenEnabled() {
    IsPanelShow = true;
    RefreshTitle();
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (platform::Transform* pass = Row("shop0")) {
        const bool show = !data->IsPaySeason() && IsSeasonRunning();
        SetActive(pass, show);
        if (show) SetText(pass, "time/Text", platform::Format(PreData::Instance()->GetText(20069), SeasonDaysLeft()));
    }
    if (data->BeginnerBox() != -1) SetActive(Row("shop1"), false);
    ApplyAdFreeLayout();

    if (data->StageReward().empty()) {
        stageIds.clear();
        stageStartTimes.clear();
        stageTimeTexts.clear();
        for (int i = 0; contentTra && i < contentTra->childCount(); ++i)
            if (Contains(contentTra->GetChild(i)->gameObject()->name, kStagePrefix)) SetActive(contentTra->GetChild(i), false);
        return;
    }
    std::vector<std::string> stored = SplitText(data->StageReward(), ';');
    if (stageIds.empty() || stageIds.size() == stored.size()) return;
    for (int i = 0; contentTra && i < contentTra->childCount(); ++i)
        if (Contains(contentTra->GetChild(i)->gameObject()->name, kStagePrefix)) SetActive(contentTra->GetChild(i), false);
    // Runs from the end so that an erase does not shift the indices still to visit. With rows for
    // 12, 15 and 20 and stored offers 12 and 20, all three rows have just been hidden; 20 and 12
    // are shown again and 15 leaves the three lists.
    for (int k = static_cast<int>(stageIds.size()) - 1; k >= 0; --k) {
        const std::string id = stageIds[static_cast<size_t>(k)];
        if (std::find(stored.begin(), stored.end(), id) != stored.end()) {
            SetActive(Row(kStagePrefix + id), true);
            continue;
        }
        stageIds.erase(stageIds.begin() + k);
        if (k < static_cast<int>(stageStartTimes.size())) stageStartTimes.erase(stageStartTimes.begin() + k);
        if (k < static_cast<int>(stageTimeTexts.size())) stageTimeTexts.erase(stageTimeTexts.begin() + k);
    }
}

void ShopPanel::Start() {
    if (!built_) return;
    if (IsPage()) {
        // The home shell fits its pages to the safe area; the page keeps clear of its bars.
        if (auto* bg = dynamic_cast<platform::RectTransform*>(bgTra.get())) {
            bg->SetOffsetMax({bg->offsetMax().x, -ShellTopBar});
            bg->SetOffsetMin({bg->offsetMin().x, ShellTabBar});
        }
    }
    // Opened as a panel its box already covers the screen's safe area (BaseUIPanel::LoadPref does
    // that for every full-screen page), which keeps the top below a notch as a fit of the whole
    // panel would, and the bottom rows above a home bar, which such a fit would push off the screen.
    platform::Canvas::ForceUpdateCanvases();
    // The scale is the panel's laid-out width over the reference width, which is why the canvases
    // are updated just before it is read. At half the reference width every row is drawn at 0.5.
    // While the game screen is open rows may shrink but not grow past their own size.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(transform())) rowScale = rect->rect().width / ReferenceWidth;
    if (LevelScreenView().IsGameScreenOpen()) rowScale = std::min(rowScale, 1.0f);
    for (int i = 0; contentTra && i < contentTra->childCount(); ++i)
        contentTra->GetChild(i)->SetLocalScale({rowScale, rowScale, rowScale});
    // As a page of the home shell there is nothing to close.
    if (IsPage()) {
        SetActive(closeBtnTra.get(), false);
        ApplyAdFreeLayout();
    }
}

void ShopPanel::Update() {
    // Going from the last entry down keeps the remaining indices valid if an ending countdown
    // leads to an entry being erased, as UpdateStageRewardShow does. The start time is copied so
    // that such an erase cannot pull the text away during the call.
    for (int k = static_cast<int>(stageTimeTexts.size()) - 1; k >= 0; --k) {
        const std::string start = k < static_cast<int>(stageStartTimes.size()) ? stageStartTimes[static_cast<size_t>(k)] : "-1";
        Common::CheckCountdown(StageOfferSeconds, start, stageTimeTexts[static_cast<size_t>(k)].get(), 0);
    }
}

void ShopPanel::TakeArguments(const std::vector<std::string>& args) {
    for (const std::string& a : args) ShowPart(a);
}

// Switches to the compact layout: scrolling is off, the "more" button is shown and only rows named
// in the tuning value or standing for an offer are visible. Every row is hidden first and the
// chosen ones are then turned on by name, so the list must already be built. Any part other than
// "small" is ignored. ShowMoreRows leads back to the long list.
void ShopPanel::ShowPart(const std::string& part) {
    if (part != "small" || !contentTra) return;
    for (platform::Transform* t : {titleTra.get(), scrollViewTra.get(), moreBtnTra.get()})
        if (t) t->SetLocalScale({1, 1, 1});
    SetActive(Child(bgTra.get(), "Image"), false);
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(1);
        scrollRect->vertical = false;
    }
    SetActive(moreBtnTra.get(), true);
    for (int i = 0; i < contentTra->childCount(); ++i) SetActive(contentTra->GetChild(i), false);
    const int box = PlayerDataManager::Instance()->BeginnerBox();
    for (const std::string& s : SplitText(Tuning::Get().CompactShopSections, '=')) {
        const std::string name = "shop" + s;
        platform::Transform* row = Row(name);
        if (!row) {
            platform::Log::Warning("ShopPanel: the compact layout names " + name + ", which the list has not");
            continue;
        }
        // The two rows exclude each other: shop1 shows while BeginnerBox is -1, and shop4 takes
        // over once it has another value. If the tuning value lists both, exactly one of them is
        // visible.
        const bool hidden = (name == "shop1" && box != -1) || (name == "shop4" && box == -1);
        SetActive(row, !hidden);
    }
    const std::string offers = PlayerDataManager::Instance()->StageReward();
    if (!offers.empty()) {
        // The oldest open offer stands in for row 3; it is the first to run out.
        SetActive(Row("shop3"), false);
        SetActive(Row(kStagePrefix + SplitText(offers, ';').front()), true);
    }
    ScrollToTop();
}

// The list's top row at the top, whatever the rows shown before.
void ShopPanel::ScrollToTop() {
    if (auto* content = dynamic_cast<platform::RectTransform*>(contentTra.get()))
        content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    // Movement left over from a drag would otherwise carry the list away from the top again.
    if (scrollRect) scrollRect->StopMovement();
}

void ShopPanel::ShowMoreRows() {
    PanelWidgets::PlaySound("sound_levelclick");
    SetActive(moreBtnTra.get(), false);
    SetActive(Child(bgTra.get(), "Image"), true);
    if (scrollRect) scrollRect->vertical = true;
    // Switching everything on also brings back rows that have to stay hidden. The lines below turn
    // those off again, so they must come after this loop.
    for (int i = 0; contentTra && i < contentTra->childCount(); ++i) SetActive(contentTra->GetChild(i), true);
    PlayerDataManager* data = PlayerDataManager::Instance();
    // The pass shows only while a season runs and it is not bought, as when the shop opens.
    SetActive(Row("shop0"), !data->IsPaySeason() && IsSeasonRunning());
    if (data->BeginnerBox() != -1) SetActive(Row("shop1"), false);
    SetActive(Row("shop8"), false);
    if (!data->StageReward().empty()) {
        std::vector<std::string> stored = SplitText(data->StageReward(), ';');
        // A copied row can outlast its offer, so each one is checked against the stored ids:
        // "activity_StageReward15" is looked up as "15".
        for (int i = 0; contentTra && i < contentTra->childCount(); ++i) {
            const std::string& name = contentTra->GetChild(i)->gameObject()->name;
            if (Contains(name, kStagePrefix))
                SetActive(contentTra->GetChild(i), std::find(stored.begin(), stored.end(), name.substr(20)) != stored.end());
        }
    }
    ScrollToTop();
}

void ShopPanel::CloseShop() {
    PanelWidgets::PlaySound("sound_click");
    OnClose();
}

// Both entries buy the same row. They differ in who credits the boosters, which the grant in
// Purchase decides, and in how much of the panel ShowBought updates afterwards.
void ShopPanel::BtnBuy(platform::Transform* button) { Purchase(button, Entry::Buy); }
void ShopPanel::BtnBuy2(platform::Transform* button) { Purchase(button, Entry::Buy2); }

// Finds the row from the button, copies all that the callbacks need out of the table, and hands
// both callbacks to the store. A missing row, an unknown name, a row without data or a purchase
// already pending ends it before the store is asked.
void ShopPanel::Purchase(platform::Transform* button, Entry entry) {
    platform::Transform* row = button ? button->parent() : nullptr;
    if (!row) return;
    if (StorePurchase::IsPending()) return;
    PanelWidgets::PlaySound("sound_levelclick");
    const std::string name = row->gameObject()->name;
    const CsvRow* data = nullptr;
    bool stageOffer = false;
    std::string stageId;
    // An offer row's name holds the offer id and not a table index, so its data come from the one
    // Activity row that all offers share. Any other row is read from its number: "shop7" stands
    // for row 7 of the Shop table.
    if (Contains(name, kStagePrefix)) {
        stageOffer = true;
        stageId = name.substr(20);
        curRowIndex = StageActivityRow;
        data = StageRow();
    } else if (name.rfind("shop", 0) == 0) {
        int index = -1;
        if (!platform::TryParseInt(name.substr(4), index) || !(data = ShopRow(index))) {
            platform::Log::Warning("ShopPanel: no table row for " + name);
            return;
        }
        curRowIndex = index;
    }
    if (!data) return;
    const int isRemoveAd = ShopGoods::Amount(*data, "IsRemoveAd");
    const std::vector<std::string> rewards = ShopGoods::BuildRewardList(*data, !stageOffer);
    std::array<int, 4> boosters{};
    for (int c = 0; c < 4; ++c) boosters[static_cast<size_t>(c)] = ShopGoods::Amount(*data, platform::Format("Prop{0}", c + 1).c_str());
    const bool inGame = LevelScreenView().IsGameScreenOpen();
    // The product type has to agree with the one BuildRows declared, where row 8 is the only
    // non-consumable.
    StorePurchase::Product product{CellText(*data, "ShopName"),
                                   name == "shop8" ? platform::ProductType::NonConsumable : platform::ProductType::Consumable};

    // The grant stores everything the purchase gives; it runs even if the shop has closed meanwhile.
    auto grant = [name, isRemoveAd, rewards, boosters, stageOffer, stageId, entry, inGame] {
        // The captures are copies and include no panel, so nothing here depends on the shop still
        // being open. The ad-free step comes first because the shop0 and shop8 branches return
        // before any goods are handed out; for shop8 it is the only thing granted.
        PlayerDataManager* pd = PlayerDataManager::Instance();
        if (isRemoveAd == 1) MakeAdFree();
        if (name == "shop0") {
            pd->SetIsPaySeason(true);
            if (!inGame) BaseUIPanel::Instance()->LoadPref(PanelId::SeasonPanel, false, true);
            return;
        }
        if (name == "shop8") return;
        if (entry == Entry::Buy) {
            ShowReward(rewards, true);
        } else {
            // addProps is false here because the loop below credits the boosters itself; the panel
            // must not add them a second time.
            ShowReward(rewards, false);
            // Prop1..Prop4 are the boosters Light, Thunder, Wind and Fire.
            static constexpr PropType kBoosters[4] = {PropType::Booster_Light, PropType::Booster_Thunder,
                                                      PropType::Booster_Wind, PropType::Booster_Fire};
            for (size_t c = 0; c < 4; ++c)
                if (boosters[c] > 0) Wallet::Grant(kBoosters[c], boosters[c], {.reason = "Money", .source = "ShopPanel"});
        }
        // BeginnerBox at -1 means that shop1 is still on offer. Any other value hides that row
        // when the shop is next enabled, so buying it must leave -1 behind.
        if (pd->BeginnerBox() == -1 && name == "shop1") pd->SetBeginnerBox(1);
        if (stageOffer) {
            // The level map is told the place the offer had before its removal. With -1 the offer
            // had already left the stored lists, and the map is not called.
            int k = RetireStoredStageOffer(stageId);
            if (k >= 0)
                LevelMapView().RefreshStageRewardButton(k);
        }
    };
    // The panel may be gone when the store answers, so self is tested before each use. A purchase
    // that did not go through ends here and leaves the screen as it was.
    auto done = [self = platform::Ref<ShopPanel>(this), name, stageOffer, stageId, entry, inGame](bool bought) {
        if (!bought) return;
        // Inside a level a bought pass just closes the shop. Outside one the grant has opened the
        // season panel instead, and the shop's row is updated below.
        if (name == "shop0" && inGame) {
            if (self) self->OnClose();
            return;
        }
        if (self) self->ShowBought(name, stageOffer, stageId, entry);
    };
    StorePurchase::Buy(product, "ShopPanel", ShopGoods::Price(*data), std::move(grant), std::move(done));
}

// Changes only what is on screen and reads the player data to do so, which means the grant must
// have stored its results first. Otherwise the shop1 branch would still see BeginnerBox at -1 and
// leave the bought row up.
void ShopPanel::ShowBought(const std::string& rowName, bool stageOffer, const std::string& stageId, Entry entry) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (rowName == "shop0") SetActive(Row("shop0"), !data->IsPaySeason() && IsSeasonRunning());
    if (rowName == "shop8") SetActive(Row("shop8"), false);
    if (rowName == "shop1" && data->BeginnerBox() != -1) {
        SetActive(Row("shop1"), false);
        std::vector<std::string> sections = SplitText(Tuning::Get().CompactShopSections, '=');
        // The last listed section takes the place of the bought row. With "1=2=4" that is shop4,
        // the row ShowPart keeps hidden while BeginnerBox is -1.
        if (!sections.empty()) SetActive(Row("shop" + sections.back()), true);
        if (entry == Entry::Buy)
            LevelMapView().RefreshMap();
    }
    if (stageOffer) {
        SetActive(Row(kStagePrefix + stageId), false);
        auto it = std::find(stageIds.begin(), stageIds.end(), stageId);
        // The lists are matched by id here, since positions may have changed while the store was
        // busy. An id that has already left them is skipped.
        if (it != stageIds.end()) {
            const auto k = it - stageIds.begin();
            stageIds.erase(it);
            if (k < static_cast<std::ptrdiff_t>(stageStartTimes.size())) stageStartTimes.erase(stageStartTimes.begin() + k);
            if (k < static_cast<std::ptrdiff_t>(stageTimeTexts.size())) stageTimeTexts.erase(stageTimeTexts.begin() + k);
        }
    }
    RefreshTitle();
    // Needed for Buy2, which skips ApplyAdFreeLayout below and would otherwise keep its "ad" marks
    // on screen.
    if (IsAdFree())
        for (int i = 0; contentTra && i < contentTra->childCount(); ++i) SetActive(Child(contentTra->GetChild(i), "ad"), false);
    if (entry == Entry::Buy) ApplyAdFreeLayout();
}

// Removes an offer that has run out: its row is destroyed and its entry leaves the three lists, so
// Update stops counting it. Other states and an index outside the label list are ignored, and the
// stored offers are not touched. If the label is already gone no row can be found, but the entry
// is still dropped.
void ShopPanel::UpdateStageRewardShow(const std::string& state, int index) {
    if (state != "over" || index < 0 || index >= static_cast<int>(stageTimeTexts.size())) return;
    const size_t k = static_cast<size_t>(index);
    platform::Text* label = stageTimeTexts[k].get();
    // The label sits at "<row>/time/Text".
    platform::Transform* row = label && label->transform()->parent() ? label->transform()->parent()->parent() : nullptr;
    if (row) platform::Destroy(row->gameObject());
    stageTimeTexts.erase(stageTimeTexts.begin() + index);
    if (k < stageIds.size()) stageIds.erase(stageIds.begin() + index);
    if (k < stageStartTimes.size()) stageStartTimes.erase(stageStartTimes.begin() + index);
}

}  // namespace Pellora
