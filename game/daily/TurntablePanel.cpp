/*
 * Runs a prize wheel on which the prize is settled before anything turns: a tap or a finished
 * advertisement leads to BeginSpin, which picks the sector, fixes the stop angle and puts the
 * prize in the wallet. StartSpin then only plays it out; Update steps the wheel until it stops,
 * and OnSpinFinished, GrantSpinReward and ShowPrize present what is already stored. pickedSector_
 * and endAngle_ carry the result between these steps, and locked_ keeps a second spin from
 * replacing them. Cooldowns live in the player data as date texts, with "-1" for none running, and
 * TickTimers and RefreshSpinButtons turn them into labels and button states.
 */
#include "game/daily/TurntablePanel.h"

#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/daily/TurntableRewards.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/RewardKind.h"
#include "game/data/RewardedAdPort.h"
#include "game/data/Tuning.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/WalletCounter.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;
using platform::Transform;



PlayerDataManager* Data() { return PlayerDataManager::Instance(); }

// The wallet count a prize adds to: gold, diamonds, the boosters, the hammer and the first five
// fragments (the only prizes the wheel's tables hold that it pays itself).
std::optional<Goods> CounterOf(int code) {
    const std::optional<RewardKind> kind = RewardKinds::FromCode(code);
    if (!kind || !(*kind == RewardKind::Gold || *kind == RewardKind::Diamonds || RewardKinds::IsBooster(*kind) ||
                   (RewardKinds::IsFragment(*kind) && *kind != RewardKind::Fragment_head)))
        return std::nullopt;
    return Goods(RewardKinds::Info(*kind).goods);
}

// The currency counters that wait for a prize of `code` to fly in.
std::optional<Currency> CurrencyOf(int code) {
    // Gold and diamonds are the two prizes with a counter to hold back; for the others BeginSpin
    // takes no hold.
    if (code == RewardKinds::Code(RewardKind::Gold)) return Currency::Gold;
    if (code == RewardKinds::Code(RewardKind::Diamonds)) return Currency::Diamonds;
    return std::nullopt;
}

bool Is(int code, RewardKind kind) { return code == RewardKinds::Code(kind); }

// Counts advertisement spins. OnFreeAdSpin and OnAdButtonSpin raise it, while a spin bought with
// tickets leaves it alone.
int Used() { return Data()->TurnAdsCount(); }
int Max() { return Tuning::Get().DailyAdSpinMax; }
int Price() { return Tuning::Get().SpinTicketPrice; }

}  // namespace

// IsFree is asked first, so the segment matters only outside the free edition. The global Edition
// is written with its namespace because inside this class the plain name means the panel's own
// enum.
TurntablePanel::Edition TurntablePanel::CurEdition() {
    if (Pellora::Edition::Get().IsFree) return Edition::Free;
    return Pellora::Edition::Get().Segment == PlayerSegment::Ad ? Edition::Ad : Edition::Pay;
}

// ---------------------------------------------------------------- set-up

void TurntablePanel::Awake() {
    BaseUI<TurntablePanel>::Awake();
    PlayerDataManager* pd = Data();
    // Raised before it is reported, so the report includes this opening; the saturating add stops
    // at the limit instead of wrapping round.
    pd->SetLotteryOpenNums(platform::AddSaturating(pd->LotteryOpenNums(), 1));
    AnalyticsServerManager::Instance()->TrackSpinTableOpen(pd->LotteryOpenNums(), pd->LotteryNums());

    Transform* root = transform();
    bg_ = Child(root, "bg");
    Transform* bg = bg_.get();
    btnSpin_ = Child(bg, "btns/btn_spin");
    btnAd_ = Child(bg, "btns/btn_ad");
    btnClose_ = Child(bg, "btn_close");
    mask_ = Child(bg, "mask");
    center_ = Child(bg, "turn/center");
    pointer_ = Child(bg, "turn/pointer");
    light_ = Child(bg, "turn/bg/light");
    bag_ = Child(root, "Content2/btn_bag");
    // Counter and TickTimers write to whatever label this points at. It starts on the spin button
    // and moves to the ad button further down for the editions that show one.
    adCountText = platform::Ref<platform::Text>(ComponentAt<platform::Text>(btnSpin_.get(), "Text_adCount"));
    SetText(btnAd_.get(), "Text_adCount", platform::Format("{0}/{1}", Max() - Used(), Max()));
    SetText(btnAd_.get(), "Text", TextById(10158));

    // The wheel's counters show the wallet while it is open; the prize's fly-in lands on them.
    WalletCounter::On(Child(root, "Content/top/gold"), Currency::Gold);
    WalletCounter::On(Child(root, "Content/top/lottery"), Currency::Diamonds);

    SetActive(Child(bg, "tips"), false);
    SetActive(btnAd_.get(), false);
    // TickTimers counts 86400 seconds from this text, so the time shown once the spins are used up
    // runs to the end of this day.
    todayText = Common::ToDateText(platform::DateTime::Today());

    rewardPool_ = TurntableRewards::RewardPool();
    TurntableRewards::ReRoll(rewardPool_);

    const Edition edition = CurEdition();
    adSpinCountdownSeconds_ = Tuning::Get().AdSpinCountdownSeconds;
    if (edition == Edition::Free && btnSpin_)  // the one button takes the middle
        if (auto* rect = btnSpin_->gameObject()->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    if (edition != Edition::Free) {
        SetActive(btnAd_.get(), true);
        // With an ad button the pause between two advertisement spins is ten seconds in place of
        // the tuned value.
        adSpinCountdownSeconds_ = 10;
        adCountText = platform::Ref<platform::Text>(ComponentAt<platform::Text>(btnAd_.get(), "Text_adCount"));
    }
    // A running recovery means the advertisement spins are used up, so the button opens with the
    // same speed-up label RefreshSpinButtons gives it in that state.
    if (edition == Edition::Ad && pd->TurnCountRecoverTime() != "-1") SetText(btnAd_.get(), "Text", TextById(20234));
    SetText(bg, "title/Text", TextById(10160));
    SetText(bg, "mask/title/Text", TextById(10160));
    SetText(root, "Content2/tip/Text", TextById(10160));
    RefreshSpinButtons();

    auto alive = AliveToken();
    if (platform::Ref<platform::Button> ad(ButtonOf(btnAd_.get())); ad)
        ad->onClick.AddListener([this, ad] {
            OnAdButton(ad.get());
        }, alive);
    // The centre of the wheel is a second spin button with the same handler. RefreshSpinButtons
    // lets taps through to it only in the free edition.
    for (Transform* t : {btnSpin_.get(), center_.get()})
        if (platform::Ref<platform::Button> button(ButtonOf(t)); button)
            button->onClick.AddListener([this, button] {
                OnSpinButton(button.get());
            }, alive);
    PanelWidgets::OnTap(btnClose_.get(), this, [this] {
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
}

// The order matters: node_ must be found before ChooseArrangement, because PaintSectors returns
// without drawing when it is null.
void TurntablePanel::Start() {
    if (auto* top = ComponentAt<platform::RectTransform>(transform(), "Content/top")) LevelScreenView().FitUnderSafeArea(top);
    node_ = Child(bg_.get(), "turn/table");
    spin_.SetWheel(node_.get(), Child(bg_.get(), "turn/tableBG"));
    lights_.SetRing(light_.get());
    lights_.Idle();
    ChooseArrangement();
}

// Decides which prizes are on the wheel. A spin sets IsNextTurn, so the next opening draws new
// rows; without a spin the stored rows come back, and closing and reopening does not change the
// prizes. Nothing stored, or text that cannot be read, also leads to a new draw. It runs once per
// opening, so several spins in a row share one arrangement.
void TurntablePanel::ChooseArrangement() {
    PlayerDataManager* pd = Data();
    const std::string stored = pd->TurnRewardArr();
    bool drawn = true;
    if (pd->IsNextTurn()) {
        pd->SetIsNextTurn(false);
    } else if (!stored.empty()) {
        drawn = !TurntableRewards::FromText(stored, rewardRows_);
        if (drawn) platform::Log::Warning("TurntablePanel: the stored prize rows are not eight rows of three numbers; new ones are drawn");
    }
    if (drawn) {
        rewardRows_ = TurntableRewards::NewRewardData_Ad(rewardPool_);
        pd->SetTurnRewardArr(TurntableRewards::ToText(rewardRows_));
    }
    PaintSectors();
    // Looked up in the stored text, which by now matches rewardRows_ whether the rows were drawn
    // or read back.
    hammerSectorIndex_ = TurntableRewards::HammerSector(pd->TurnRewardArr());
}

void TurntablePanel::PaintSectors() {
    if (!node_) return;
    const std::vector<platform::Sprite*>* icons = LevelScreenView().GameUISprites("rewardIconPngs");
    const std::vector<platform::Sprite*>* icons2 = LevelScreenView().GameUISprites("rewardIconPngs2");
    // Child 0 of the table is not a sector, so row i is drawn on child i + 1: row 0 on child 1,
    // row 3 on child 4. The second test ends the loop early on a table with too few children.
    for (int i = 0; i < TurntableRewards::kSectors && i + 1 < node_->childCount(); ++i) {
        Transform* sector = node_->GetChild(i + 1);
        const PrizeEntry& row = rewardRows_[static_cast<size_t>(i)];
        platform::Sprite* sprite = nullptr;
        bool native = true;
        const std::optional<RewardKind> kind = RewardKinds::FromCode(row.kind);
        if (kind == RewardKind::Gold) {
            const std::vector<platform::Sprite*>* golds = LevelMapView().LevelMapSprites("Golds");
            // The tier picks the picture by amount. If the map's list is not there or too short,
            // tier 0 loads "Icons/coin" and tier 2 loads "Icons/coin_pile2".
            size_t tier = static_cast<size_t>(TurntableRewards::GoldTier(row.amount));
            if (golds && tier < golds->size()) sprite = (*golds)[tier];
            if (!sprite) sprite = platform::Sprite::Load(tier == 0 ? "Icons/coin" : platform::Format("Icons/coin_pile{0}", tier));
        } else if (kind == RewardKind::Diamonds) {
            if (icons2 && !icons2->empty()) sprite = (*icons2)[0];
            if (!sprite) sprite = platform::Sprite::Load(std::string(RewardKinds::Info(*kind).icon));
        } else if (kind && (RewardKinds::IsFragment(*kind) || *kind == RewardKind::Lives)) {
            std::vector<platform::Sprite*> icons = Common::GetPropIcons(RewardKinds::Info(*kind).goods);
            if (!icons.empty()) sprite = icons[0];
            // Away from a level the level screen's icon lists are not there.
            // The wheel draws the hammer fragment as a hammer's.
            if (!sprite)
                sprite = platform::Sprite::Load(*kind == RewardKind::Fragment_hummer ? std::string("Icons/fragment_hammer")
                                                                                    : std::string(RewardKinds::Info(*kind).icon));
        } else {
            // These icons keep the size the layout gave them. The prize code is itself the index
            // into the list, hence the range check; a code outside it leaves the sprite null
            // unless it is a booster.
            native = false;
            if (icons && row.kind >= 0 && row.kind < static_cast<int>(icons->size()))
                sprite = (*icons)[static_cast<size_t>(row.kind)];
            // The wheel's own hammer is the lottery hammer.
            if (!sprite && kind && RewardKinds::IsBooster(*kind))
                sprite = platform::Sprite::Load(*kind == RewardKind::Hammer ? std::string("Icons/lottery_hammer")
                                                                            : std::string(RewardKinds::Info(*kind).icon));
        }
        // Without a sprite the icon stays as it was, but the amount below is still written.
        if (auto* image = ComponentAt<platform::Image>(sector, "icon"); image && sprite) {
            image->SetSprite(sprite);
            if (native) image->SetNativeSize();
        }
        SetText(sector, "icon/Text", platform::Format("{0}", row.amount));
    }
}

// ---------------------------------------------------------------- buttons

bool TurntablePanel::CloseInteractable() const {
    // LockControls sets the group and locked_ together, so both answers agree. RefreshSpinButtons
    // asks this to find out whether a spin is under way.
    platform::CanvasGroup* group = GroupOf(btnClose_.get());
    return group ? group->interactable() : !locked_;
}

// Taps are stopped through the canvas group and the look is changed by greying. A button without a
// group changes its look only, which is one reason the tap handlers test locked_ themselves.
void TurntablePanel::SetButtonEnabled(Transform* button, bool on) {
    if (!button) return;
    if (platform::CanvasGroup* group = GroupOf(button)) group->SetBlocksRaycasts(on);
    if (on) Common::ClearImagesGray(button);
    else Common::SetImagesGray(button, false);
}

void TurntablePanel::SetCenterRaycasts(bool on) {
    if (platform::CanvasGroup* group = GroupOf(center_.get())) group->SetBlocksRaycasts(on);
}

// Shows the spins left, not those used: with a maximum of 5 and 2 used it reads "3/5".
void TurntablePanel::Counter() {
    if (adCountText) adCountText->SetText(platform::Format("{0}/{1}", Max() - Used(), Max()));
}

// Brings buttons and labels in line with the stored counts and cooldowns. It first sets the ticket
// look shared by the editions, then each case changes what differs. Within a case the spare spins
// are looked at first and the short cooldown last, so a running cooldown has the final say and
// disables the button even when spins are left.
void TurntablePanel::RefreshSpinButtons() {
    PlayerDataManager* pd = Data();
    Transform* spinButton = btnSpin_.get();
    SetText(spinButton, "Ticket/Text", platform::Format("x{0}", Price()));
    SetActive(Child(spinButton, "Ticket"), true);
    SetActive(Child(spinButton, "content/ad"), false);
    SetText(spinButton, "content/Text", TextById(10158));
    const bool spare = Used() < Max();
    switch (CurEdition()) {
        case Edition::Free:
            SetActive(Child(spinButton, "Ticket"), false);
            if (Transform* ad = Child(spinButton, "content/ad")) {
                platform::DOKill(ad);
                SetActive(ad, true);
            }
            if (adCountText) adCountText->gameObject()->SetActive(true);
            if (spare) {
                Counter();
                SetButtonEnabled(spinButton, true);
                SetCenterRaycasts(true);
            } else {
                // The short cooldown and the day's countdown write to the same label. Ending the
                // first leaves the label to the second once no spins are left.
                pd->SetTurnStartCountTime("-1");
                SetButtonEnabled(spinButton, false);
                SetCenterRaycasts(false);
            }
            if (pd->TurnStartCountTime() == "-1") {
                Counter();
            } else {
                SetButtonEnabled(spinButton, false);
                SetCenterRaycasts(false);
            }
            break;
        case Edition::Pay:
            SetCenterRaycasts(false);
            if (spare) {
                Counter();
                // A cooldown can run out in the middle of a spin, for example when a ticket spin
                // was started during the ten seconds. The test keeps this refresh from switching
                // the ad button back on before LockControls releases it.
                if (CloseInteractable()) SetButtonEnabled(btnAd_.get(), true);
            } else {
                pd->SetTurnStartCountTime("-1");
                SetButtonEnabled(btnAd_.get(), false);
            }
            if (pd->TurnStartCountTime() == "-1") Counter();
            else SetButtonEnabled(btnAd_.get(), false);
            break;
        case Edition::Ad:
            SetCenterRaycasts(false);
            if (spare) {
                SetText(btnAd_.get(), "Text", TextById(10158));
                Counter();
                if (CloseInteractable()) SetButtonEnabled(btnAd_.get(), true);
            } else if (pd->TurnCountRecoverTime() == "-1") {
                // TickTimers looks at the long recovery only while no short cooldown is running,
                // so this is cleared for the recovery started on the next line to begin counting
                // at once.
                pd->SetTurnStartCountTime("-1");
                pd->SetTurnCountRecoverTime(Common::NowText());
                SetText(btnAd_.get(), "Text", TextById(20234));
            } else if (CloseInteractable()) {
                SetButtonEnabled(btnAd_.get(), true);  // it offers the speed-up now
            }
            // Comes after the branches above so that it also overrules the speed-up offer while
            // the short cooldown runs.
            if (pd->TurnStartCountTime() != "-1") SetButtonEnabled(btnAd_.get(), false);
            break;
    }
}

// Unlocking switches the buttons on without looking at spins left or cooldowns. RefreshSpinButtons
// has to follow it, as in GrantSpinReward, to disable again what those forbid.
void TurntablePanel::LockControls(bool locked) {
    locked_ = locked;
    SetButtonEnabled(btnAd_.get(), !locked);
    SetButtonEnabled(btnSpin_.get(), !locked);
    SetCenterRaycasts(!locked);
    for (Transform* t : {btnClose_.get(), bag_.get()}) {
        if (!t) continue;
        if (platform::CanvasGroup* group = GroupOf(t)) {
            group->SetBlocksRaycasts(!locked);
            group->SetInteractable(!locked);
            group->SetAlpha(locked ? 0.6f : 1.0f);
        }
        if (platform::Button* button = ButtonOf(t)) button->SetInteractable(!locked);
    }
}

// Outside the free edition a tap pays with tickets, or shows the "no tickets" message if there are
// fewer than the price. In the free edition it asks for an advertisement, and does nothing once
// the day's spins are used.
void TurntablePanel::OnSpinButton(platform::Button* button) {
    if (locked_) return;
    PlayerDataManager* pd = Data();
    const Edition edition = CurEdition();
    if (edition != Edition::Free && pd->LotteryNums() >= Price()) {
        const int price = Price();
        {
            // The price, the counts and the prize go into the store together.
            platform::Prefs::Batch batch;
            spinSource = "btn_lottery";
            isAdSpin = false;
            // Read by ChooseArrangement at the next opening; the rows now on the wheel stay for
            // the rest of this one.
            pd->SetIsNextTurn(true);
            Wallet::Spend(Currency::Diamonds, price, {.reason = "lotteryDraw", .source = "TurntablePanel"});
            pd->SetLotteryCount(platform::AddSaturating(pd->LotteryCount(), 1));
            BeginSpin();
        }
        StartSpin();
        return;
    }
    if (edition == Edition::Free && Used() < Max()) {
        platform::Log::Info("TurntablePanel: an advertisement for a spin");
        AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name, "reward");
        // The advertisement may end after the panel is gone, so the callback tests this reference
        // before using the panel.
        platform::Ref<TurntablePanel> self(this);
        Common::ShowRewardedAdForButton(button, "TurntablePanel", [self] {
            if (self) self->OnFreeAdSpin();
        }, RewardedAdPlace::Turn_spin);
        return;
    }
    if (edition != Edition::Free) {
        PanelWidgets::PlaySound("sound_warring");
        BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoLottery, true, 2.3f);
    }
}

// Spare spins come first. With none left, the Ad edition offers an advertisement that shortens the
// recovery, and in the other editions the tap has no effect.
void TurntablePanel::OnAdButton(platform::Button* button) {
    if (locked_) return;
    platform::Ref<TurntablePanel> self(this);
    const std::string name = gameObject()->name;
    if (Used() < Max()) {
        AnalyticsServerManager::Instance()->TrackAdClickButton(name, "reward");
        Common::ShowRewardedAdForButton(button, name + "_ad", [self] {
            if (self) self->OnAdButtonSpin();
        }, RewardedAdPlace::Turn_spin);
    } else if (CurEdition() == Edition::Ad) {
        Common::ShowRewardedAdForButton(button, name + "_ad_SpeedUp", [self] {
            if (self) self->OnSpeedUp();
        }, RewardedAdPlace::Turn_cooling);
    }
}

void TurntablePanel::OnFreeAdSpin() {
    // If another spin is already under way, its sector and angle must not be overwritten, so
    // nothing is counted or stored here.
    if (locked_) return;
    PlayerDataManager* pd = Data();
    {
        platform::Prefs::Batch batch;
        if (CurEdition() == Edition::Free) {
            spinSource = "btn_spinAd";
            // In the free edition the cooldown starts with the reward. For the ad button
            // GrantSpinReward starts it when the wheel has stopped.
            pd->SetTurnStartCountTime(Common::NowText());
        }
        pd->SetTurnAdsCount(platform::AddSaturating(Used(), 1));
        pd->SetIsNextTurn(true);
        pd->SetLotteryCount(platform::AddSaturating(pd->LotteryCount(), 1));
        pd->SetLotteryAdCount(platform::AddSaturating(pd->LotteryAdCount(), 1));
        isAdSpin = true;
        BeginSpin();
    }
    StartSpinAfterAd();
}

void TurntablePanel::OnAdButtonSpin() {
    if (locked_) return;
    PlayerDataManager* pd = Data();
    {
        platform::Prefs::Batch batch;
        // GrantSpinReward reads this source: "btn_ad" gives the label "Ad" and starts the short
        // cooldown.
        spinSource = "btn_ad";
        pd->SetIsNextTurn(true);
        pd->SetLotteryCount(platform::AddSaturating(pd->LotteryCount(), 1));
        pd->SetLotteryAdCount(platform::AddSaturating(pd->LotteryAdCount(), 1));
        pd->SetTurnAdsCount(platform::AddSaturating(Used(), 1));
        isAdSpin = true;
        BeginSpin();
    }
    StartSpinAfterAd();
}

// StartSpin locks the controls too, but that would be too late here: between the stored prize and
// the closing of the ad a tap could begin another spin.
void TurntablePanel::StartSpinAfterAd() {
    // The prize is stored with the reward; the wheel turns where the player sees it, once the
    // ad has closed.
    LockControls(true);
    platform::Ref<TurntablePanel> self(this);
    RewardedAds().WhenAdClosed([self] {
        if (self) self->StartSpin();
    });
}

void TurntablePanel::OnSpeedUp() {
    PlayerDataManager* pd = Data();
    platform::DateTime recover;
    // With no recovery running, or a start time that cannot be read, there is nothing to shorten
    // and nothing is changed.
    if (pd->TurnCountRecoverTime() == "-1" || !Common::TryParseDateText(pd->TurnCountRecoverTime(), recover)) return;
    platform::Prefs::Batch batch;
    // Also starts the short cooldown, so the next speed-up has to wait for it.
    pd->SetTurnStartCountTime(Common::NowText());
    // Moves the start of the recovery back by six hours. A start at 12:00 becomes 06:00, so at
    // 12:30 it counts as 23400 seconds elapsed instead of 1800. If that reaches the tuned length,
    // the recovery ends now and the used spins go back to 0.
    recover = recover.AddSeconds(-21600);
    pd->SetTurnCountRecoverTime(Common::ToDateText(recover));
    if (platform::DateTime::Now().Subtract(recover).TotalSeconds() >= Tuning::Get().AdSpinCooldownSeconds) {
        pd->SetTurnCountRecoverTime("-1");
        pd->SetTurnAdsCount(0);
        SetText(btnAd_.get(), "Text", TextById(10158));
    }
    RefreshSpinButtons();
}

// ---------------------------------------------------------------- the spin

void TurntablePanel::BeginSpin() {
    PlayerDataManager* pd = Data();
    pickedSector_ = TurntableRewards::rand(rewardRows_, TurntableRewards::TotalWeight(rewardRows_));
    // Keeps the stop at least 5 degrees from either edge of the sector, so the pointer does not
    // rest on a line between two prizes. With a sector of 45 degrees the offset lies between about
    // 5 and 40.
    float r = platform::Random::Range(5 + platform::Time::deltaTime(), TurntableRewards::kSectorAngle - 5);
    endAngle_ = TurntableRewards::EndAngleFor(pickedSector_, r);
    const PrizeEntry row = rewardRows_[static_cast<size_t>(pickedSector_)];
    // The counters keep still until the prize flies in; it is reported when it is shown.
    if (std::optional<Currency> c = CurrencyOf(row.kind)) prizeHold_ = CounterHold(*c);
    if (std::optional<Goods> goods = CounterOf(row.kind); goods && row.amount > 0)
        Wallet::Grant(*goods, row.amount, {.reason = "TurntablePanel", .source = "TurntablePanel", .unreported = true});
    else platform::Log::Warning(platform::Format("TurntablePanel: a prize of kind {0} has no counter; nothing is stored", row.kind));
    firstHammerWin_ = false;
    // A negative index means the rows hold no hammer. The first hammer won changes the rows and
    // stores them again, so the saved text keeps matching rewardRows_; later wins are only
    // counted.
    if (hammerSectorIndex_ >= 0 && pickedSector_ == hammerSectorIndex_) {
        if (pd->GetHammerCount() == 0) {
            firstHammerWin_ = true;
            pd->SetGetHammerCount(1);
            TurntableRewards::UpdateRewardData(rewardRows_);
            const std::string text = TurntableRewards::ToText(rewardRows_);
            pd->SetTurnRewardArr(text);
            platform::Log::Info("UpdateRewardData====" + text);
        } else {
            pd->SetGetHammerCount(platform::AddSaturating(pd->GetHammerCount(), 1));
        }
    }
}

void TurntablePanel::StartSpin() {
    // The mask may still be showing from the previous prize.
    SetActive(mask_.get(), false);
    Btn_Again();
    LockControls(true);
}

// Plays the spin on a fixed timeline: the click at once, the wheel after 0.5 seconds, and at 3
// seconds the stop angle, so the wheel turns freely for 2.5 seconds first. Both delayed calls have
// the panel's transform as target, which lets OnDestroy cancel them before they touch a destroyed
// panel.
void TurntablePanel::Btn_Again() {
    platform::Tweens::DelayedCall(0.5f, [this] {
        if (AudioController* audio = AudioController::Instance()) audio->SoundStop("sound_turn_big");
        if (Data()->IsSound())
            if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_turn", 1, 1, 0.3f, false);
        spin_.Start(3.0f);
        lights_.Spinning();
        if (Transform* pointer = pointer_.get()) {
            // Finishes an earlier swing first, so that the relative move below starts from the
            // pointer's resting place and does not creep upwards from spin to spin.
            platform::DOKill(pointer, true);
            // Eight legs of 0.9 seconds last 7.2 seconds. The number is even, so the pointer ends
            // where it began.
            platform::DOLocalMoveY(pointer, 12, 0.9f).SetRelative().SetEase(platform::Ease::InOutSine).SetLoops(8, platform::LoopType::Yoyo);
        }
    }, false).SetTarget(transform()).SetOwner(this);
    platform::Tweens::DelayedCall(3.0f, [this] {
        ChooseResult();
    }, false).SetTarget(transform()).SetOwner(this);
    SetOnFinishCallback([this] {
        OnSpinFinished();
    });
    // Hides the mark and the centre image left from the previous result; OnSpinFinished shows them
    // again.
    SetActive(Child(node_.get(), "select"), false);
    SetActive(Child(center_.get(), "Image2"), false);
    PanelWidgets::PlaySound("sound_click");
}

// The stop was chosen with the prize when the spin started; from here the wheel heads for it.
void TurntablePanel::ChooseResult() { spin_.Prepare(endAngle_); }

void TurntablePanel::SetOnFinishCallback(SpinFinishedHandler callback) { spin_.AddOnFinish(std::move(callback)); }

void TurntablePanel::Update() {
    TickTimers();
    float dt = platform::Time::deltaTime();
    lights_.Step(dt);
    switch (spin_.Step(dt)) {
        case WheelSpin::Event::Braking: PanelWidgets::PlaySound("sound_turnStop"); break;
        case WheelSpin::Event::Stopped:
            // The callback is taken out of the wheel before it runs, so one stop leads to one
            // presentation. The lights go idle first.
            if (std::function<void()> done = spin_.TakeOnFinish()) {
                lights_.Idle();
                done();
            }
            break;
        case WheelSpin::Event::None: break;
    }
}

void TurntablePanel::OnSpinFinished() {
    PanelWidgets::PlaySound("sound_turn_select");
    // The mark turns with the wheel: it goes over the sector that stopped under the pointer.
    if (Transform* select = Child(node_.get(), "select")) {
        SetActive(select, true);
        // The middle of the winning sector, measured clockwise from the top of the table. With
        // 45-degree sectors, sector 2 gives 45 * 2.5 = 112.5 degrees, which places the mark at
        // about (277, -115) and turns it by -112.5.
        const float a = TurntableRewards::kSectorAngle * (static_cast<float>(TurntableRewards::SectorAt(endAngle_)) + 0.5f);
        if (auto* rt = select->gameObject()->GetComponent<platform::RectTransform>()) {
            const float rad = a * 3.14159265f / 180.0f;
            rt->SetAnchoredPosition({300 * std::sin(rad), 300 * std::cos(rad)});
        }
        select->SetLocalRotation(-a);
    }
    SetActive(Child(center_.get(), "Image2"), true);
    platform::Ref<TurntablePanel> self(this);
    // Leaves the marked sector in view for a second before the prize appears.
    KestUtils::Instance()->DoBeforeTime_Once(1.0f, [self] {
        if (self) self->GrantSpinReward();
    });
}

// Adds nothing to the wallet, as BeginSpin has done that. It reports the spin, frees the controls
// and hands the prize on to be shown.
void TurntablePanel::GrantSpinReward() {
    wonSector_ = TurntableRewards::SectorAt(endAngle_);
    if (wonSector_ != pickedSector_)
        platform::Log::Warning(platform::Format("TurntablePanel: stopped on sector {0}, stored sector {1}", wonSector_, pickedSector_));
    // If the two sectors differ, the stored one is shown, because that is the prize the wallet
    // received.
    const PrizeEntry row = rewardRows_[static_cast<size_t>(pickedSector_ >= 0 ? pickedSector_ : wonSector_)];
    const std::string result = platform::Format("{0}:{1}", TurntableRewards::Label(row.kind), row.amount);
    PlayerDataManager* pd = Data();
    AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
    // An advertisement spin is reported twice: here with its own count and below with the count of
    // all spins.
    if (isAdSpin) analytics->TrackAdSpinTableStart(pd->LotteryAdCount(), result);
    analytics->TrackSpinTableStart(pd->LotteryCount(), result);
    PanelWidgets::PlaySound(Is(row.kind, RewardKind::Gold) ? "sound_turn_gold"
                            : Is(row.kind, RewardKind::Booster_Thunder) || Is(row.kind, RewardKind::Booster_Wind) ||
                                      Is(row.kind, RewardKind::Hammer)
                                ? "sound_turn_big"
                                : "sound_giftReward");
    // The first hammer win unlocks too: nothing else would before the next spin.
    LockControls(false);
    if (firstHammerWin_) platform::Log::Info("TurntablePanel: the first hammer win");
    if (Transform* mask = mask_.get()) {
        SetActive(mask, true);
        if (platform::CanvasGroup* group = GroupOf(mask)) {
            // The mask fades in over 0.2 seconds, and the fade out starts at 1.5, so it is gone
            // after 1.7 seconds. Both tweens carry the mask as target for OnDestroy to end.
            group->SetAlpha(0);
            platform::DOFade(group, 1, 0.2f).SetTarget(mask);
            platform::DOFade(group, 0, 0.2f).SetDelay(1.5f).SetTarget(mask);
        }
    }
    std::string sourceLabel;
    if (spinSource == "btn_lottery") {
        sourceLabel = "Diamonds";
    } else if (spinSource == "btn_ad") {
        sourceLabel = "Ad";
        pd->SetTurnStartCountTime(Common::NowText());
    }
    // Sent before ShowPrize, which may send PrizeShown straight away, so listeners hear of the
    // payment first.
    SpinPaid.Invoke(wonSector_);
    ShowPrize(row, sourceLabel);
    // Has to come after LockControls(false) above, which switched on even the buttons that a
    // cooldown or a used-up count keeps off.
    RefreshSpinButtons();
}

// The prize is already stored: the fly-in's own credit is taken back in the same batch, so it
// shows and reports the prize without adding it twice.
void TurntablePanel::ShowPrize(const PrizeEntry& row, const std::string& sourceLabel) {
    const std::optional<Goods> goods = CounterOf(row.kind);
    const int stored = goods ? Wallet::Count(*goods) : 0;
    platform::Prefs::Batch batch;
    // The wallet may hold less than the prize by now, and no more than what is there can be taken
    // back. With 150 stored and a prize of 50, the count drops to 100 and the fly-in brings it to
    // 150 again.
    const int shownAgain = std::min(row.amount, stored);
    if (goods && shownAgain > 0)
        Wallet::Spend(*goods, shownAgain, {.reason = "TurntablePanel", .source = "TurntablePanel", .unreported = true});
    bool shown = false;
    if (CurEdition() == Edition::Ad) {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
        if (auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr) {
            panel->Actions(RewardBoxType::box, "turn_GameEdition_Ad", std::nullopt, "noBox",
                           {platform::Format("{0};{1}", row.kind, row.amount)}, true, sourceLabel, platform::Vector3::zero());
            shown = true;
        }
    } else {
        platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
        if (auto* overlay = root ? root->gameObject()->GetComponent<ActionsPanel>() : nullptr) {
            overlay->PropAction(bag_.get(), row, false, true, gameObject()->name, sourceLabel);
            platform::Ref<TurntablePanel> self(this);
            // The event is shared by all users of the overlay, so the id is kept to remove this
            // listener after one prize or when the panel is destroyed.
            flyInId_ = ActionsPanel::IsClosePanelEnd2().Add([self](bool value) {
                if (self) self->OnPrizeFlyInEnd(value);
            }, AliveToken());
            flyInSubscribed_ = true;
            shown = true;
        }
    }
    // Whatever the panel credited, the count ends at the stored value. With 30 stored and a prize
    // of 50, 30 is taken and 50 credited, and this brings 80 back to 30.
    if (goods && Wallet::Count(*goods) != stored) Wallet::Reset(*goods, stored);
    prizeHold_.Release();  // the fly-in (or the reward panel) holds the counters from here
    if (!shown) {
        platform::Log::Warning("TurntablePanel: no panel to show the prize in");
        // Sent even though nothing could be shown, so that listeners waiting for the end of the
        // prize can go on.
        PrizeShown.Invoke(wonSector_);
        isAdSpin = false;
    } else if (CurEdition() == Edition::Ad) {
        PrizeShown.Invoke(wonSector_);
    }
}

void TurntablePanel::OnPrizeFlyInEnd(bool value) {
    // Unsubscribes first, so a later fly-in started elsewhere does not come back here.
    if (flyInSubscribed_) ActionsPanel::IsClosePanelEnd2().Remove(flyInId_);
    flyInSubscribed_ = false;
    PrizeShown.Invoke(wonSector_);
    // Closes the wheel by itself after a ticket spin when the player cannot pay for another. The
    // flag is cleared after this test because the test needs to know how this spin was paid.
    if (value && Data()->LotteryNums() < Price() && !isAdSpin) OnClose();
    isAdSpin = false;
}

// ---------------------------------------------------------------- timers and counters

void TurntablePanel::TickTimers() {
    PlayerDataManager* pd = Data();
    platform::Text* label = adCountText.get();
    if (CurEdition() != Edition::Ad && Used() >= Max()) Common::CheckCountdown(86400, todayText, label, 0);
    if (pd->TurnStartCountTime() != "-1") {
        if (Common::CheckCountdown(adSpinCountdownSeconds_, pd->TurnStartCountTime(), label, 0)) {
            platform::Log::Info("TurntablePanel: the cooldown is over");
            pd->SetTurnStartCountTime("-1");
            RefreshSpinButtons();
        }
    } else if (CurEdition() == Edition::Ad && pd->TurnCountRecoverTime() != "-1") {
        if (Common::CheckCountdown(Tuning::Get().AdSpinCooldownSeconds, pd->TurnCountRecoverTime(), label, 0)) {
            // The cleared times and the count belong together and are saved as one. They must be
            // set before the refresh, which reads them to choose the branch with spare spins and
            // the normal label.
            platform::Prefs::Batch batch;
            pd->SetTurnStartCountTime("-1");
            pd->SetTurnCountRecoverTime("-1");
            pd->SetTurnAdsCount(0);
            RefreshSpinButtons();
        }
    }
}

// ---------------------------------------------------------------- closing

void TurntablePanel::OnClose() {
    // Refuses to close while a spin is locked in. The automatic close in OnPrizeFlyInEnd passes
    // through the same test.
    if (locked_ || !CloseInteractable()) return;
    BaseUI<TurntablePanel>::OnClose();
    AnalyticsServerManager::Instance()->TrackPanelClose("Turntable", gameObject()->name);
    if (AudioController* audio = AudioController::Instance()) audio->SoundStop("sound_turn_big");
}

void TurntablePanel::OnDestroy() {
    BaseUI<TurntablePanel>::OnDestroy();
    if (flyInSubscribed_) ActionsPanel::IsClosePanelEnd2().Remove(flyInId_);
    flyInSubscribed_ = false;
    // The panel's transform is in the list because Btn_Again made it the target of its delayed
    // calls; ending them drops a start or stop that is still waiting.
    for (Transform* t : {light_.get(), pointer_.get(), mask_.get(), transform(),
                         Child(btnSpin_.get(), "content/ad")})
        if (t) platform::DOKill(t);
    if (platform::CanvasGroup* group = GroupOf(mask_.get())) platform::DOKill(group);
}

}  // namespace Pellora
