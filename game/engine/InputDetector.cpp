#include "game/engine/InputDetector.h"

#include "game/base/KestUtils.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/framework/BaseUIPanel.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventData.h"

namespace Pellora {

using platform::Vector2;

void InputDetector::Awake() {
    if (!instance_) instance_ = platform::Ref<InputDetector>(this);
}

void InputDetector::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void InputDetector::Start() { isMouseDown = false; }

void InputDetector::OnDisable() { CancelInvoke("SwapBubblesIconBeClickedOver"); }

bool InputDetector::PopupOpen() const {
    if (links.IsPopupOpen) return links.IsPopupOpen();
    BaseUIPanel* panels = BaseUIPanel::Alive();
    return panels && panels->BackStackCount() > 0;
}

void InputDetector::Update() {
    if (!isMouseDown || !shooter) return;
    if (PopupOpen()) {
        HideDots();
        return;
    }
    shooter->HandleTouchMove(curPos, JudgeZone(curPos));
}

Vector2 InputDetector::ToWorld(Vector2 screen) const {
    return KestUtils::ScreenToWorld({screen.x, screen.y, 0}, mainCamera.get());
}

void InputDetector::OnPointerDown(platform::PointerEventData& e) {
    if (isMouseDown || PopupOpen()) return;
    isMouseDown = true;
    curPos = ToWorld(e.position);
    if (shooter) shooter->HandleTouchDown();
}

void InputDetector::OnDrag(platform::PointerEventData& e) { curPos = ToWorld(e.position); }

void InputDetector::OnPointerUp(platform::PointerEventData&) {
    if (!isMouseDown) return;
    isMouseDown = false;
    if (shooter && JudgeZone(curPos)) shooter->HandleTouchUp();
}

bool InputDetector::JudgeZone(Vector2 point) const {
    return !shooter || point.y >= shooter->transform()->position().y;
}

void InputDetector::Button_SwapSecondaryBubble() {
    if (!playerBubbles || !shooter) return;
    bool canShoot = links.CanPlayerShoot ? links.CanPlayerShoot() : true;
    if (playerBubbles->NumBubblesLeft <= 1 || !shooter->GetInputEnabled() || !canShoot) return;
    shooter->SetInputEnabled(false);
    playerBubbles->SwapBubbleInput_SecondaryBubble();
}

void InputDetector::GuideMove(Vector2 pos) {
    curPos = pos;
    if (!isMouseDown) {
        isMouseDown = true;
        if (shooter) shooter->HandleTouchDown();
    }
    if (pos.sqrMagnitude() < 1e-10f) isMouseDown = false;
}

void InputDetector::HideDots() {
    isMouseDown = false;
    if (shooter) shooter->HideDots(0.1f);
}

}  // namespace Pellora
