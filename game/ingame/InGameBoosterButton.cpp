/*
 * Runs one booster button of the level: its count label, charge bar, glow, effect and slide-in,
 * and what a press does. Initialize sets the button up for a level; after that SetFillAmount moves
 * the bar and FillDone settles the label and glow once the bar has arrived. A press goes through
 * Button_Pressed, which picks between a refund, a charged or free use, the buy panel and a paid
 * use. The launcher's flags say whether a charge is ready, and the label shows "Free", a number,
 * "+" or, for an unlimited booster, nothing.
 */
#include "game/ingame/InGameBoosterButton.h"

#include <array>

#include "game/base/EnumField.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GuidePanel.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/resources/Properties.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

constexpr std::array<const char*, 4> kPaths{"PropA", "PropB", "PropC", "PropD"};

PlayerBubbles* Launcher() { return platform::FindObjectOfType<PlayerBubbles>(); }

platform::RectTransform* RectOf(platform::Transform* t) {
    return t ? t->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
}

// The open sound's small random lag has its own generator: the level's draws stay as seeded.
platform::SystemRandom& SoundLag() {
    static platform::SystemRandom rng(27);
    return rng;
}

}  // namespace

const platform::FieldTable<InGameBoosterButton>& InGameBoosterButton::Fields() {
    static const platform::FieldTable<InGameBoosterButton> table{"InGameBoosterButton", {
        platform::Field<&InGameBoosterButton::boosterBubbleType>("boosterBubbleType"),
    }};
    return table;
}

void InGameBoosterButton::Awake() {
    amountText_ = PanelNodes::ComponentAt<platform::Text>(transform(), "Count/Text");
    if (platform::Transform* t = transform()->Find("Count/spMark")) spMark_ = platform::Ref<platform::GameObject>(t->gameObject());
    processImage_ = PanelNodes::ComponentAt<platform::Image>(transform(), "BG/Bar");
    glow_ = PanelNodes::ComponentAt<platform::Image>(transform(), "BG/Glow");
    if (platform::Transform* t = transform()->Find("VFX")) vfx_ = platform::Ref<platform::GameObject>(t->gameObject());
    bubble_ = platform::Ref<platform::RectTransform>(RectOf(transform()->Find("BG/Bubble")));
    self_ = platform::Ref<platform::RectTransform>(RectOf(transform()));
    // The resting place is read before any slide-in moves the button. Show starts from it and
    // returns to it, so a slide cut short does not shift where the next one ends.
    if (self_) restPos_ = self_->anchoredPosition();
    if (auto* button = gameObject()->GetComponent<platform::Button>())
        button->onClick.AddListener(
            [self = platform::Ref<InGameBoosterButton>(this)] {
                if (self) self->Button_Pressed(false);
            },
            AliveToken());
}

// The effect flag is false, so this first count sets the label and leaves the effect as it is.
void InGameBoosterButton::Start() { UpdateAmount(PlayerDataManager::Instance()->GetBoosterCount(boosterBubbleType), false); }

InGameBoosterButton* InGameBoosterButton::Find(PropType kind) {
    for (InGameBoosterButton* b : platform::FindObjectsOfType<InGameBoosterButton>(true))
        if (b->boosterBubbleType == kind) return b;
    return nullptr;
}

// True means a button of this kind was found, not that a booster was used: Button_Pressed may
// still turn the press away.
bool InGameBoosterButton::Press(PropType kind) {
    InGameBoosterButton* button = Find(kind);
    if (!button) return false;
    button->Button_Pressed(false);
    return true;
}

// A hidden label reads as empty, which is also the answer for an unlimited booster.
std::string InGameBoosterButton::AmountLabel() const {
    if (!amountText_ || !amountText_->gameObject()->activeSelf()) return "";
    return amountText_->text();
}

void InGameBoosterButton::Initialize(int amount, bool available, bool animate) {
    // Set before anything else because SetFillAmount does nothing while the button is unavailable.
    isAvailable = available;
    isTrigger = false;
    freeOn = false;
    HideVFX();
    if (processImage_) {
        platform::DOKill(processImage_.get());
        if (glow_) {
            // The glow's pulse loops without end, so it has to be killed before the alpha is
            // cleared, or it would write its own alpha again.
            platform::DOKill(glow_.get());
            glow_->SetAlpha(0);
        }
    }
    auto* button = gameObject()->GetComponent<platform::Button>();
    if (available) {
        if (button) button->SetInteractable(true);
        // A button that slides in activates itself when it starts; a plain one is there at once.
        if (!animate) gameObject()->SetActive(true);
        // The bar is emptied before UpdateAmount, which leaves the label alone while the bar is
        // full. FillDone also writes the stored count, so the amount passed in has to come after
        // it.
        SetFillAmount(0, 0, false);
        UpdateAmount(amount, false);
        Show(animate);
        return;
    }
    gameObject()->SetActive(false);
    if (button) button->SetInteractable(false);
    if (amountText_) amountText_->gameObject()->SetActive(false);
}

// The inner bubble rises to its place on each call; the slide of the whole button and its sound
// come only with animate. A button that was already active waits 0.4 s, one activated here 0.1 s.
void InGameBoosterButton::Show(bool animate) {
    if (bubble_) {
        platform::DOKill(bubble_.get());
        platform::DOAnchorPosY(bubble_.get(), 0, 0.1f).SetEase(platform::Ease::OutBack);
    }
    if (!animate) return;
    float delay = 0.4f;
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        if (amountText_) amountText_->gameObject()->SetActive(true);
        // The 1 is a passing value that brings up the effect. SetFillAmount then ends in FillDone,
        // which writes the stored count: with no charge and a stock of 0 the label goes from "1"
        // to "+" and the effect is hidden again.
        UpdateAmount(1, true);
        SetFillAmount(0, 0, false);
        delay = 0.1f;
    }
    if (self_) {
        platform::DOKill(self_.get());
        self_->SetAnchoredPosition({restPos_.x, restPos_.y - 1000});
        platform::DOAnchorPosY(self_.get(), restPos_.y, 2.2f).SetDelay(delay);
    }
    if (PlayerDataManager::Instance()->IsSound()) PlayOpenSound(delay);
}

void InGameBoosterButton::PlayOpenSound(float delay) {
    AudioController* audio = AudioController::Instance();
    if (!audio) return;
    // Several buttons sliding in at once share three voices.
    if (audio->soundPlayingCount("sound_booster_open") >= 3) audio->SoundStop("sound_booster_open", 0, false);
    // With a delay of 0.1 the sound comes 0.4 to 0.45 s after the call, so buttons shown together
    // do not all sound at the same instant.
    float lag = delay + static_cast<float>(SoundLag().NextDouble()) * 0.05f + 0.3f;
    KestUtils::Instance()->DoBeforeTime_Once(lag, [] {
        // The controller is looked up again because it may be gone by the time the wait ends.
        if (AudioController* a = AudioController::Instance()) a->SoundPlay("sound_booster_open");
    });
}

// Only the inner bubble drops out of view; the button object stays active. The kill stops a rise
// from Show that would pull against the drop.
void InGameBoosterButton::Hide() {
    if (!bubble_) return;
    platform::DOKill(bubble_.get());
    platform::DOAnchorPosY(bubble_.get(), -300, 0.4f).SetEase(platform::Ease::InBack);
}

void InGameBoosterButton::ShowVFX() {
    if (vfx_ && !vfx_->activeSelf()) vfx_->SetActive(true);
}

void InGameBoosterButton::HideVFX() {
    if (vfx_ && vfx_->activeSelf()) vfx_->SetActive(false);
}

bool InGameBoosterButton::VFXShown() const { return vfx_ && vfx_->activeSelf(); }

void InGameBoosterButton::UpdateAmount(int amount, bool updateEffect) {
    if (isUnlimit) return;
    // Stored ahead of the returns below, so curAmount is current even when the label keeps its
    // "Free".
    curAmount = amount;
    if (amount <= 0) {
        if (updateEffect) HideVFX();
        if (amountText_) {
            amountText_->gameObject()->SetActive(true);
            amountText_->SetText("+");
        }
        return;
    }
    if (updateEffect) ShowVFX();
    if (amount >= kUnlimited) {
        UnlimitAmount();
        return;
    }
    // A full charge or a charged thunder/wind keeps its "Free".
    if (processImage_ && processImage_->fillAmount() >= 1) return;
    if (ChargedFlag() && (boosterBubbleType == PropType::Booster_Wind || boosterBubbleType == PropType::Booster_Thunder))
        return;
    if (amountText_) {
        amountText_->SetText(platform::Format("{0}", amount));
        amountText_->gameObject()->SetActive(true);
    }
}

void InGameBoosterButton::CheckAmountAndShowVFX() {
    UpdateAmount(PlayerDataManager::Instance()->GetBoosterCount(boosterBubbleType), false);
    // An unlimited booster is tested on its own because UpdateAmount returns early for it and
    // leaves curAmount as it was.
    if (curAmount > 0 || isUnlimit) ShowVFX();
    else HideVFX();
}

// While isUnlimit is set, UpdateAmount and ShowLabel return at once, so neither brings the number
// back over the mark.
void InGameBoosterButton::UnlimitAmount() {
    isUnlimit = true;
    if (amountText_) amountText_->gameObject()->SetActive(false);
    if (spMark_) spMark_->SetActive(true);
}

void InGameBoosterButton::ShowLabel(const std::string& text, float typeDelay) {
    if (!amountText_ || isUnlimit) return;
    amountText_->gameObject()->SetActive(true);
    // A negative delay writes the text at once; zero or more types it in over 0.2 s after that
    // delay.
    if (typeDelay < 0) {
        amountText_->SetText(text);
        return;
    }
    // Typed in over what the label shows, after the bar's tween.
    platform::DOText(amountText_.get(), text, 0.2f).SetDelay(typeDelay);
}

void InGameBoosterButton::SetFillAmount(float fill, float duration, bool flash) {
    if (!isAvailable) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // These two kinds take their label from the launcher's charge flag before the bar moves; the
    // other kinds wait for FillDone.
    if (boosterBubbleType == PropType::Booster_Thunder || boosterBubbleType == PropType::Booster_Wind) {
        if (ChargedFlag()) {
            ShowVFX();
            ShowLabel("Free");
            FreeTextShow(false);
        } else {
            UpdateAmount(data->GetBoosterCount(boosterBubbleType), true);
            FreeTextShow(true);
        }
    }
    if (!processImage_) return;
    platform::DOKill(processImage_.get());
    if (glow_) {
        platform::DOKill(glow_.get());
        if (!flash) platform::DOFade(glow_.get(), 0, 0.1f);
    }
    // Taken here and handed on, so FillDone writes the count as it stood when the fill began.
    const int amount = data->GetBoosterCount(boosterBubbleType);
    if (duration != 0) {
        platform::DOFillAmount(processImage_.get(), fill, duration)
            .OnComplete([self = platform::Ref<InGameBoosterButton>(this), fill, flash, amount] {
                if (self) self->FillDone(fill, flash, amount, true);
            });
        return;
    }
    processImage_->SetFillAmount(fill);
    FillDone(fill, flash, amount, false);
}

// Only a full bar with flash set counts as a charge and gets the pulsing glow and "Free".
// Otherwise the count returns: a fill of 0.5 with 3 in stock shows "3". The typed flag is true
// after a tween, where the text is typed in, and false for an instant fill, where it is written
// directly.
void InGameBoosterButton::FillDone(float fill, bool flash, int amount, bool typed) {
    if (flash && fill >= 1) {
        if (glow_)
            platform::DOFade(glow_.get(), 0.8f, 0.6f).SetEase(platform::Ease::InOutQuad).SetLoops(-1, platform::LoopType::Yoyo);
        ShowVFX();
        // The pulse first: it stops the label's older tweens, and the typing comes after.
        FreeTextShow(false);
        ShowLabel("Free", typed ? 1.2f : -1);
        return;
    }
    FreeTextShow(true);
    ShowLabel(amount <= 0 ? "+" : platform::Format("{0}", amount), typed ? 0 : -1);
    if (!flash && amount <= 0) HideVFX();
}

void InGameBoosterButton::FreeTextShow(bool normal) {
    if (!amountText_) return;
    platform::Text* label = amountText_.get();
    platform::DOKill(label, true);
    // The fade runs on the label and the scaling on its transform, so each needs its own kill. A
    // pulse can stop midway, which is why the normal state sets scale and colour again.
    platform::DOKill(label->transform(), true);
    if (normal) {
        label->transform()->SetLocalScale(platform::Vector3::one());
        label->SetColor({1, 1, 1, 1});
        return;
    }
    platform::DOFade(label, 0.8f, 0.6f).SetEase(platform::Ease::InOutQuad).SetLoops(-1, platform::LoopType::Yoyo).SetDelay(0.6f);
    platform::DOScale(label->transform(), 1.05f, 0.6f).SetEase(platform::Ease::InOutQuad).SetLoops(-1, platform::LoopType::Yoyo);
}

// Without a launcher, or for a kind not listed, there is no charge, and a press falls through to
// the free or counted cases.
bool InGameBoosterButton::ChargedFlag() const {
    PlayerBubbles* launcher = Launcher();
    if (!launcher) return false;
    switch (boosterBubbleType) {
        case PropType::Booster_Light: return launcher->isTempBoosterOn_Bomb;
        case PropType::Booster_Thunder: return launcher->isTempBoosterOn_Thunder;
        case PropType::Booster_Wind: return launcher->isTempBoosterOn_Wind;
        case PropType::Booster_Fire: return launcher->isTempBoosterOn_Lazer;
        default: return false;
    }
}

namespace {
// Each booster used in the level counts toward the tasks that ask for its kind.
void CountTaskUse(PropType kind) {
    const int i = static_cast<int>(kind);
    // Kinds outside 0 to 3 are not counted, and the saturating add holds at the top instead of
    // wrapping round.
    if (i >= 0 && i < 4) Common::TaskBoosterUses[static_cast<size_t>(i)] = platform::AddSaturating(Common::TaskBoosterUses[static_cast<size_t>(i)], 1);
}
}  // namespace

void InGameBoosterButton::Button_Pressed(bool isFree) {
    GameScreen* screen = GameScreen::Instance();
    PlayerBubbles* launcher = Launcher();
    // A press turned away here changes nothing and also leaves an open guide as it is.
    if ((screen && screen->IsInputLocked) || !isAvailable || (launcher && !launcher->CanSwapBubbles())) return;
    PropType kind = boosterBubbleType;
    if (isFree) {
        // Remembers that this booster was not paid for, so a second tap does not refund it.
        freeOn = true;
        isTrigger = true;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    int count = data->GetBoosterCount(kind);
    if (launcher && launcher->IsSpecialBubbleActive()) {
        // With a special bubble already loaded, only a tap on the same kind does anything to it,
        // and only if it came out of the stock.
        if (launcher->curSpecialBubbleType == kind && !isFree && !freeOn && !ChargedFlag()) {
            // Taking a paid booster back gives it back.
            isTrigger = false;
            Wallet::Grant(kind, 1, {.reason = "game_back", .source = gameObject()->name});
            // The count was read before the grant, hence the +1: from 3, a use shows 2, and taking
            // it back reads 2 and shows 3.
            UpdateAmount(count + 1, true);
            launcher->OnSpecialBubbleShootOver(true);
        }
    } else {
        if (!isFree) freeOn = false;
        // A charge is tested before the free flag and the stock, so a charged press spends nothing
        // even when boosters are left.
        if (ChargedFlag()) {
            isTrigger = true;
            if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
                if (kind == PropType::Booster_Light) data->SetIZ_total_free_light_cost(data->IZ_total_free_light_cost() + 1);
                if (kind == PropType::Booster_Fire) data->SetIZ_total_free_fire_cost(data->IZ_total_free_fire_cost() + 1);
            }
            if (screen) screen->ApplyBooster(kind, true);
            CountTaskUse(kind);
        } else if (isFree) {
            if (screen) screen->ApplyBooster(kind, true);
            CountTaskUse(kind);
        } else if (count < 1) {
            // The rewards side shows this booster in it.
            if (BaseUIPanel* panels = BaseUIPanel::Instance())
                panels->OpenPanel(PanelId::BuyPropPanel, {std::to_string(static_cast<int>(kind))}, true);
            UpdateAmount(count, true);
        } else {
            if (screen) screen->ApplyBooster(kind, false);
            CountTaskUse(kind);
            isTrigger = true;
            Wallet::Spend(kind, 1, {.reason = "game_use", .source = gameObject()->name});
            UpdateAmount(count - 1, true);
        }
    }
    // Reached by each press that passed the first check, including one that only opened the buy
    // panel.
    if (GuidePanel* guide = GuidePanel::Instance()) guide->OnClose();
}

}  // namespace Pellora
