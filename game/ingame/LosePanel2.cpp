/*
 * Sells one fixed bundle after a lost level: Awake reads its contents from the Activity table,
 * Start shows them, and the buy button takes them through a store purchase to Grant. Two flags
 * steer the panel: purchasing_ is true while a store answer is awaited, and done_ once the panel
 * is closing or the bundle has been granted. Lasting goods are stored at once, while the extra
 * shots reach the level after the panel has gone, through the static grant functions of
 * LosePanel1.
 */
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/LosePanel2.h"
#include "game/framework/PanelNodes.h"


#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/ProductCatalogue.h"
#include "game/data/TableColumns.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/ResultPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using PanelNodes::SetText;

// A zero-based index, so the table needs at least two rows.
constexpr int kBundleRow = 1;

// Text that is no number and negative numbers both become 0 with a warning: "-3" gives 0, "12"
// gives 12. A bad cell thus drops one item and not the whole bundle.
int CellInt(const CsvRow& row, ActivityColumn column) {
    int v = 0;
    if (!platform::TryParseInt(Cell(row, column), v) || v < 0) {
        platform::Log::Warning(platform::Format("LosePanel2: bundle column {0} is no count: \"{1}\"; 0 it is",
                                                std::string(EnumName(column)), Cell(row, column)));
        return 0;
    }
    return v;
}

}  // namespace

void LosePanel2::Awake() {
    BaseUI<LosePanel2>::Awake();
    ReadBundle();
}

void LosePanel2::ReadBundle() {
    std::shared_ptr<const CsvRows> table = PreData::Instance()->Activity();
    // bundle_ keeps its initial values in this case, and Start still fills the panel from them.
    if (!table || static_cast<int>(table->size()) <= kBundleRow) {
        platform::Log::Warning("LosePanel2: Data/Activity has no bundle row; the offer sells nothing");
        return;
    }
    const CsvRow& row = (*table)[kBundleRow];
    bundle_.gold = CellInt(row, ActivityColumn::Gold);
    bundle_.props[0] = CellInt(row, ActivityColumn::Prop1);
    bundle_.props[1] = CellInt(row, ActivityColumn::Prop2);
    bundle_.props[2] = CellInt(row, ActivityColumn::Prop3);
    bundle_.props[3] = CellInt(row, ActivityColumn::Prop4);
    // Only exactly 1 switches the ads off; any other number counts as no.
    bundle_.removeAds = CellInt(row, ActivityColumn::IsRemoveAd) == 1;
    bundle_.productId = Cell(row, ActivityColumn::ShopName);
}

void LosePanel2::Start() {
    bgRoot = transform()->Find("bg");
    PreData* pre = PreData::Instance();
    SetText(bgRoot.get(), "title/Text", pre->GetText(20036));
    SetText(bgRoot.get(), "Text", pre->GetText(20035));
    SetText(bgRoot.get(), "icon1/Text2", platform::Format("  {0}", bundle_.gold));
    // Prop 0 belongs to icon2 and prop 3 to icon5, because icon1 shows the gold.
    for (int i = 0; i < 4; ++i) SetText(bgRoot.get(), "icon" + std::to_string(i + 2) + "/Text", platform::Format("x{0}", bundle_.props[i]));
    SetText(bgRoot.get(), "shots/Text", platform::Format("+{0}", Tuning::Get().SecondLoseExtraShots));
    SetText(bgRoot.get(), "btn_buy/Text", pre->GetText(10137));
    ShowPrice();
    auto bind = [this](const char* path, std::function<void()> fn) {
        platform::Transform* t = bgRoot ? bgRoot->Find(path) : nullptr;
        if (auto* button = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr)
            button->onClick.AddListener(std::move(fn), AliveToken());
    };
    platform::Ref<LosePanel2> self(this);
    bind("btn_close", [self] { if (self) { PanelWidgets::PlaySound("sound_click"); self->OnClose(); } });
    bind("btn_buy", [self] { if (self) self->OnBuy(); });
}

// The price is the store's own text for the product (the table's until the store knows it).
void LosePanel2::ShowPrice() {
    // The price is written twice: at once with the text available now, and again when the
    // catalogue is reported as known. If that fails, the first text stays.
    if (bundle_.productId.empty()) return;
    SetText(bgRoot.get(), "icon1/Text", ProductCatalogue::PriceText(bundle_.productId));
    ProductCatalogue::EnsureStoreKnowsAll(platform::Owned(this, [this](bool ok) {
        if (ok) SetText(bgRoot.get(), "icon1/Text", ProductCatalogue::PriceText(bundle_.productId));
    }));
}

void LosePanel2::OnClose() {
    // The panel can't be closed while a purchase is pending, so the answer still finds it and can
    // grant the bundle.
    if (done_ || purchasing_) return;
    done_ = true;
    PanelWidgets::PlaySound("sound_click");
    // Where to go next is decided only once the panel reports itself gone. The lambda captures
    // nothing and reads all it needs from the singletons.
    BaseUIBase::OnClose([](bool gone) {
        if (!gone) return;
        PlayerDataManager* data = PlayerDataManager::Instance();
        BaseUIPanel* panels = BaseUIPanel::Instance();
        // "0;null" is the stored form of no gift, so it counts the same as an empty text.
        bool gift = !data->CurlevelGift().empty() && data->CurlevelGift() != "0;null";
        // The confirmation needs all three: normal mode, a gift, and level 21 or higher. Otherwise
        // the result screen opens.
        if (LevelAttempt::Current().Mode == GameMode::Normal && gift && data->CurSelectLevel() > 20) {
            panels->OpenPanel(PanelId::SurePanel2, {"loseSure"}, true);
            return;
        }
        panels->LoadPref(PanelId::ResultPanel, true);
        if (ResultPanel* result = ResultPanel::Instance()) result->Init("lose", 0);
    });
}

void LosePanel2::OnBuy() {
    // One tap, one purchase: later taps wait for the store's answer.
    if (done_ || purchasing_) return;
    PanelWidgets::PlaySound("sound_levelclick");
    if (bundle_.productId.empty()) {
        platform::Log::Warning("LosePanel2: the bundle names no product; nothing to buy");
        return;
    }
    // Set before the catalogue call, because AskStore clears it: if the callback ran at once,
    // setting it afterwards would leave the panel locked.
    purchasing_ = true;
    // The store knows the whole catalogue from start-up; told again if it does not.
    ProductCatalogue::EnsureStoreKnowsAll(platform::Owned(this, [this](bool) { AskStore(); }));
}

// Every way out resets purchasing_, either here or in the purchase callback; otherwise neither
// button would respond again.
void LosePanel2::AskStore() {
    platform::PurchaseStore& store = platform::Sdk::Store();
    const platform::Product* product = store.FindProduct(bundle_.productId);
    if (!product) {
        purchasing_ = false;
        platform::Log::Warning("LosePanel2: the store does not sell " + bundle_.productId);
        return;
    }
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackInitiatePurchase("LosePanel2", bundle_.productId, static_cast<float>(product->price), "", 1);
    store.Purchase(bundle_.productId, platform::Owned(this, [this](const platform::PurchaseResult& result) {
        purchasing_ = false;
        // The product is looked up again for the answer instead of keeping the earlier pointer
        // across the wait.
        const platform::Product* bought = platform::Sdk::Store().FindProduct(bundle_.productId);
        if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
            analytics->TrackPurchaseResult("LosePanel2", bundle_.productId, bought, result.success ? "success" : "failed",
                                           result.success ? "" : std::string(platform::PurchaseFailureName(result.failure)),
                                           false, "");
        // done_ is still false, so after a failed purchase the player can try again or close the
        // panel.
        if (!result.success) {
            platform::Log::Info("LosePanel2: purchase not made: " + result.message);
            return;
        }
        // Only a confirmation for this very product may grant the bundle.
        if (result.productId != bundle_.productId) {
            platform::Log::Warning("LosePanel2: the store confirmed " + result.productId + " for the bundle; nothing granted");
            return;
        }
        Grant();
    }));
}

void LosePanel2::Grant() {
    done_ = true;
    PlayerDataManager* data = PlayerDataManager::Instance();
    bool removeAds = false;
    {
        // The pack's flag, gold and boosters are stored together.
        platform::Prefs::Batch batch;
        // removeAds records that the flag has changed just now; the ad manager is told after the
        // batch has ended, and not at all for a player who already had it.
        if (bundle_.removeAds && !data->IsRemoveAdsPlayer()) {
            data->SetIsRemoveAdsPlayer(true);
            removeAds = true;
        }
        if (bundle_.gold > 0) Wallet::Grant(Currency::Gold, bundle_.gold, {.reason = "Don'tGiveUp", .source = "LosePanel2"});
        // The index doubles as the booster kind: props 0 to 3 become Light, Thunder, Wind and
        // Fire. Counts of 0 are ignored by AddBoosterNum.
        for (int i = 0; i < 4; ++i) LosePanel1::AddBoosterNum(bundle_.props[i], i, "LosePanel2", "Money");
    }
    if (removeAds)
        if (AdServerManager* ads = AdServerManager::Instance(); ads && ads->CheckInit()) ads->RemoveAds(true);
    RemoveBack();
    // finish works from this copy and from locals after it has called Destroy, so it reads no
    // member of the panel from then on.
    Bundle bundle = bundle_;
    auto finish = [this, bundle] {
        // Read before Destroy, as it becomes the reason of the delayed shot grant.
        std::string name = gameObject()->name;
        platform::Destroy(gameObject());
        int shots = Tuning::Get().SecondLoseExtraShots;
        KestUtils::Instance()->DoBeforeTime("buy1", 0.7f, [shots, name](int, int) { LosePanel1::AddShootBubbleNum(shots, name, 0); });
        LosePanel1::ShowShotsAdded(shots);
        static constexpr const char* kSlots[4] = {"PropA", "PropB", "PropC", "PropD"};
        GameUIManager* ui = GameUIManager::Instance();
        // Shows "+n" over the bar slot of each booster received, for example "+2" at PropB when
        // props[1] is 2. A missing slot, label or HUD only costs the animation, since the boosters
        // are stored already.
        for (int i = 0; i < 4 && ui; ++i) {
            if (bundle.props[i] == 0) continue;
            platform::GameObject* slot = platform::GameObject::Find(std::string("UICanvas/GameUI/BottomBarB/Content/") + kSlots[i]);
            platform::Transform* label = slot ? slot->transform()->Find("ShowText") : nullptr;
            if (!label) continue;
            if (auto* text = label->gameObject()->GetComponent<platform::Text>()) text->SetText(platform::Format("+{0}", bundle.props[i]));
            ui->ShowTextMove(label, true);
        }
    };
    // Without a background there is nothing to animate, but the shots must still be granted, so
    // finish runs directly.
    if (bgRoot) platform::DOScale(bgRoot.get(), 0.3f, 0.2f).SetEase(platform::Ease::InBack).SetOwner(this).OnComplete(finish);
    else finish();
}

}  // namespace Pellora
