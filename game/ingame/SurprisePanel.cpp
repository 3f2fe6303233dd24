/*
 * Runs a prize wheel that is paid for with a rewarded video and gives extra shots. After the
 * video, Btn_Again schedules SpinStart and ChooseStop and registers ShowSelection as the finish
 * callback. Update drives the spin and fires that callback on the stop, and ShowSelection leads to
 * Grant half a second later. The prize is drawn before the wheel brakes; endAngle_ carries it from
 * ChooseStop to the highlight and the payout. spinning_ bars a second spin, and closeLocked_ keeps
 * the panel open until Grant.
 */
#include "game/framework/PanelWidgets.h"
#include "game/ingame/SurprisePanel.h"

#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/ingame/GameUIManager.h"
#include "game/framework/PanelNodes.h"
#include "game/data/PrizeWheel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

// Ordered from small to large; LabelWheel computes an index into this order.
constexpr const char* kShotIcons[3] = {"Game/bonus_shots_small", "Game/bonus_shots_medium", "Game/bonus_shots_large"};


// A button is locked by its canvas group: no raycasts, not interactable, its parts dimmed.
void SetLocked(platform::Transform* t, bool locked) {
    if (!t) return;
    if (platform::CanvasGroup* group = GroupOf(t)) {
        group->SetBlocksRaycasts(!locked);
        group->SetInteractable(!locked);
    }
    if (platform::Button* button = ButtonOf(t)) button->SetInteractable(!locked);
    // Only direct children with a canvas group are dimmed; the button's own alpha is left alone.
    for (int i = 0; i < t->childCount(); ++i)
        if (platform::CanvasGroup* group = GroupOf(t->GetChild(i))) group->SetAlpha(locked ? 0.6f : 1.0f);
}

int PlayCount() { return Common::LevelEventInt(Common::BuildLevelEventParams(), 2); }

}  // namespace

std::function<int(int, int)>& SurprisePanel::DrawInt() {
    static std::function<int(int, int)> draw;
    return draw;
}

int SurprisePanel::rand(const std::vector<PrizeEntry>& slots, int total) {
    std::function<int(int, int)> draw = DrawInt();
    // A function set through DrawInt replaces the random source. The default passes hi + 1 to
    // MetaRandom::Range so that hi itself can be drawn.
    if (!draw) draw = [](int lo, int hi) { return MetaRandom::Range(lo, hi + 1); };
    return BonusWheel::rand(slots, total, draw);
}

void SurprisePanel::Awake() {
    BaseUI<SurprisePanel>::Awake();
    platform::Transform* root = transform();
    bgRoot = Child(root, "bg");
    platform::Transform* bg = bgRoot.get();
    {
        platform::OptionalLookup paidSpin;  // the advertisement pays the spin; a paid one is the template's option
        btnCost = Child(bg, "btns/btn_cost");
    }
    btnSpin = Child(bg, "btns/btn_spin");
    btnClose = Child(bg, "btn_close");
    tips = Child(bg, "tips");
    pointer = Child(bg, "turn/pointer");
    center = Child(bg, "turn/center");
    light = Child(bg, "turn/bg/light");
    title = Child(bg, "title");
    mask = Child(root, "mask");
    SetActive(tips.get(), false);
    SetText(title.get(), "Text", TextById(10032));
    SetText(bg, "Text", TextById(10026));
    SetText(btnSpin.get(), "content/Text", TextById(10030));
    for (const char* name : kShotIcons) ShootPngLevel.push_back(platform::Sprite::Load(name));

    auto alive = AliveToken();
    // The wheel's centre works as a second spin button. Each listener passes its own button on, so
    // the video request belongs to the one that was tapped.
    for (platform::Transform* t : {btnSpin.get(), center.get()}) {
        platform::Ref<platform::Button> button(ButtonOf(t));
        if (button)
            button->onClick.AddListener([this, button] {
                OnSpinButton(button.get());
            }, alive);
    }
    PanelWidgets::OnTap(btnClose.get(), this, [this] {
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
}

void SurprisePanel::Start() {
    if (GameUIManager* ui = GameUIManager::Instance())
        if (auto* rect = bgRoot ? bgRoot->gameObject()->GetComponent<platform::RectTransform>() : nullptr) ui->UIFit(rect, true);
    node_ = Child(bgRoot.get(), "turn/table");
    spin_.SetWheel(node_.get(), Child(bgRoot.get(), "turn/tableBG"));
    lightsFast_ = false;
    lightTimer_ = 0;
    // The slots must exist before LabelWheel runs, as it reads their amounts.
    BuildSlots();
    LabelWheel();
}

void SurprisePanel::BuildSlots() {
    platform::Log::Info("NewRewardData=============");
    // BonusWheel::Slots reads a level not yet counted as played as a first play.
    slots_ = BonusWheel::Slots(PlayCount());
}

void SurprisePanel::LabelWheel() {
    if (!node_) return;
    // Child 0 of the table is not a slot, so child i shows slots_[i - 1]. The loop stops at
    // whichever runs out first, the children or the slots.
    for (int i = 1; i < node_->childCount() && i <= static_cast<int>(slots_.size()); ++i) {
        platform::Transform* slot = node_->GetChild(i);
        int amount = slots_[static_cast<size_t>(i - 1)].amount;
        // Amounts up to 4 use the small icon, 5 to 9 the medium one and 10 or more the large one.
        size_t level = amount < 5 ? 0 : amount < 10 ? 1 : 2;
        if (auto* image = ComponentAt<platform::Image>(slot, "icon"); image && ShootPngLevel[level])
            image->SetSprite(ShootPngLevel[level]);
        SetText(slot, "icon/Text", platform::Format("+{0}", amount));
    }
}

void SurprisePanel::OnSpinButton(platform::Button* button) {
    if (spinning_) return;
    PanelWidgets::PlaySound("sound_levelclick");
    platform::Ref<SurprisePanel> self(this);
    Common::ShowRewardedAdForButton(
        button, "SurprisePanelSpin",
        [self] {
            // The wheel turns where the player sees it, once the ad has closed.
            Common::AfterRewardedAdClosed([self] {
                if (self) self->OnAdSuccess();
            });
        },
        RewardedAdPlace::Surprise);
}

void SurprisePanel::OnAdSuccess() {
    // Checked again here, since a second request may have been made before the first video was
    // answered.
    if (spinning_) return;
    spinning_ = true;
    platform::Log::Info("转动获取发射球");
    SetActive(mask.get(), false);
    Btn_Again();
    SetActive(Child(bgRoot.get(), "Text"), false);
    SetActive(btnSpin.get(), false);
    if (platform::CanvasGroup* group = GroupOf(center.get())) group->SetBlocksRaycasts(false);
    // Closing now would lose the prize already paid for, so the close button stays locked until
    // Grant.
    LockButtons(true);
    GameUIManager* ui = GameUIManager::Instance();
    if (ui && ui->Btn_ad)
        if (auto* animator = ui->Btn_ad->gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("Close");
}

void SurprisePanel::Btn_Again() {
    platform::Ref<SurprisePanel> self(this);
    // The wheel starts after 0.5 s and its stop is chosen at 1.5 s, which leaves one second of
    // free spin. Both calls are targeted at the transform so that OnDestroy can cancel them with
    // DOKill.
    platform::Tweens::DelayedCall(0.5f, [self] {
        if (self) self->SpinStart();
    }, false).SetTarget(transform());
    platform::Tweens::DelayedCall(1.5f, [self] {
        if (self) self->ChooseStop();
    }, false).SetTarget(transform());
    SetOnFinishCallback([self] {
        if (self) self->ShowSelection();
    });
    SetActive(Child(node_.get(), "select"), false);
    SetActive(Child(center.get(), "Image2"), false);
}

void SurprisePanel::SetOnFinishCallback(std::function<void()> callback) { spin_.AddOnFinish(std::move(callback)); }

void SurprisePanel::SpinStart() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundStop("sound_turn_big");
    PanelWidgets::PlaySound("sound_turn");
    SetEndAngle(-721);
    spin_.Start(0.5f);
    lightsFast_ = true;
    lightStep_ = 0;
    lightTimer_ = 0;
    if (pointer) {
        platform::DOKill(pointer.get());
        // Eight yoyo legs of 0.9 s make four full swings in 7.2 s. The count is even, so the
        // pointer ends at the height it started from.
        if (auto* rect = pointer->gameObject()->GetComponent<platform::RectTransform>())
            platform::DOAnchorPosY(rect, rect->anchoredPosition().y + 12, 0.9f)
                .SetEase(platform::Ease::InOutSine)
                .SetLoops(8, platform::LoopType::Yoyo)
                .SetTarget(pointer.get());
    }
}

void SurprisePanel::ChooseStop() {
    // The prize is drawn first and the stopping angle is derived from it. ShowSelection and Grant
    // later read the slot back from endAngle_, so the margin below also keeps them from landing on
    // a neighbouring slot.
    picked_ = rand(slots_, PrizeWheel::TotalWeight(slots_));
    // Away from the slot's borders: 5 degrees (plus this frame) to 40 degrees into it.
    float r = platform::Random::Range(platform::Time::deltaTime() + 5.0f, BonusWheel::SlotAngle - 5.0f);
    endAngle_ = PrizeWheel::EndAngleFor(picked_, r);
    spin_.Prepare(endAngle_);
}

float SurprisePanel::WheelAngle() const { return spin_.WheelAngle(); }

void SurprisePanel::Update() {
    float dt = platform::Time::deltaTime();
    StepLights(dt);
    switch (spin_.Step(dt)) {
        case WheelSpin::Event::Braking:
            PanelWidgets::PlaySound("sound_turnStop");
            platform::Log::Debug(platform::Format("减速======={0}", spin_.StopDelay()));
            break;
        case WheelSpin::Event::Stopped:
            // The callback is taken out of spin_ before it runs, so one stop can lead to only one
            // selection. The lights fall back to their slow rhythm at the same moment.
            if (std::function<void()> done = spin_.TakeOnFinish()) {
                lightsFast_ = false;
                lightTimer_ = 0;
                done();
            }
            break;
        case WheelSpin::Event::None: break;
    }
}

void SurprisePanel::StepLights(float dt) {
    if (!light) return;
    float step = lightsFast_ ? 0.2f : 1.5f;
    lightTimer_ += dt;
    while (lightTimer_ >= step) {
        lightTimer_ -= step;
        if (lightsFast_) {
            // The timer has already been reduced, so these skips still end the loop. Steps 0 to 15
            // all swing, then only the even ones from 16 to 30, which halves the pace as the wheel
            // slows. That makes 24 swings, an even number, so the ring rests on the side it
            // started from.
            if (lightStep_ >= 31) continue;
            int n = lightStep_++;
            if (n >= 16 && n % 2 == 1) continue;
        }
        light->SetLocalRotation(light->localRotation() + lightSign_ * 11.25f);
        lightSign_ = -lightSign_;
    }
}

void SurprisePanel::ShowSelection() {
    // The highlight covers the slot the wheel stopped on.
    int slot = PrizeWheel::SegmentAt(endAngle_);
    if (platform::Transform* select = Child(node_.get(), "select")) {
        // Half a slot is added to reach its middle: with slots of 45 degrees, slot 2 turns the
        // highlight to -112.5.
        select->SetLocalRotation(-(static_cast<float>(slot) + 0.5f) * BonusWheel::SlotAngle);
        SetActive(select, true);
    }
    SetActive(Child(center.get(), "Image2"), true);
    platform::Ref<SurprisePanel> self(this);
    KestUtils::Instance()->DoBeforeTime("TurnShowReward", 0.5f, [self](int, int) {
        if (self) self->Grant();
    });
}

void SurprisePanel::Grant() {
    granted_ = PrizeWheel::SegmentAt(endAngle_);
    // An index beyond the slots pays 0 instead of reading past the end.
    int amount = granted_ < static_cast<int>(slots_.size()) ? slots_[static_cast<size_t>(granted_)].amount : 0;
    platform::Log::Info(platform::Format("抽取到的Index：{0}", granted_));
    platform::Log::Info(platform::Format("抽取到物品Index:{0}，数量:{1}", granted_, amount));
    // Must come before OnClose below, which returns without closing while closeLocked_ is set.
    LockButtons(false);
    if (mask) {
        SetActive(mask.get(), true);
        if (platform::CanvasGroup* group = GroupOf(mask.get())) {
            // The mask fades in over 0.2 s and out again after a delay of 1.5 s.
            group->SetAlpha(0);
            platform::DOFade(group, 1, 0.2f).SetTarget(mask.get());
            platform::DOFade(group, 0, 0.2f).SetDelay(1.5f).SetTarget(mask.get());
        }
    }
    OnClose();
    std::string reason = gameObject()->name;
    // Captures only the amount and the name, not the panel, which may be gone when this runs. The
    // bonus is marked as used even without a HUD; the shots themselves need one.
    KestUtils::Instance()->DoBeforeTime("SurprisePanelAddShoot", 0.5f, [amount, reason](int, int) {
        Common::WheelBonusUsed = true;
        GameUIManager* ui = GameUIManager::Instance();
        if (!ui) return;
        if (ui->Btn_ad) ui->Btn_ad->SetLocalScale({0, 0, 0});
        ui->AddBubbles(amount, reason, nullptr, false);
    });
    SetActive(Child(bgRoot.get(), "Text"), true);
    SetActive(btnSpin.get(), true);
}

void SurprisePanel::LockButtons(bool locked) {
    closeLocked_ = locked;
    SetLocked(btnClose.get(), locked);
    // Locking touches only the close button, while unlocking resets all three. A missing btnCost
    // is skipped by SetLocked.
    if (!locked) {
        SetLocked(btnCost.get(), false);
        SetLocked(btnSpin.get(), false);
    }
}

void SurprisePanel::OnClose() {
    // Guards every route to closing, not just the button: first the panel's own lock, then the
    // button's canvas group, in case that was disabled separately.
    if (closeLocked_) return;
    if (platform::CanvasGroup* group = GroupOf(btnClose.get()); group && !group->interactable()) return;
    BaseUI<SurprisePanel>::OnClose();
}

void SurprisePanel::OnDestroy() {
    // The panel's own transform is in the list because the delayed calls of Btn_Again are targeted
    // at it; the others carry the light, pointer and mask animations.
    for (platform::Transform* t : {light.get(), pointer.get(), mask.get(), transform()})
        if (t) platform::DOKill(t);
    BaseUI<SurprisePanel>::OnDestroy();
}

}  // namespace Pellora
