/*
 * Gives out shop goods for ads watched or diamonds spent: two daily slots, goods priced in
 * diamonds, and a five-step reward track that fills with a stored count. SetUp runs once, binding
 * the template's nodes, reading stored state and tables, then building the sections and their
 * taps. A claim or purchase stores its change and opens the reward panel inside one Prefs batch.
 * slotCounts, slotTimes and freeBoxStates mirror the stored slot text and have to change together.
 * IsCanAdRewardGet also sets lastReachedStep, so it must run before code that reads that field.
 * Update ends the waits: the track's restart and the slots' cooldowns.
 */
#include "game/data/Edition.h"
#include "game/data/Tuning.h"
#include "game/framework/PanelNodes.h"
#include "game/shop/ShopPanel_Free.h"

#include <algorithm>
#include <cmath>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/LevelMapPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/framework/WalletCounter.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/RewardKind.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/ShopGoods.h"
#include "game/shop/ShopPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

using namespace PanelNodes;

namespace {

// Six "claims,time" pairs, where a time of "-1" means no cooldown is running. The panel works with
// the first two pairs and carries the rest along when it stores.
constexpr const char* kDefaultFreeBox = "0,-1;0,-1;0,-1;0,-1;0,-1;0,-1";

std::string TextOf(int id) { return platform::Format(PreData::Instance()->GetText(id)); }

// Dimmed and not clickable, or back to normal.
void SetUsable(platform::Transform* button, bool on) {
    // Null is accepted, so callers can pass the result of a child lookup straight in.
    if (!button) return;
    if (auto* group = button->gameObject()->GetComponent<platform::CanvasGroup>()) {
        group->SetAlpha(on ? 1.0f : 0.6f);
        group->SetInteractable(on);
    }
    // The Button is switched as well as the group, so a button without a CanvasGroup still stops
    // reacting, though it does not dim.
    if (auto* b = button->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(on);
}

// Text that is not a whole number gives the fallback, so a damaged cell or stored value never
// stops the panel: "12" gives 12, "abc" with fallback 0 gives 0.
int Whole(const std::string& text, int fallback) {
    int v = 0;
    return platform::TryParseInt(text, v) ? v : fallback;
}

// The stored claim mask, five '0'/'1'; anything else is logged and read as unclaimed.
std::string Mask() {
    std::string mask = PlayerDataManager::Instance()->ShopFree_adRewardGet();
    // The length check is what lets callers index the mask with any step below StepCount without
    // testing again.
    const bool ok = mask.size() == ShopPanel_Free::StepCount &&
                    std::all_of(mask.begin(), mask.end(), [](char c) { return c == '0' || c == '1'; });
    if (ok) return mask;
    platform::Log::Warning("ShopPanel_Free: claim mask '" + platform::Log::Cut(mask) + "' is not five 0/1 marks; read as 00000");
    return "00000";
}

// Entries of `rewards` are "kind;amount" strings. `rewardSource` tells how the goods were earned:
// "Free", "Ad" or "Diamonds".
void OpenReward(const std::vector<std::string>& rewards, const std::string& rewardSource) {
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!panel) {
        platform::Log::Warning("ShopPanel_Free: the reward panel did not open");
        return;
    }
    // Set before Actions, so the panel already knows the edition when it handles the rewards.
    if (Edition::Get().IsFree) panel->isFreeEdition = true;
    panel->Actions(RewardBoxType::box, "shop_free", std::nullopt, "chest", rewards, true, rewardSource,
                   platform::Vector3::zero());
}

// Points into the table rather than copying the row. Null for a missing table or an index outside
// it, which callers have to check. Rows 0 and 1 belong to the free slots, and the diamond goods
// start at row 2.
const CsvRow* FreeRow(int r) {
    auto table = PreData::Instance()->Shop_Free();
    if (!table || r < 0 || r >= static_cast<int>(table->size())) return nullptr;
    return &(*table)[static_cast<size_t>(r)];
}

// A missing column reads as empty text; the row is const, so a plain [] lookup is not available.
std::string CellText(const CsvRow& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

const platform::FieldTable<ShopPanel_Free>& ShopPanel_Free::Fields() {
    static const platform::FieldTable<ShopPanel_Free> table{"ShopPanel_Free", {
        platform::Field<&ShopPanel_Free::GoldPngs>("GoldPngs"),
        platform::Field<&ShopPanel_Free::PropPngs>("PropPngs"),
        platform::Field<&ShopPanel_Free::DiamondsPngs>("DiamondsPngs"),
        platform::Field<&ShopPanel_Free::BoxPngs>("BoxPngs"),
    }};
    return table;
}

void ShopPanel_Free::OnEnable() {
    BaseUI<ShopPanel_Free>::OnEnable();
    IsPanelShow = true;
    // Before SetUp there is nothing to draw. On a later enable the track is redrawn, because the
    // stored count can have changed while the panel was hidden.
    if (setUp_) AdRewardUpdate();
}

void ShopPanel_Free::OnDisable() {
    IsPanelShow = false;
    BaseUI<ShopPanel_Free>::OnDisable();
}

void ShopPanel_Free::Start() { SetUp(); }

// Null when the section is missing or has too few children. `k` must not be negative, as only the
// upper end is checked.
platform::Transform* ShopPanel_Free::Slot(int k) const {
    return freeSlotsTra && k < freeSlotsTra->childCount() ? freeSlotsTra->GetChild(k) : nullptr;
}

// The order matters: nodes are bound first, then stored state and tables are read, and only then
// are the sections built from them. The flag makes a second call do nothing, so taps are not
// registered twice.
void ShopPanel_Free::SetUp() {
    if (setUp_) return;
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdShowButton(gameObject()->name, "reward");
    bgTra = platform::Ref<platform::Transform>(transform()->Find("bg"));
    scrollViewTra = platform::Ref<platform::Transform>(Child(bgTra.get(), "Scroll View"));
    contentTra = platform::Ref<platform::Transform>(Child(scrollViewTra.get(), "Viewport/Content"));
    freeSlotsTra = platform::Ref<platform::Transform>(Child(contentTra.get(), "goods1"));
    diamondGoodsTra = platform::Ref<platform::Transform>(Child(contentTra.get(), "goods2"));
    adTrackTra = platform::Ref<platform::Transform>(Child(contentTra.get(), "free_item_ad"));
    progressTra = platform::Ref<platform::Transform>(Child(adTrackTra.get(), "progress"));
    receiveBtnTra = platform::Ref<platform::Transform>(Child(adTrackTra.get(), "btn_receive"));
    stepsTra = platform::Ref<platform::Transform>(Child(adTrackTra.get(), "rewards"));
    titleTextTra = platform::Ref<platform::Transform>(Child(adTrackTra.get(), "Text_title"));
    trackCountdownText = platform::Ref<platform::Text>(ComponentAt<platform::Text>(adTrackTra.get(), "Text_countDown"));
    topTra = platform::Ref<platform::Transform>(Child(bgTra.get(), "Content"));
    backBtnTra = platform::Ref<platform::Transform>(Child(topTra.get(), "top/btn_back"));
    goldTra = platform::Ref<platform::Transform>(Child(topTra.get(), "top/gold"));
    lotteryTra = platform::Ref<platform::Transform>(Child(topTra.get(), "top/lottery"));
    // Only logged: the builders below test for the sections, so the rest of the page still comes
    // up.
    if (!adTrackTra || !freeSlotsTra || !diamondGoodsTra) platform::Log::Warning("ShopPanel_Free: the template lacks a section");

    PlayerDataManager* data = PlayerDataManager::Instance();
    freeBoxStates = SplitText(data->ShopFree_freeBox(), ';');
    // Fewer than two pairs cannot describe both slots, so the whole text is replaced by the
    // default, not just the missing pair.
    if (freeBoxStates.size() < 2) {
        platform::Log::Warning("ShopPanel_Free: free slots '" + platform::Log::Cut(data->ShopFree_freeBox()) + "' unreadable; both slots free");
        freeBoxStates = SplitText(kDefaultFreeBox, ';');
    }
    for (int k = 0; k < 2; ++k) {
        std::vector<std::string> pair = SplitText(freeBoxStates[static_cast<size_t>(k)], ',');
        // A pair "2,-1" gives count 2 and no cooldown. A negative or unreadable count becomes 0,
        // which makes the slot's next claim a free one.
        slotCounts[static_cast<size_t>(k)] = pair.empty() ? 0 : std::max(0, Whole(pair[0], 0));
        slotTimes[static_cast<size_t>(k)] = pair.size() > 1 ? pair[1] : "-1";
    }
    slotDailyLimits = Tuning::Get().FreeSlotDailyLimits;
    slotCooldowns = Tuning::Get().FreeSlotCooldowns;
    // Forces exactly two entries, since both lists are indexed by slot: a setting of {5} becomes
    // {5, 3}, and a third value is cut off.
    slotDailyLimits.resize(2, 3);
    slotCooldowns.resize(2, 600);

    freePropColumns.clear();
    if (auto table = PreData::Instance()->Shop_Free())
        for (const CsvRow& row : *table) freePropColumns.push_back(ShopGoods::PropColumns(row));

    thresholds.clear();
    stepRewards.clear();
    stepRewardLists.clear();
    // Row 0 of the grid holds the thresholds and row 1 the rewards. Column 0 is skipped, so step 0
    // is read from column 1.
    auto grid = PreData::Instance()->AdCountReward();
    for (int i = 1; i <= StepCount; ++i) {
        int threshold = 0;
        std::string rewards;
        if (grid && grid->size() >= 2 && i < static_cast<int>((*grid)[0].size()) && i < static_cast<int>((*grid)[1].size())) {
            threshold = Whole((*grid)[0][static_cast<size_t>(i)], 0);
            rewards = (*grid)[1][static_cast<size_t>(i)];
        } else {
            platform::Log::Warning(platform::Format("AdCountReward: step {0} is missing; it gives nothing", i - 1));
        }
        // Pushed for a missing step too, with threshold 0 and no rewards. The three step lists
        // thus end up with StepCount entries each, and later code indexes them without a size
        // check.
        thresholds.push_back(threshold);
        std::map<int, int> kinds;
        std::vector<std::string> list;
        // A cell "1=50;3=2" becomes the kinds {1: 50, 3: 2} and the list "1;50", "3;2". Parts
        // without exactly one '=' are dropped. If a kind is repeated, the map keeps its last
        // amount while the list keeps both entries. The map serves the step icons, the list the
        // payout.
        for (const std::string& part : SplitText(rewards, ';')) {
            std::vector<std::string> kv = SplitText(part, '=');
            if (kv.size() != 2) continue;
            kinds[Whole(kv[0], 0)] = Whole(kv[1], 0);
            list.push_back(platform::Format("{0};{1}", kv[0], kv[1]));
        }
        stepRewards.push_back(std::move(kinds));
        stepRewardLists.push_back(std::move(list));
    }
    // Set before the sections are built, because AdRewardUpdate returns at once while this is
    // false and the track would stay undrawn.
    setUp_ = true;
    // The sections are drawn for the 1537-unit wide reference screen; a narrower one shrinks them.
    platform::Canvas::ForceUpdateCanvases();
    // The forced canvas update just before makes the width current. A page 1080 wide gives 1080 /
    // 1537, about 0.70; one of 1537 or wider stays at 1.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(transform()); rect && contentTra) {
        const float scale = std::min(1.0f, rect->rect().width / ShopPanel::ReferenceWidth);
        for (int i = 0; i < contentTra->childCount(); ++i) contentTra->GetChild(i)->SetLocalScale({scale, scale, scale});
    }
    // This has to come before RefreshFreeSlots: it binds the countdown label of a slot that is
    // still cooling down, and RefreshFreeSlots leaves slots with such a label alone.
    BuildFreeShop();
    RefreshFreeSlots();
    UpdateUITextShow();
    if (backBtnTra) PanelWidgets::OnTap(backBtnTra.get(), this, [self = platform::Ref<ShopPanel_Free>(this)] {
        if (self) self->OnClose();
    });
    // As a page of the home shell the shell's own bar shows the counters and there is no way back;
    // the page keeps clear of the shell's bars.
    if (!IsPopup) {
        SetActive(Child(topTra.get(), "top"), false);
        if (auto* ribbon = dynamic_cast<platform::RectTransform*>(Child(bgTra.get(), "ribbon"))) ribbon->SetAnchoredPosition({0, -130});
        if (auto* view = dynamic_cast<platform::RectTransform*>(scrollViewTra.get())) {
            view->SetSizeDelta({view->sizeDelta().x, -300});
            view->SetAnchoredPosition({0, -110});
        }
        // Replaces the template's vertical offsets with the heights of the shell's bars and keeps
        // the horizontal ones.
        if (auto* bg = dynamic_cast<platform::RectTransform*>(bgTra.get())) {
            bg->SetOffsetMax({bg->offsetMax().x, -ShopPanel::ShellTopBar});
            bg->SetOffsetMin({bg->offsetMin().x, ShopPanel::ShellTabBar});
        }
    }
}

// The steps and their counts under the points of the bar their thresholds reach. In world space,
// which needs the page to have a size: a page popping in from scale 0 places them a frame later.
bool ShopPanel_Free::PlaceSteps() {
    auto* bar = progressTra ? dynamic_cast<platform::RectTransform*>(progressTra.get()) : nullptr;
    // A scale near zero would put every step at the same x. False makes Update try again on the
    // next frame.
    if (!bar || std::abs(bar->lossyScale().x) < 1e-3f) return false;
    const int max = TrackMaxCount();
    platform::Transform* labels = Child(adTrackTra.get(), "targetText");
    for (int i = 0; i < StepCount; ++i) {
        platform::Transform* step = stepsTra && i < stepsTra->childCount() ? stepsTra->GetChild(i) : nullptr;
        platform::Transform* label = labels && i < labels->childCount() ? labels->GetChild(i) : nullptr;
        const float w = bar->rect().width;
        // The threshold's share of the full count, measured from the middle of the bar. With a
        // width of 800, a full count of 20 and a threshold of 5 this is 800 * 5 / 20 - 400 = -200,
        // a quarter of the way along. TrackMaxCount is at least 1, so the division is defined.
        const float x = bar->TransformPoint({w * static_cast<float>(thresholds[static_cast<size_t>(i)]) / static_cast<float>(max) - w / 2, 0, 0}).x;
        // Only x is taken from the bar; the step and its label keep their own height and depth.
        for (platform::Transform* t : {step, label})
            if (t) t->SetPosition({x, t->position().y, t->position().z});
    }
    return true;
}

// Draws the sections from the loaded state and registers the taps. The taps carry only an index,
// and the handlers check the state again when they run.
void ShopPanel_Free::BuildFreeShop() {
    AdRewardUpdate();
    stepsPlaced_ = PlaceSteps();
    for (int i = 0; i < StepCount; ++i) {
        platform::Transform* step = stepsTra && i < stepsTra->childCount() ? stepsTra->GetChild(i) : nullptr;
        if (step) PanelWidgets::OnTap(step, this, [self = platform::Ref<ShopPanel_Free>(this), i] {
            if (self) self->ClaimAdRewardStep(i);
        });
    }
    if (receiveBtnTra) PanelWidgets::OnTap(receiveBtnTra.get(), this, [self = platform::Ref<ShopPanel_Free>(this)] {
        if (self) self->ReceiveAllAdRewards();
    });

    for (int k = 0; freeSlotsTra && k < freeSlotsTra->childCount(); ++k) {
        platform::Transform* slot = freeSlotsTra->GetChild(k);
        SetActive(Child(slot, "btn_buy/tip"), false);
        SetText(slot, "title/Text", k == 0 ? TextOf(20134) : k == 1 ? TextOf(20130) : "");
        // Slots past the second get an empty title and no tip, and are otherwise left as the
        // template has them.
        if (k > 1) continue;
        const size_t ks = static_cast<size_t>(k);
        // The day's first claim needs no ad, so the ad mark is hidden and the tip shown.
        // RefreshFreeSlots swaps the two once the count reaches 1.
        if (slotCounts[ks] == 0) {
            SetActive(Child(slot, "btn_buy/show/ad"), false);
            SetActive(Child(slot, "btn_buy/tip"), true);
        }
        SetText(slot, "btn_buy/show/Text", TextOf(20071));
        SetActive(Child(slot, "btn_buy"), true);
        SetText(slot, "Text_adCount", platform::Format("{0}:{1}", TextOf(20137), slotDailyLimits[ks] - slotCounts[ks]));
        SetActive(Child(slot, "Text_countDown"), false);
        // A cooldown stored in an earlier session is picked up here. Binding the label is what
        // makes Update count it down; without it the button would stay hidden.
        if (slotTimes[ks] != "-1") {
            SetActive(Child(slot, "btn_buy"), false);
            SetActive(Child(slot, "Text_countDown"), true);
            (k == 0 ? diamondsCountdownText : chestCountdownText) = platform::Ref<platform::Text>(ComponentAt<platform::Text>(slot, "Text_countDown"));
        }
        if (platform::Transform* buy = Child(slot, "btn_buy")) {
            auto* button = buy->gameObject()->GetComponent<platform::Button>();
            PanelWidgets::OnTap(buy, this, [self = platform::Ref<ShopPanel_Free>(this), b = platform::Ref<platform::Button>(button), k] {
                if (self) self->OnFreeSlotButton(b.get(), k);
            });
        }
    }

    const std::vector<platform::Sprite*>* uiIcons = LevelScreenView().GameUISprites("rewardIconPngs");
    auto icons = uiIcons ? *uiIcons : std::vector<platform::Sprite*>{};
    for (int g = 0; diamondGoodsTra && g < diamondGoodsTra->childCount(); ++g) {
        platform::Transform* good = diamondGoodsTra->GetChild(g);
        // The first good is row 2, after the two rows of the free slots.
        const int r = g + 2;
        const CsvRow* row = FreeRow(r);
        if (!row) {
            platform::Log::Warning(platform::Format("ShopPanel_Free: good {0} has no Shop_Free row; hidden", g));
            SetActive(good, false);
            continue;
        }
        SetText(good, "s1/Text", platform::Format("{0:N0}", ShopGoods::Amount(*row, "Gold")));
        const auto& columns = freePropColumns[static_cast<size_t>(r)];
        // Holder s1 shows the gold, and s2 to s5 show the row's boosters in order. Holders beyond
        // the number of boosters are hidden.
        for (int slot = 2; slot <= 5; ++slot) {
            const size_t j = static_cast<size_t>(slot - 2);
            SetActive(Child(good, platform::Format("s{0}", slot)), j < columns.size());
            if (j >= columns.size()) continue;
            // Turns a column index into the booster's number, which names the cell and picks the
            // icon: column 5 gives 3, so the amount comes from "Prop3" and the picture from
            // icons[3]. With no such icon the template's picture stays.
            const int kind = columns[j] - 2;
            SetText(good, platform::Format("s{0}/Text", slot), platform::Format("x{0}", CellText(*row, platform::Format("Prop{0}", kind))));
            if (platform::Transform* holder = Child(good, platform::Format("s{0}", slot)))
                if (auto* image = holder->gameObject()->GetComponent<platform::Image>(); image && kind < static_cast<int>(icons.size()) && icons[static_cast<size_t>(kind)])
                    image->SetSprite(icons[static_cast<size_t>(kind)]);
        }
        SetText(good, "title/Text", TextOf(20131 + g));
        SetText(good, "btn_buy/Text", platform::Format("{0}", CellText(*row, "Money")));
        if (platform::Transform* buy = Child(good, "btn_buy"))
            PanelWidgets::OnTap(buy, this, [self = platform::Ref<ShopPanel_Free>(this), g] {
                if (self) self->BuyWithDiamonds(g);
            });
    }
}

// Index of the last step whose threshold the count meets, or -1 if none. With thresholds 3, 8, 15,
// 20, 30 a count of 12 gives 1. The mask only limits how many steps are looked at; its marks are
// not read.
int ShopPanel_Free::LastReached(const std::string& mask, int count, const std::vector<int>& thresholds) {
    int last = -1;
    for (int i = 0; i < static_cast<int>(mask.size()) && i < static_cast<int>(thresholds.size()); ++i)
        if (count >= thresholds[static_cast<size_t>(i)]) last = i;
    return last;
}

// Something is claimable when the number of claimed steps differs from the number reached. Mask
// "10000" with steps 0 and 1 reached compares 1 with 2 and gives true; with nothing reached it
// compares 0 with 0 and gives false. The call also renews lastReachedStep, which the marks, the
// collect-all button and the end-of-track test read afterwards.
bool ShopPanel_Free::IsCanAdRewardGet() {
    const std::string mask = Mask();
    lastReachedStep = LastReached(mask, PlayerDataManager::Instance()->ShopFree_adRewardCount(), thresholds);
    return static_cast<int>(std::count(mask.begin(), mask.end(), '1')) != lastReachedStep + 1;
}

// The count that fills the bar. It is used as a divisor, so the result never drops below 1.
int ShopPanel_Free::TrackMaxCount() const {
    if (Tuning::Get().AdTrackMaxCount > 0) return Tuning::Get().AdTrackMaxCount;
    // Without the setting the last step fills the bar.
    return thresholds.empty() ? 1 : std::max(1, thresholds.back());
}

// True while either slot still has its first, ad-free claim. StoredCanFreeGet gives the same
// answer from the stored text.
bool ShopPanel_Free::IsCanFreeGet() const { return slotCounts[0] == 0 || slotCounts[1] == 0; }

// Reads the thresholds by the same rule as SetUp, first row from column 1 with 0 for a missing
// cell, but leaves the panel's own lists untouched.
std::vector<int> ShopPanel_Free::ReadThresholds() {
    std::vector<int> out;
    auto grid = PreData::Instance()->AdCountReward();
    for (int i = 1; i <= StepCount; ++i)
        out.push_back(grid && !grid->empty() && i < static_cast<int>((*grid)[0].size()) ? Whole((*grid)[0][static_cast<size_t>(i)], 0) : 0);
    return out;
}

// The claimable test made from player data and tables alone, so it does not depend on SetUp having
// run. Unlike IsCanAdRewardGet it leaves lastReachedStep alone, and it answers false while a
// finished track waits to restart.
bool ShopPanel_Free::StoredCanAdRewardGet() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->ShopFree_adRewardTime() != "-1") return false;
    const std::string mask = Mask();
    const int last = LastReached(mask, data->ShopFree_adRewardCount(), ReadThresholds());
    return static_cast<int>(std::count(mask.begin(), mask.end(), '1')) != last + 1;
}

bool ShopPanel_Free::StoredCanFreeGet() {
    std::vector<std::string> pairs = SplitText(PlayerDataManager::Instance()->ShopFree_freeBox(), ';');
    for (size_t k = 0; k < 2; ++k) {
        std::vector<std::string> pair = k < pairs.size() ? SplitText(pairs[k], ',') : std::vector<std::string>{};
        // A missing or unreadable pair counts as no claims yet, matching how SetUp reads it.
        // "2,-1;1,-1" gives false, "2,-1;0,-1" gives true.
        if (pair.empty() || Whole(pair[0], 0) == 0) return true;
    }
    return false;
}

// Null means the caller keeps the template's picture. That covers kinds without an icon here,
// codes that are not a known kind, which are treated as Star, and sprite lists that are too short.
platform::Sprite* ShopPanel_Free::GetStepIcon(int kind) const {
    auto pick = [](const std::vector<platform::Sprite*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
    switch (RewardKinds::FromCode(kind).value_or(RewardKind::Star)) {
        case RewardKind::Gold: return pick(GoldPngs, 2);
        case RewardKind::Hammer: return pick(PropPngs, 5);
        case RewardKind::Diamonds: return pick(DiamondsPngs, 0);
        default: return nullptr;
    }
}

// Reads lastReachedStep without renewing it, so IsCanAdRewardGet has to run first, as
// AdRewardUpdate does.
void ShopPanel_Free::RefreshStepMarks() {
    const std::string mask = Mask();
    platform::Transform* labels = Child(adTrackTra.get(), "targetText");
    for (int i = 0; i < StepCount; ++i) {
        if (labels && i < labels->childCount())
            if (auto* text = labels->GetChild(i)->gameObject()->GetComponent<platform::Text>())
                text->SetText(platform::Format("{0}", thresholds[static_cast<size_t>(i)]));
        platform::Transform* step = stepsTra && i < stepsTra->childCount() ? stepsTra->GetChild(i) : nullptr;
        if (!step) continue;
        const bool claimed = mask[static_cast<size_t>(i)] == '1';
        SetActive(Child(step, "complete"), claimed);
        // The tip marks a step that is reached but not yet claimed.
        SetActive(Child(step, "tip"), !claimed && lastReachedStep >= i);
        const auto& kinds = stepRewards[static_cast<size_t>(i)];
        // A step with several kinds keeps its template picture, since no single icon would fit it.
        if (kinds.size() == 1)
            if (auto* image = Child(step, "Image") ? Child(step, "Image")->gameObject()->GetComponent<platform::Image>() : nullptr) {
                // The fourth step shows the box picture whatever its reward is.
                platform::Sprite* icon = i == 3 ? (BoxPngs.empty() ? nullptr : BoxPngs[0]) : GetStepIcon(kinds.begin()->first);
                if (icon) image->SetSprite(icon);
            }
    }
}

void ShopPanel_Free::SetReceiveButton(bool on) { SetUsable(receiveBtnTra.get(), on); }

void ShopPanel_Free::AdRewardUpdate() {
    if (!setUp_) return;
    LevelMapView().RefreshFreeShopBadge();
    // Must come before RefreshStepMarks: the marks depend on the lastReachedStep it sets.
    const bool claimable = IsCanAdRewardGet();
    RefreshStepMarks();
    PlayerDataManager* data = PlayerDataManager::Instance();
    // A stored time other than "-1" means the track is finished and waiting, so it is hidden until
    // Update restarts it.
    if (data->ShopFree_adRewardTime() != "-1") {
        SetActive(adTrackTra.get(), false);
        SetReceiveButton(false);
    } else {
        SetActive(adTrackTra.get(), true);
        SetReceiveButton(claimable);
    }
    const int max = TrackMaxCount();
    // The shown count stops at the full mark: 25 out of 20 is drawn as 20/20 and a full bar. The
    // stored count is not changed.
    const int n = std::min(data->ShopFree_adRewardCount(), max);
    if (platform::Transform* bar = progressTra.get()) {
        if (auto* slider = bar->gameObject()->GetComponent<platform::Slider>())
            slider->SetValueWithoutNotify(static_cast<float>(n) / static_cast<float>(max));
        SetText(bar, "Text", platform::Format("{0}/{1}", n, max));
    }
    if (titleTextTra)
        if (auto* text = titleTextTra->gameObject()->GetComponent<platform::Text>()) text->SetText(TextOf(20141));
    SetText(receiveBtnTra.get(), "Text", TextOf(20072));
}

// The track is done when nothing is left to claim and the last step has been reached.
// IsCanAdRewardGet stands first in the test because it renews the lastReachedStep that the second
// half uses. The stored time starts the wait that Update checks.
void ShopPanel_Free::FinishTrackIfDone() {
    if (IsCanAdRewardGet() || lastReachedStep + 1 != static_cast<int>(Mask().size())) return;
    PlayerDataManager::Instance()->SetShopFree_adRewardTime(Common::NowText());
    SetActive(adTrackTra.get(), false);
    SetReceiveButton(false);
}

void ShopPanel_Free::ClaimAdRewardStep(int i) {
    if (i < 0 || i >= StepCount) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::string mask = Mask();
    // Refuses a step that is not reached or already claimed, so a second tap pays nothing.
    if (data->ShopFree_adRewardCount() < thresholds[static_cast<size_t>(i)] || mask[static_cast<size_t>(i)] == '1') return;
    {
        // The claim mark, the claim counter, the reward and, after the last step, the finish time
        // go into one batch. The mark is set before FinishTrackIfDone, which reads the stored mask
        // again.
        platform::Prefs::Batch batch;
        mask[static_cast<size_t>(i)] = '1';
        data->SetShopFree_adRewardGet(mask);
        data->SetShopFree_adRewardGetLevel(data->ShopFree_adRewardGetLevel() + 1);
        OpenReward(stepRewardLists[static_cast<size_t>(i)], "Free");
        FinishTrackIfDone();
    }
    AdRewardUpdate();
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdRewardTap(data->ShopFree_adRewardGetLevel());
}

// Pays the reached, unclaimed steps as one reward, and raises the claim counter by one however
// many steps it covers.
void ShopPanel_Free::ReceiveAllAdRewards() {
    if (!IsCanAdRewardGet()) return;
    std::string mask = Mask();
    // Pairs in a vector rather than a map, so kinds keep the order in which they first appear.
    // Steps giving "3;2" and then "1;50", "3;1" add up to "3;3", "1;50".
    std::vector<std::pair<int, int>> sums;
    for (int i = 0; i <= lastReachedStep && i < StepCount; ++i) {
        if (mask[static_cast<size_t>(i)] != '0') continue;
        // Each step's kinds in the order its cell lists them.
        for (const std::string& entry : stepRewardLists[static_cast<size_t>(i)]) {
            std::vector<std::string> kv = SplitText(entry, ';');
            if (kv.size() != 2) continue;
            const int kind = Whole(kv[0], 0), amount = Whole(kv[1], 0);
            auto it = std::find_if(sums.begin(), sums.end(), [kind](const auto& p) { return p.first == kind; });
            if (it == sums.end()) sums.emplace_back(kind, amount);
            else it->second += amount;
        }
    }
    std::vector<std::string> list;
    for (auto [kind, amount] : sums) list.push_back(platform::Format("{0};{1}", kind, amount));
    PlayerDataManager* data = PlayerDataManager::Instance();
    {
        platform::Prefs::Batch batch;
        // Marks everything up to the last reached step: "10000" with step 2 reached becomes
        // "11100". Steps claimed earlier were left out of the sums above, so marking them again
        // changes nothing.
        for (int i = 0; i <= lastReachedStep && i < StepCount; ++i) mask[static_cast<size_t>(i)] = '1';
        data->SetShopFree_adRewardGet(mask);
        data->SetShopFree_adRewardGetLevel(data->ShopFree_adRewardGetLevel() + 1);
        OpenReward(list, "Free");
        FinishTrackIfDone();
    }
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdRewardTap(data->ShopFree_adRewardGetLevel());
    AdRewardUpdate();
}

// Writes the pairs back, first padding them to six. Slot code has to update its entry in
// freeBoxStates before calling this.
void ShopPanel_Free::StoreFreeBox() {
    while (freeBoxStates.size() < 6) freeBoxStates.push_back("0,-1");
    PlayerDataManager::Instance()->SetShopFree_freeBox(JoinText(freeBoxStates, ';'));
}

void ShopPanel_Free::OnFreeSlotButton(platform::Button* button, int k) {
    if (k < 0 || k > 1) return;
    // A slot with no claims pays at once. Later claims go through an ad, until the daily limit
    // makes the tap do nothing.
    if (slotCounts[static_cast<size_t>(k)] == 0) {
        ClaimFreeSlot(k);
        return;
    }
    if (slotCounts[static_cast<size_t>(k)] >= slotDailyLimits[static_cast<size_t>(k)]) return;
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdClickButton(gameObject()->name + (k == 1 ? "_FreeChest" : "_diamonds"), "reward");
    // The claim is made in the callback, so nothing is counted or paid when the ad is started.
    // ClaimFreeSlot checks the limit again, because time passes before the answer comes.
    Common::ShowRewardedAdForButton(button, gameObject()->name, [self = platform::Ref<ShopPanel_Free>(this), k] {
        if (self) self->ClaimFreeSlot(k);
    }, k == 0 ? RewardedAdPlace::Shop_freeDiamonds : RewardedAdPlace::Shop_freeBox);
}

// Counts one claim and pays it. With a limit of 3, the first claim leaves the slot open and
// switches it to ads, the second starts a cooldown, and the third dims the button for the rest of
// the day.
void ShopPanel_Free::ClaimFreeSlot(int k) {
    const size_t ks = static_cast<size_t>(k);
    platform::Transform* slot = Slot(k);
    std::vector<std::string> pair = SplitText(freeBoxStates[ks], ',');
    const int count = (pair.empty() ? 0 : std::max(0, Whole(pair[0], 0))) + 1;
    if (count > slotDailyLimits[ks]) return;  // used up today; a late ad answer grants nothing more
    slotCounts[ks] = count;
    // The limit is tested first, so the last claim starts no cooldown, and with a limit of 1 the
    // very first claim already closes the slot.
    if (count == slotDailyLimits[ks]) {
        SetUsable(Child(slot, "btn_buy"), false);
    } else if (count == 1) {
        RefreshFreeSlots();
    } else {
        // Starts the cooldown: the time is noted, the button gives way to the countdown, and
        // binding the label makes Update watch the slot.
        slotTimes[ks] = Common::NowText();
        SetActive(Child(slot, "btn_buy"), false);
        SetActive(Child(slot, "Text_countDown"), true);
        (k == 0 ? diamondsCountdownText : chestCountdownText) = platform::Ref<platform::Text>(ComponentAt<platform::Text>(slot, "Text_countDown"));
    }
    SetText(slot, "Text_adCount", platform::Format("{0}:{1}", TextOf(20137), slotDailyLimits[ks] - count));
    // Built after the branches above, so that it carries the new time if a cooldown has just
    // started, and "-1" otherwise unless one was already running.
    freeBoxStates[ks] = platform::Format("{0},{1}", count, slotTimes[ks]);
    {
        platform::Prefs::Batch batch;
        StoreFreeBox();
        const CsvRow* row = FreeRow(k);
        // The day's first claim is free; every later one was paid with an ad.
        OpenReward(row ? ShopGoods::BuildFreeRewardList(*row) : std::vector<std::string>{}, count == 1 ? "Free" : "Ad");
    }
    LevelMapView().RefreshMap();
    LevelMapView().RefreshFreeShopBadge();
}

void ShopPanel_Free::RefreshFreeSlots() {
    for (int k = 0; k < 2; ++k) {
        const size_t ks = static_cast<size_t>(k);
        // A bound label means the cooldown is still running; showing the button now would let the
        // player skip it.
        if ((k == 0 ? diamondsCountdownText : chestCountdownText)) continue;
        platform::Transform* slot = Slot(k);
        SetActive(Child(slot, "btn_buy"), true);
        SetActive(Child(slot, "Text_countDown"), false);
        SetUsable(Child(slot, "btn_buy"), slotCounts[ks] < slotDailyLimits[ks]);
        if (slotCounts[ks] >= 1) {
            SetActive(Child(slot, "btn_buy/tip"), false);
            SetActive(Child(slot, "btn_buy/show/ad"), true);
        }
    }
}

void ShopPanel_Free::UpdateUITextShow() {
    // The balance listens to the wallet while the shop lives.
    WalletCounter::On(goldTra.get(), Currency::Gold);
    // The "lottery" counter shows diamonds; LotteryNums is likewise the balance checked before a
    // diamond purchase.
    WalletCounter::On(lotteryTra.get(), Currency::Diamonds);
}

void ShopPanel_Free::BuyWithDiamonds(int g) {
    const CsvRow* row = FreeRow(g + 2);
    if (!row) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int price = ShopGoods::Amount(*row, "Money");
    // A negative price would pass the balance test below, so it is refused here. A price of 0 goes
    // through.
    if (price < 0) return;
    // With too few diamonds only the notice is shown; nothing is spent or stored.
    if (data->LotteryNums() < price) {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (auto* info = root ? root->gameObject()->GetComponent<InfoShowPanel>() : nullptr) info->ShowText(InfoKind::NoLottery, true, 2.3f);
        return;
    }
    {
        // The price and the goods are stored together.
        platform::Prefs::Batch batch;
        Wallet::Spend(Currency::Diamonds, price, {.reason = gameObject()->name, .source = "ShopPanel_Free"});
        OpenReward(ShopGoods::BuildFreeRewardList(*row), "Diamonds");
    }
    LevelMapView().RefreshMap();
}

void ShopPanel_Free::Update() {
    if (!setUp_) return;
    // Repeated until the bar has a usable scale, then not again.
    if (!stepsPlaced_) stepsPlaced_ = PlaceSteps();
    PlayerDataManager* data = PlayerDataManager::Instance();
    const std::string finished = data->ShopFree_adRewardTime();
    // The "-1" test comes first, so the countdown is only consulted for a finished track. A true
    // result is taken as the wait being over.
    if (finished != "-1" && Common::CheckCountdown(Tuning::Get().AdTrackRestartSeconds, finished, trackCountdownText.get(), 0)) {
        {
            // The three values belong together. If only the time were cleared, a mask of "11111"
            // would show a fully claimed track that nothing restarts, because the finish time is
            // set only by a claim.
            platform::Prefs::Batch batch;
            data->SetShopFree_adRewardTime("-1");
            data->SetShopFree_adRewardCount(0);
            data->SetShopFree_adRewardGet("00000");
        }
        AdRewardUpdate();
    }
    for (int k = 0; k < 2; ++k) {
        auto& label = k == 0 ? diamondsCountdownText : chestCountdownText;
        // A bound label is the sign of a running cooldown, so slots without one cost nothing here.
        if (!label) continue;
        const size_t ks = static_cast<size_t>(k);
        if (!Common::CheckCountdown(slotCooldowns[ks], slotTimes[ks], label.get(), 0)) continue;
        slotTimes[ks] = "-1";
        // Has to happen before RefreshFreeSlots, which skips slots with a label and would leave
        // the button hidden.
        label.Reset();
        // The claim count stays and only the time is cleared: a slot with two claims is stored as
        // "2,-1", so the daily limit still holds.
        freeBoxStates[ks] = platform::Format("{0},{1}", slotCounts[ks], "-1");
        StoreFreeBox();
        RefreshFreeSlots();
    }
}

}  // namespace Pellora
