/*
 * Carries a panel from creation to close. Awake adopts Instance, registers the back-key entry and
 * finds the content box; the closes take a popup's entry off the stack, and the tweened ones
 * shrink the panel before destroying it. Two flags keep overlapping closes and panels apart:
 * closing_ makes a second OnClose return early, and leaving_ lets a new panel of the class take
 * over Instance.
 */
#include "game/framework/BaseUI.h"

#include "game/framework/BaseUIPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Pellora {

const platform::FieldTable<BaseUIBase>& BaseUIBase::Fields() {
    static const platform::FieldTable<BaseUIBase> table{"BaseUIBase", {
        platform::Field<&BaseUIBase::IsPopup>("IsPopup"),
        platform::Copied<&BaseUIBase::IsJumpClose>(),
    }};
    return table;
}

void BaseUIBase::Awake() {
    AdoptInstance();
    // The handler holds the panel weakly and calls the most derived close.
    BaseUIPanel* manager = BaseUIPanel::Instance();
    if (manager) {
        backEntry_ = manager->PushOnBack(
            [self = platform::Ref<BaseUIBase>(this)] {
                if (self) self->OnClose();
            },
            this);
    }
    // The entry was pushed whatever IsPopup says; for a panel that is no popup it comes off again
    // here.
    SetPopup(IsPopup);
    platform::OptionalLookup optional;  // a panel without a content box shrinks whole
    bg_ = platform::Ref<platform::Transform>(transform()->Find("bg"));
}

void BaseUIBase::OnDestroy() {
    ClearInstance();
    // A panel that goes with its scene takes its entry along, so the back key never reaches it.
    LeaveBackStack();
    platform::DOKill(transform(), false);
}

void BaseUIBase::LeaveBackStack() {
    // 0 means no entry, so a close followed by OnDestroy removes it only once.
    if (backEntry_ == 0) return;
    if (BaseUIPanel* manager = BaseUIPanel::Alive()) manager->RemoveOnBack(backEntry_);
    backEntry_ = 0;
}

void BaseUIBase::SetPopup(bool value) {
    IsPopup = value;
    if (!value) LeaveBackStack();
}

void BaseUIBase::RemoveBack() {
    if (IsPopup) LeaveBackStack();
}

void BaseUIBase::StartCloseTween(std::function<void(BaseUIBase&)> done) {
    closing_ = true;
    leaving_ = true;
    platform::Transform* target = bg_ ? bg_.get() : transform();
    // A pop-in still running would fight the shrink.
    platform::DOKill(target, false);
    // The backdrop fades separately only when the content box shrinks alone; otherwise it shrinks
    // with the whole panel.
    if (bg_) {
        if (auto* backdrop = GetComponent<platform::Image>()) platform::DOFade(backdrop, 0, CloseSeconds);
    }
    platform::DOScale(target, 0.0f, CloseSeconds)
        .SetEase(platform::Ease::InBack)
        .SetOwner(this)
        .OnComplete([this, done = std::move(done)] {
            if (done) done(*this);
        });
}

void BaseUIBase::OnClose() {
    // A second back key or tap during the 0.2 s shrink must not start another tween and raise the
    // event twice.
    if (closing_) return;
    if (IsPopup) LeaveBackStack();
    StartCloseTween([](BaseUIBase& panel) {
        platform::Destroy(panel.gameObject());
        // Destruction waits for the end of the frame, so the panel is still usable here. Instance
        // is cleared before the event, so handlers no longer find this panel there.
        panel.ClearInstance();
        panel.RaiseCloseEnd(true);
    });
}

void BaseUIBase::OnClose(PanelCloseCallback callback) {
    if (closing_) return;
    if (IsPopup) LeaveBackStack();
    if (callback) callback(false);
    StartCloseTween([callback](BaseUIBase& panel) {
        platform::Ref<BaseUIBase> self(&panel);
        if (callback) callback(true);
        if (!self) return;  // the callback may have destroyed the panel itself
        platform::Destroy(panel.gameObject());
        panel.ClearInstance();
    });
}

void BaseUIBase::OnClose2() {
    if (IsPopup) LeaveBackStack();
    // Makes an OnClose later in the same frame return early.
    closing_ = true;
    leaving_ = true;
    platform::Destroy(gameObject());
    ClearInstance();
    RaiseCloseEnd(true);
}

void BaseUIBase::DelayClose(float duration, float delay) {
    // Set before the delay runs, so a new panel can take Instance while this one is still waiting.
    leaving_ = true;
    platform::DOScale(transform(), 0.1f, duration)
        .SetDelay(delay)
        .SetEase(platform::Ease::InBack)
        .SetOwner(this)
        .OnComplete([this] {
            platform::Destroy(gameObject());
            ClearInstance();
        });
}

}  // namespace Pellora
