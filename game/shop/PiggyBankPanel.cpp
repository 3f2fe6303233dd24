/*
 * Runs a coin bank that fills up to a capacity and can be broken open from half full on, by
 * purchase, diamonds, a hammer or hammer fragments. ApplyBreak does the storing: it takes the
 * price, credits the coins and empties the bank before anything is animated. The button handlers
 * hold the gold counter, call ApplyBreak and pass the amount on through ShowBreak, the break
 * animation and the coin fly-in to the close. countingDown_ and isBreaking mark the two stages in
 * which the panel refuses to close and further hammer or fragment taps are ignored.
 */
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/shop/PiggyBankPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/ProductCatalogue.h"
#include "game/data/TableColumns.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/CounterLabel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/data/AutoPopupKind.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

constexpr const char* kBrokenMask = "2000000000";

PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
int Hammers() { return pd()->GetBoosterCount(PropType::Hammer); }
int HammerFragments() { return pd()->GetFragmentCount(PropType::Fragment_hummer); }

// The product name sits in the first row of the activity table; without a table, a row or the
// column it is empty. Label, analytics and purchase all ask here, so they name the same product.
std::string ActivityShopName() {
    auto table = PreData::Instance()->Activity();
    if (!table || table->empty()) return "";
    auto it = table->front().find("ShopName");
    return it == table->front().end() ? std::string() : it->second;
}

// Switches both the canvas group's raycasts and the button itself, and skips whichever the node
// lacks.
void SetTappable(platform::Transform* t, bool on) {
    if (!t) return;
    if (auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>()) group->SetBlocksRaycasts(on);
    if (auto* b = t->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(on);
}

}  // namespace

// ---- the stored pig

float PiggyBankPanel::StoredAmount() {
    // Reading can also write: an amount above the capacity is cut down in the player data as well,
    // for example after the tuned capacity was lowered. Without a positive capacity the amount is
    // returned uncut.
    const float capacity = Tuning::Get().PiggyBankCapacity;
    float amount = pd()->PiggyBank();
    // Written as a negated comparison so that a stored value that is not a number also becomes 0,
    // not just a negative one.
    if (!(amount >= 0)) amount = 0;
    if (capacity > 0 && amount > capacity) {
        pd()->SetPiggyBank(capacity);
        amount = capacity;
    }
    return amount;
}

float PiggyBankPanel::FillRatio() {
    const float capacity = Tuning::Get().PiggyBankCapacity;
    // A capacity of 0 or less gives 0, which leaves the bank below half and therefore unbreakable.
    return capacity > 0 ? StoredAmount() / capacity : 0;
}

// True until the first break of this kind is counted, and only while a hammer is owned; ApplyBreak
// raises the counter, so the option does not come back.
bool PiggyBankPanel::IsFirstHammerBreak() { return pd()->PiggyBankGetNums_Ad() == 0 && Hammers() >= 1; }

bool PiggyBankPanel::CanBreak(PiggyBreak option) {
    // Half full is required for every option, paid ones included. With a capacity of 2000, an
    // amount of 999 is refused and 1000 is enough.
    if (FillRatio() < 0.5f) return false;
    switch (option) {
        case PiggyBreak::Pay: return true;
        case PiggyBreak::Diamonds: return pd()->LotteryNums() >= Tuning::Get().PiggyBankDiamondPrice;
        case PiggyBreak::FirstHammer: return IsFirstHammerBreak();
        case PiggyBreak::Hammer: return Hammers() >= 1;
        case PiggyBreak::Fragments: return HammerFragments() >= fragmentsPerHammer;
    }
    // Reached only by a value outside the listed options, which breaks nothing.
    return false;
}

// Returns the coins paid, or -1 when the option is not available and nothing was changed. Callers
// must test for a negative result before they show a break. It can run without an open panel, as
// the purchase confirmation needs.
int PiggyBankPanel::ApplyBreak(PiggyBreak option, const std::string& source) {
    if (!CanBreak(option)) return -1;
    PlayerDataManager* data = pd();
    // The price, the credit and the emptied bank are written together, so the player data does not
    // hold one without the others.
    platform::Prefs::Batch batch;
    // Read before the bank is set to 0 further down. Fractions are dropped, so 1250.7 pays 1250
    // coins.
    const int gold = static_cast<int>(std::floor(StoredAmount()));
    std::string suffix;
    switch (option) {
        case PiggyBreak::Pay: suffix = "_Pay"; break;
        case PiggyBreak::Diamonds: {
            // Diamonds are spent with the level details attached, so they are gathered before the
            // spending.
            const std::vector<Common::LevelEventParam> params = Common::BuildLevelEventParams();
            Wallet::Spend(Currency::Diamonds, Tuning::Get().PiggyBankDiamondPrice,
                          {.reason = "PiggyBankOpen",
                           .source = source,
                           .level = WalletLevel{Common::LevelEventText(params, 0), data->CurUnlockLevel(),
                                                LevelAttempt::Current().RealLevel}});
            suffix = "_Diamonds";
            break;
        }
        case PiggyBreak::FirstHammer:
            // Counting this break is what turns IsFirstHammerBreak false from now on.
            data->SetPiggyBankGetNums_Ad(data->PiggyBankGetNums_Ad() + 1);
            Wallet::Spend(PropType::Hammer, 1, {.reason = "PiggyBank", .source = source, .unreported = true});
            suffix = "_Ad";
            break;
        case PiggyBreak::Fragments:
            // The twelve fragments become the hammer that breaks the pig, so the hammer count
            // ends where it began.
            Wallet::Spend(PropType::Fragment_hummer, fragmentsPerHammer,
                          {.reason = "Fragment", .source = source + "+Fragment_hummer"});
            Wallet::Grant(PropType::Hammer, 1, {.reason = "Fragment", .source = source});
            // The fall-through spends the hammer granted a line earlier. With 15 fragments and 2
            // hammers, a cost of 12 fragments leaves 3 fragments, and the hammers go from 2 to 3
            // and back to 2.
            [[fallthrough]];
        case PiggyBreak::Hammer:
            Wallet::Spend(PropType::Hammer, 1, {.reason = "PiggyBank", .source = source});
            suffix = "_Hammer";
            break;
    }
    // Counted for each kind of break. Refresh offers the fragment button once this is above 0, and
    // StartFlyIn recognises the first break by the value 1.
    data->SetPiggyBankUseNums(data->PiggyBankUseNums() + 1);
    // Stored here whatever screen is open: the pig pays wherever it is broken.
    RewardCredit::CreditRewardItem(source + suffix, "", 0, gold, false);
    // Emptied only after the credit was made from the amount read above; the new state then fails
    // the half-full test, so a second call pays nothing.
    data->SetPiggyBank(0);
    data->SetPiggyBankTip(kBrokenMask);
    return gold;
}

// ---- the panel

void PiggyBankPanel::Awake() {
    BaseUI<PiggyBankPanel>::Awake();
    platform::Transform* root = transform();
    // Find gives null for a path the layout lacks, so later code checks these references or passes
    // them to helpers.
    auto at = [root](const char* path) { return platform::Ref<platform::Transform>(root->Find(path)); };
    background = at("bg");
    buyPanel = at("bg/buyPanel");
    closeButton = at("bg/buyPanel/btn_close");
    fullBadge = at("bg/buyPanel/full");
    progress = at("bg/buyPanel/progress");
    fillMarker = at("bg/buyPanel/progress/showGold");
    buttons = at("bg/buyPanel/btns");
    tip = at("bg/buyPanel/tip");
    tips = at("bg/tips");
    breakView = at("bg/show");
    hammerCount = at("bg/buyPanel/hammerNums");
    buyButton = at("bg/buyPanel/btns/btn_buy1");
    hammerButton = at("bg/buyPanel/btns/btn_buy1_2");
    adButton = at("bg/buyPanel/btns/btn_buy2");
    fragmentButton = at("bg/buyPanel/btns/btn_Fragment_hummer");
    bagPos = at("bg/bagPos");
    tempHammer = at("bg/buyPanel/bag/hammer");
    tempAction = at("bg/buyPanel/action");
    // The order matters because the code picks by index: 0 whole, 1 broken, 2 full.
    PigPngs = {platform::Sprite::Load("Piggy/pig_whole"), platform::Sprite::Load("Piggy/pig_broken"),
               platform::Sprite::Load("Piggy/pig_full")};
    // The tips and the break view start hidden; ShowBreak swaps the break view in for the buy
    // panel later.
    PanelNodes::SetActive(tips.get(), false);
    PanelNodes::SetActive(breakView.get(), false);
}

void PiggyBankPanel::Start() {
    // Taken once, before Refresh and the bindings that depend on it, and kept for the panel's
    // life. A hammer gained or spent later therefore does not change what the second button does.
    firstHammerOnSecond_ = IsFirstHammerBreak();
    Refresh();
    // The hammer and hammer-fragment counts follow the wallet while the panel lives.
    for (PropType counted : {PropType::Hammer, PropType::Fragment_hummer})
        Wallet::Changed(counted).Listen(this, [this](int) { ShowHammers(); });
    Bind(closeButton.get(), &PiggyBankPanel::CloseWithClick);
    // The same button takes two meanings: the first-hammer break while that is still open,
    // otherwise the ordinary hammer break.
    Bind(adButton.get(), firstHammerOnSecond_ ? &PiggyBankPanel::BreakFirstHammer : &PiggyBankPanel::BreakWithHammer);
    // The buy button spends diamonds in the free edition and starts a store purchase in the
    // others.
    Bind(buyButton.get(), Edition::Get().IsFree ? &PiggyBankPanel::BreakWithDiamonds : &PiggyBankPanel::BuyBreak);
    Bind(hammerButton.get(), &PiggyBankPanel::BreakWithHammer);
    Bind(fragmentButton.get(), &PiggyBankPanel::BreakWithFragments);
    // A tap on the break view skips the rest of the animation.
    Bind(breakView.get(), &PiggyBankPanel::SkipBreakView);
}

// Takes a member function so that one helper can serve all the buttons. The Ref keeps a click that
// arrives after the panel is gone from calling into it.
void PiggyBankPanel::Bind(platform::Transform* button, void (PiggyBankPanel::*handler)()) {
    platform::Ref<PiggyBankPanel> self(this);
    if (platform::Button* b = PanelNodes::ButtonOf(button))
        b->onClick.AddListener([self, handler] { if (self) (self.get()->*handler)(); }, AliveToken());
}

void PiggyBankPanel::Refresh() {
    platform::Transform* bp = buyPanel.get();
    // StoredAmount has already cut the value to the capacity, so the label and the ratio below
    // agree.
    const float amount = StoredAmount();
    fillRatio = FillRatio();
    const std::string amountText = platform::Format("{0}", amount);
    const bool breakable = fillRatio >= 0.5f;
    if (auto* slider = PanelNodes::ComponentAt<platform::Slider>(progress.get(), "progress")) slider->SetValue(fillRatio);
    if (auto* bar = PanelNodes::ComponentAt<platform::RectTransform>(progress.get(), "Image"))
        if (auto* marker = fillMarker ? fillMarker->gameObject()->GetComponent<platform::RectTransform>() : nullptr) {
            // Places the marker at the end of the filled part, measured from the bar's centre. For
            // a bar 400 wide at x 0 and a ratio of 0.75, x becomes 0 + 300 - 200 = 100.
            const float w = bar->sizeDelta().x;
            marker->SetAnchoredPosition({bar->anchoredPosition().x + w * fillRatio - w * 0.5f, 108});
        }
    // Despite its name the badge appears from half full on, when the bank can be broken, and not
    // just at the capacity.
    PanelNodes::SetActive(fullBadge.get(), breakable);
    PanelNodes::SetText(fullBadge.get(), "Text", amountText);
    PanelNodes::SetActive(PanelNodes::Child(adButton.get(), "AdPng"), !breakable || firstHammerOnSecond_);
    PanelNodes::SetText(bp, "title/Text", TextById(10036));
    if (fillRatio >= 1) PanelNodes::SetText(bp, "Text", TextById(10038));
    else if (breakable) PanelNodes::SetText(bp, "Text", TextById(10037));
    else PanelNodes::SetText(bp, "Text", platform::Format(TextById(10076), Tuning::Get().PiggyBankCapacity * 0.5f, Tuning::Get().PiggyBankCapacity));
    // The full picture is used only at the capacity; anything below, even when breakable, shows
    // the whole pig.
    if (auto* pig = PanelNodes::ComponentAt<platform::Image>(bp, "pig"))
        pig->SetSprite(PigPngs[fillRatio >= 1 ? 2 : 0]);
    PanelNodes::SetText(fillMarker.get(), "Text", amountText);
    PanelNodes::SetText(progress.get(), "Text_min", TextById(10040));
    PanelNodes::SetText(progress.get(), "Text_max", TextById(10041));
    // What a won level drops in: one star's coins up to all three stars' (the result screen's table).
    const std::array<int, 3> perStar = Common::PiggyGoldPerStar();
    // With 10, 20 and 30 coins for the three stars, the text gets 10 and 60.
    PanelNodes::SetText(tip.get(), "Text", platform::Format(TextById(10042), perStar[0], perStar[0] + perStar[1] + perStar[2]));
    ShowHammers();
    // Both start hidden here; the branch below brings back the fragment button when it applies,
    // and the hammer button appears later through SwapInHammerButton.
    PanelNodes::SetActive(hammerButton.get(), false);
    PanelNodes::SetActive(fragmentButton.get(), false);
    if (breakable) {
        PanelNodes::SetActive(buyButton.get(), true);
        const bool free = Edition::Get().IsFree;
        PanelNodes::SetActive(PanelNodes::Child(buyButton.get(), "texts"), !free);
        PanelNodes::SetActive(PanelNodes::Child(buyButton.get(), "diamonds"), free);
        PanelNodes::SetText(buyButton.get(), "diamonds/Text_gold", platform::Format("{0}", Tuning::Get().PiggyBankDiamondPrice));
        PanelNodes::SetText(buyButton.get(), "texts/Text", TextById(10043));
        PanelNodes::SetText(buyButton.get(), "texts/Text_gold", ProductCatalogue::BuyLabel(ActivityShopName()));
        // Left out while the first-hammer offer stands, because the second button already uses the
        // hammer then.
        if (Hammers() >= 1 && !firstHammerOnSecond_) {
            // A hammer owned: the hammer button takes the buy button's place, shown in a moment.
            if (platform::Transform* bag = PanelNodes::Child(bp, "bag")) {
                PanelNodes::SetActive(bag, true);
                // Active but scaled to nothing, so the bag stays invisible until ShowHammerHint
                // places it and sets its scale.
                bag->SetLocalScale({0, 0, 1});
            }
            PanelNodes::SetText(hammerButton.get(), "texts/Text", TextById(20071));
            // The buttons are about to change places, so a tap now could hit the wrong one.
            // EnableBreakButtons turns them on again when the swap is done.
            SetTappable(buyButton.get(), false);
            SetTappable(hammerButton.get(), false);
            SetTappable(fragmentButton.get(), false);
            platform::Ref<PiggyBankPanel> self(this);
            // Waits half a second under a name, so that OnDestroy can cancel it if the panel goes
            // first.
            KestUtils::Instance()->DoBeforeTime("HammerAction", 0.5f, [self](int, int) { if (self) self->ShowHammerHint(); });
        }
        // Fragments are offered once the bank has been broken at least once, in whatever way.
        if (pd()->PiggyBankUseNums() > 0) {
            PanelNodes::SetActive(fragmentButton.get(), true);
            // With too few fragments the button stays visible but grey and does not react, so the
            // player can still read how many are missing.
            const bool enough = HammerFragments() >= fragmentsPerHammer;
            if (enough) Common::ClearImagesGray(fragmentButton.get());
            else Common::SetImagesGray(fragmentButton.get(), false);
            SetTappable(fragmentButton.get(), enough);
        }
    } else {
        // Below half the buy button stays as a plain way out: its handlers see the low ratio and
        // close the panel instead of selling.
        PanelNodes::SetActive(adButton.get(), false);
        PanelNodes::SetText(buyButton.get(), "texts/Text", TextById(10044));
        if (auto* label = PanelNodes::ComponentAt<platform::RectTransform>(buyButton.get(), "texts/Text"))
            label->SetAnchoredPosition({label->anchoredPosition().x, 0});  // alone on the button: centred
        PanelNodes::SetActive(PanelNodes::Child(buyButton.get(), "texts/Text_gold"), false);
        PanelNodes::SetActive(PanelNodes::Child(buyButton.get(), "diamonds"), false);
    }
    PanelNodes::SetText(breakView.get(), "Text", TextById(10045));
    // Rounded down in the same way as in ApplyBreak, so the break view names the amount that will
    // be paid.
    PanelNodes::SetText(breakView.get(), "gold/Text", platform::Format("{0}", static_cast<int>(std::floor(amount))));
}

// Called from Refresh and on each wallet change of hammers or fragments, so the labels need no
// other update after a gain.
void PiggyBankPanel::ShowHammers() {
    PanelNodes::SetText(hammerCount.get(), "Text", platform::Format("{0}", Hammers()));
    PanelNodes::SetText(fragmentButton.get(), "Text", platform::Format("{0}/{1}", HammerFragments(), fragmentsPerHammer));
}

void PiggyBankPanel::ShowHammerHint() {
    platform::Transform* buy = buyButton.get();
    platform::Transform* hammer = tempHammer.get();
    if (!buy || !hammerButton) return;
    // An active layout group would arrange the buttons itself and undo the hammer button's
    // placement on top of the buy button.
    if (auto* layout = buttons ? buttons->gameObject()->GetComponent<platform::HorizontalLayoutGroup>() : nullptr)
        layout->SetEnabled(false);
    platform::Transform* bag = PanelNodes::Child(buyPanel.get(), "bag");
    if (bag) {
        PanelNodes::SetActive(bag, true);
        if (bagPos) bag->SetPosition(bagPos->position());
        bag->SetLocalScale({1, 1, 1});
        if (auto* group = bag->gameObject()->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
    }
    if (platform::Transform* action = tempAction.get()) {
        PanelNodes::SetActive(action, true);
        action->SetPosition(buy->position());
        PanelNodes::SetActive(PanelNodes::Child(action, "vfx"), false);
    }
    // Without the hammer picture there is no knock to wait for. The swap must still run, because
    // it is what makes the buttons tappable again.
    if (!hammer) return SwapInHammerButton();
    // The bag's hammer comes over the buy button, lifts and knocks on it.
    PanelNodes::SetActive(hammer, true);
    if (platform::Transform* mark = PanelNodes::Child(tempAction.get(), "hammer")) hammer->SetPosition(mark->position());
    hammer->SetLocalScale({0, 0, 1});
    platform::DOScale(hammer, 1.0f, 0.1f);
    // The hammer grows for 0.1 seconds, lifts back by 10 degrees in the next 0.1, then swings to
    // 30 degrees from 0.5 to 0.8 seconds. The swap follows when the swing ends.
    platform::DOLocalRotate(hammer, -10.0f, 0.1f).SetRelative().SetEase(platform::Ease::Linear).SetDelay(0.1f);
    platform::DOLocalRotate(hammer, 30.0f, 0.3f).SetEase(platform::Ease::OutBounce).SetDelay(0.5f).SetOwner(this).OnComplete([this] {
        // A break may have begun while the hint was playing; the buttons must not be swapped or
        // freed under it.
        if (!isBreaking && !countingDown_) SwapInHammerButton();
    });
}

// The hammer button grows on the buy button's spot while the buy button shrinks there. When the
// shrinking ends, the buy button is switched off and the taps come back.
void PiggyBankPanel::SwapInHammerButton() {
    platform::Transform* buy = buyButton.get();
    platform::Transform* hammer = hammerButton.get();
    if (!buy || !hammer) return;
    PanelWidgets::PlaySound("sound_starcomplete0");
    if (auto* group = PanelNodes::ComponentAt<platform::CanvasGroup>(buyPanel.get(), "bag")) platform::DOFade(group, 0, 0.1f);
    PanelNodes::SetActive(PanelNodes::Child(tempAction.get(), "vfx"), true);
    PanelNodes::SetActive(hammer, true);
    hammer->SetLocalPosition(buy->localPosition());
    hammer->SetLocalScale({0, 0, 1});
    platform::DOScale(hammer, 1.0f, 0.5f).SetEase(platform::Ease::OutBack);
    platform::DOScale(buy, 0.0f, 0.5f).SetOwner(this).OnComplete([this] {
        PanelNodes::SetActive(buyButton.get(), false);
        EnableBreakButtons();
    });
}

// Does nothing during a break, so a swap that finishes late cannot reopen the buttons. The
// fragment button is freed only with enough fragments, in line with its grey look.
void PiggyBankPanel::EnableBreakButtons() {
    if (isBreaking || countingDown_) return;
    SetTappable(buyButton.get(), true);
    SetTappable(hammerButton.get(), true);
    if (HammerFragments() >= fragmentsPerHammer) SetTappable(fragmentButton.get(), true);
}

void PiggyBankPanel::CloseWithClick() {
    PanelWidgets::PlaySound("sound_click");
    OnClose();
}

void PiggyBankPanel::OnClose() {
    // Not while the pig breaks, from the hammer's count-down on: the player sees what was paid.
    if (isBreaking || countingDown_ || IsLeaving()) return;
    if (AnalyticsServerManager* a = AnalyticsServerManager::Instance()) a->TrackPanelClose("piggyBank", gameObject()->name);
    // Blocks further taps while the panel leaves; CloseAfterBreak also reads this as the sign that
    // a close is already under way.
    if (auto* group = gameObject()->GetComponent<platform::CanvasGroup>()) group->SetInteractable(false);
    // Copied into a local so that the callback does not read a member of a panel that may be gone
    // by then.
    const bool jump = IsJumpClose;
    BaseUI<PiggyBankPanel>::OnClose([jump](bool gone) {
        if (!gone || jump) return;  // the map's next popup once the bank is gone, and only then
        LevelMapView().ContinuePopups();
    });
}

void PiggyBankPanel::BuyBreak() {
    PanelWidgets::PlaySound("sound_levelclick");
    if (FillRatio() < 0.5f) return CloseWithClick();
    // A second tap while the store is still busy must not start another purchase.
    if (StorePurchase::IsPending()) return;
    if (AnalyticsServerManager* a = AnalyticsServerManager::Instance())
        a->TrackInitiatePurchase("PiggyBankPanel", ActivityShopName(), Tuning::Get().PiggyBankPrice, "", 1);
    // The name is copied because the confirmation may arrive after the panel is gone.
    const std::string source = gameObject()->name;
    platform::Ref<PiggyBankPanel> self(this);
    // Shared by the two callbacks: the grant step writes the coins paid, the result step reads
    // them. It stays at -1 when nothing was granted.
    auto granted = std::make_shared<int>(-1);
    // The pig opens only once the store confirms; a failure or a cancel leaves it whole.
    StorePurchase::Buy({ActivityShopName()}, "PiggyBankPanel", Tuning::Get().PiggyBankPrice,
                       [self, granted, source] {
                           // The counter is held before the gold is stored, so it does not jump
                           // ahead of the coins. The panel may be gone here, and ApplyBreak still
                           // runs without it.
                           if (self) self->HoldGold();
                           *granted = ApplyBreak(PiggyBreak::Pay, source);
                       },
                       platform::Owned(this, [this, granted](bool bought) {
                           // Bound to the panel's life, since there is nothing to animate without
                           // it. The break is shown only when the purchase went through and coins
                           // were really paid.
                           if (bought && *granted >= 0) ShowBreak(*granted);
                       }));
}

void PiggyBankPanel::BreakWithDiamonds() {
    PanelWidgets::PlaySound("sound_levelclick");
    // Checked on its own first, so that a failure of CanBreak below can only mean too few diamonds
    // and the message fits.
    if (FillRatio() < 0.5f) return CloseWithClick();
    if (!CanBreak(PiggyBreak::Diamonds)) {
        PanelWidgets::PlaySound("sound_warring");
        // The message panel must be loaded before its instance is asked for.
        BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoLottery, true, 2.3f);
        return;
    }
    // The hold comes before ApplyBreak; taken afterwards, the counter would already show the new
    // gold. ShowBreak releases it again if the result is negative.
    HoldGold();
    ShowBreak(ApplyBreak(PiggyBreak::Diamonds, gameObject()->name));
}

void PiggyBankPanel::BreakFirstHammer() {
    PanelWidgets::PlaySound("sound_levelclick");
    // After the first such break, or without a hammer, the tap does nothing beyond its sound.
    if (!CanBreak(PiggyBreak::FirstHammer)) return;
    HoldGold();
    ShowBreak(ApplyBreak(PiggyBreak::FirstHammer, gameObject()->name));
}

void PiggyBankPanel::BreakWithHammer() {
    PanelWidgets::PlaySound("sound_levelclick");
    // ApplyBreak has stored the result by the time the count-down runs, so a further tap in that
    // stage must not start another break.
    if (countingDown_ || isBreaking) return;
    if (Hammers() < 1) {
        BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoHammer, true, 2.3f);
        return;
    }
    HoldGold();
    // A bank below half gives -1 here, and CountDownHammer then only releases the held counter.
    CountDownHammer(ApplyBreak(PiggyBreak::Hammer, gameObject()->name));
}

void PiggyBankPanel::BreakWithFragments() {
    PanelWidgets::PlaySound("sound_levelclick");
    if (countingDown_ || isBreaking) return;
    buyType = "Fragment";
    HoldGold();
    // Read before ApplyBreak changes them, because the animation starts from the old numbers. With
    // 15 fragments and 2 hammers the label counts 15 down to 3 while the hammer label shows 3, and
    // CountDownHammer then brings the hammers back to 2.
    const int fragments = HammerFragments(), hammers = Hammers();
    const int gold = ApplyBreak(PiggyBreak::Fragments, gameObject()->name);
    if (gold < 0) return goldHold_.Release();  // nothing was paid
    // Set as soon as the break is stored, so neither a close nor another tap can come between
    // payment and animation.
    countingDown_ = true;
    SetTappable(buyButton.get(), false);
    SetTappable(fragmentButton.get(), false);
    // The twelve fragments count off into the hammer that then breaks the pig.
    PanelNodes::SetText(hammerCount.get(), "Text", platform::Format("{0}", hammers + 1));
    CounterLabel* label = CounterLabel::On(PanelNodes::ComponentAt<platform::Text>(fragmentButton.get(), "Text"));
    // The flag is cleared and set again within the same call, because CountDownHammer marks its
    // own stage.
    auto next = [this, gold] {
        countingDown_ = false;
        CountDownHammer(gold);
    };
    // The count is decoration: without a label, or without a tween further down, the break goes on
    // at once instead of getting stuck.
    if (!label) return next();
    label->format = "{0}/{1}";
    label->total = fragmentsPerHammer;
    label->Show(fragments);
    if (platform::Tween count = label->CountTo(fragments - fragmentsPerHammer, 0.5f)) count.SetOwner(this).OnComplete(next);
    else next();
}

void PiggyBankPanel::CountDownHammer(int gold) {
    if (gold < 0) return goldHold_.Release();  // nothing was paid
    countingDown_ = true;
    // A hint still knocking gives way.
    if (auto* group = PanelNodes::ComponentAt<platform::CanvasGroup>(buyPanel.get(), "bag")) platform::DOFade(group, 0, 0.1f);
    // The hammer button is dimmed and stops taking taps while the count runs.
    if (auto* group = hammerButton ? hammerButton->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr) {
        group->SetAlpha(0.7f);
        group->SetBlocksRaycasts(false);
    }
    // OnClose refuses during the count-down anyway; this makes the close button itself inactive
    // too.
    if (platform::Button* close = PanelNodes::ButtonOf(closeButton.get())) close->SetInteractable(false);
    // ShowBreak sets isBreaking within the same call, so clearing the flag first leaves no moment
    // in which the panel could close.
    auto finish = [this, gold] {
        countingDown_ = false;
        ShowBreak(gold);
    };
    // A red "-1" rises from the counter while growing, as a sign of the hammer spent.
    if (platform::Transform* minus = PanelNodes::Child(hammerCount.get(), "Text2")) {
        PanelNodes::SetActive(minus, true);
        PanelNodes::SetText(hammerCount.get(), "Text2", "-1");
        minus->SetLocalScale({1, 1, 1});
        platform::DOScale(minus, 1.5f, 0.5f);
        platform::DOLocalMoveY(minus, 100, 0.5f).SetRelative();
        if (auto* text = minus->gameObject()->GetComponent<platform::Text>()) platform::DOColor(text, {1, 0, 0, 1}, 0.4f);
    }
    auto* count = PanelNodes::ComponentAt<platform::Text>(hammerCount.get(), "Text");
    if (!count) return finish();
    // The target is the wallet's current count, which ApplyBreak has already lowered, so the label
    // ends on the true number.
    platform::DOText(count, platform::Format("{0}", Hammers()), 0.8f, true).SetOwner(this).OnComplete(finish);
}

void PiggyBankPanel::HoldGold() {
    // A hold already taken is kept; replacing it would be needless, and one hold is released once.
    if (!goldHold_.Holds()) goldHold_ = CounterHold(Currency::Gold);
}

void PiggyBankPanel::ShowBreak(int gold) {
    // Released only when no break is running, because a running one still needs the hold until its
    // coins fly.
    if (gold < 0 && !isBreaking) goldHold_.Release();  // nothing was paid
    if (gold < 0 || isBreaking) return;
    // Kept for StartFlyIn, which runs several steps later and flies this amount.
    grantedGold = gold;
    // The bank is already empty in the player data, so the map can show its new state behind the
    // panel.
    LevelMapView().RefreshPiggyBank();
    PanelNodes::SetText(breakView.get(), "gold/Text", platform::Format("{0}", gold));
    PanelNodes::SetActive(buyPanel.get(), false);
    PanelNodes::SetActive(breakView.get(), true);
    PlayBreakAnimation();
}

void PiggyBankPanel::PlayBreakAnimation() {
    // From here the panel refuses to close until CloseAfterBreak or SkipBreakView clears the flag.
    isBreaking = true;
    platform::Transform* view = breakView.get();
    PanelNodes::SetActive(PanelNodes::Child(view, "vfx_light"), false);
    if (auto* g = PanelNodes::ComponentAt<platform::CanvasGroup>(view, "hammer")) g->SetAlpha(0);
    platform::Transform* pig = PanelNodes::Child(view, "pig");
    if (pig) {
        if (auto* image = pig->gameObject()->GetComponent<platform::Image>()) image->SetSprite(PigPngs[0]);
        // The resting place is read before the pig is moved. It starts 400 above, rises to 550
        // above in 0.2 seconds, drops home in 0.4 and is squashed once to 0.9 and back in 0.3, so
        // it is at rest after 0.9 seconds.
        const platform::Vector3 home = pig->localPosition();
        pig->SetLocalPosition({home.x, home.y + 400, home.z});
        pig->SetLocalScale({0.5f, 0.5f, 1});
        platform::Ref<platform::Transform> pigRef(pig);
        platform::Tweens::Sequence()
            .Append(platform::DOLocalMoveY(pig, home.y + 550, 0.2f))
            .Append(platform::DOLocalMoveY(pig, home.y, 0.4f).SetEase(platform::Ease::InCubic).SetOwner(this).OnComplete([this] {
                PanelWidgets::PlaySound("sound_pigJump");
                PanelNodes::SetActive(PanelNodes::Child(breakView.get(), "vfx_light"), true);
            }))
            .Append(platform::DOScaleY(pig, 0.9f, 0.15f).SetLoops(2, platform::LoopType::Yoyo))
            .SetTarget(pig);
        platform::DOScale(pig, 1.0f, 0.5f).SetEase(platform::Ease::Linear);
    }
    if (platform::Transform* hammer = PanelNodes::Child(view, "hammer")) {
        if (auto* g = hammer->gameObject()->GetComponent<platform::CanvasGroup>())
            platform::DOFade(g, 1, 0.5f).SetDelay(1.4f);
        // The swing runs from 1.7 to 1.9 seconds, well after the pig has landed, and its end
        // triggers the strike. Changing the pig's timing means changing these delays too.
        platform::DOLocalRotate(hammer, 30.0f, 0.2f).SetEase(platform::Ease::InBack).SetDelay(1.7f).SetOwner(this).OnComplete([this] {
            OnHammerStrike();
        });
    }
}

void PiggyBankPanel::OnHammerStrike() {
    PanelWidgets::PlaySound("sound_openPig");
    if (platform::Transform* effect = PanelNodes::Child(breakView.get(), "PigEffect")) {
        PanelNodes::SetActive(effect, true);
        if (auto* burst = effect->gameObject()->GetComponentInChildren<platform::ParticleSystem>()) burst->Play(true);
    }
    platform::Ref<PiggyBankPanel> self(this);
    // The picture changes 0.2 seconds after the burst starts. The timer has a name so that
    // SkipBreakView and OnDestroy can cancel it.
    KestUtils::Instance()->DoBeforeTime("PigEffect", 0.2f, [self](int, int) { if (self) self->OnPigBroken(); });
}

// Swaps in the broken pig, fades the panel out over 0.8 seconds and starts the coins with a delay
// of 0.7, so they set off as the panel vanishes.
void PiggyBankPanel::OnPigBroken() {
    if (auto* pig = PanelNodes::ComponentAt<platform::Image>(breakView.get(), "pig")) pig->SetSprite(PigPngs[1]);
    platform::Ref<PiggyBankPanel> self(this);
    if (auto* group = gameObject()->GetComponent<platform::CanvasGroup>())
        platform::DOFade(group, 0, 0.8f).OnComplete([self] { if (self) self->CloseAfterBreak(); });
    StartFlyIn(0.7f);
}

void PiggyBankPanel::StartFlyIn(float delay) {
    // Both the normal end and a skip lead here, and a skip can come after the normal end has
    // begun; the flag keeps the coins from flying twice.
    if (flyInStarted_) return;
    flyInStarted_ = true;
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false, false);
    auto* overlay = root ? root->gameObject()->GetComponent<ActionsPanel>() : nullptr;
    // Without the overlay the gold is still paid, so only the held counter has to be let go.
    if (!overlay) {
        platform::Log::Warning("PiggyBankPanel: no fly-in overlay; the gold is stored already");
        goldHold_.Release();
        return;
    }
    // Hands the amount over before the hold is released, so the counter passes from one to the
    // other without showing the new total early.
    overlay->GoldActions(grantedGold, delay, nullptr, platform::Vector3::zero(), false);
    goldHold_.Release();  // the overlay's coins carry it on
    // Not tied to this panel: it is gone when the coins land.
    const int first = pd()->PiggyBankUseNums();
    // The id is shared with the handler, which removes itself on its first call and so reacts to
    // this fly-in alone.
    auto id = std::make_shared<int>(0);
    *id = ActionsPanel::MyCallDelegate().Add([id, first](bool value) {
        ActionsPanel::MyCallDelegate().Remove(*id);
        if (!value) return;
        // The popups belong to the map; if the player is elsewhere when the coins land, none is
        // started.
        if (!LevelMapView().IsSelectLevelPanelOpen()) return;
        if (first == 1 && pd()->IsRate()) return;
        // ApplyBreak has already raised the count, so 1 means the player's first break. The rating
        // popup is queued before the popups continue, so that it can take its turn among them.
        if (first == 1) LevelMapView().QueueRatePopup();
        LevelMapView().ContinuePopups();
    });
}

void PiggyBankPanel::CloseAfterBreak() {
    // A group that is no longer interactable means a skip or a close has already begun, so the end
    // of the fade must not close a second time.
    if (auto* group = gameObject()->GetComponent<platform::CanvasGroup>(); group && !group->interactable()) return;
    // Cleared before OnClose, which would otherwise refuse. The jump flag makes OnClose leave the
    // next popup to the fly-in's handler.
    isBreaking = false;
    IsJumpClose = true;
    OnClose();
}

void PiggyBankPanel::SkipBreakView() {
    // Taps count only while the animation runs; the flag is cleared below, so a second tap is
    // ignored.
    if (!isBreaking) return;
    PanelWidgets::PlaySound("sound_click");
    isBreaking = false;
    // Cancels a waiting OnPigBroken, which would otherwise start the fade on a panel that is
    // already leaving.
    KestUtils::Instance()->KillDoBeforeTime("PigEffect");
    if (auto* group = gameObject()->GetComponent<platform::CanvasGroup>()) group->SetInteractable(false);
    IsJumpClose = true;
    // Started before the close, while the panel still has the amount and the hold; the coins leave
    // almost at once.
    StartFlyIn(0.01f);
    // Calls the base close directly, so neither the analytics report nor the popup step of this
    // class's OnClose runs; the popups wait for the coins.
    BaseUI<PiggyBankPanel>::OnClose([](bool) {});
}

// Cancels the two named timers and the tweens on the animated nodes before the base class takes
// the panel down, so they do not go on working on nodes that are being destroyed.
void PiggyBankPanel::OnDestroy() {
    if (KestUtils* k = KestUtils::Instance()) {
        k->KillDoBeforeTime("PigEffect");
        k->KillDoBeforeTime("HammerAction");
    }
    for (platform::Transform* t : {buyButton.get(), hammerButton.get(), tempHammer.get()})
        if (t) platform::Tweens::Kill(t);
    // The break view's pig and hammer are not kept as members, so they are looked up again, and
    // only if the view still exists.
    if (breakView) {
        if (platform::Transform* pig = breakView->Find("pig")) platform::Tweens::Kill(pig);
        if (platform::Transform* hammer = breakView->Find("hammer")) platform::Tweens::Kill(hammer);
    }
    BaseUI<PiggyBankPanel>::OnDestroy();
}

}  // namespace Pellora
