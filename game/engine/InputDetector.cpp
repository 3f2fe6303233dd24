/*
 * Turns pointer events into aiming and shooting calls on the Shooter. The handlers keep a held
 * flag and the last world position, and Update aims from these two each frame, so the aim is
 * refreshed even while the finger rests. The tutorial drives the same two fields through
 * GuideMove. The swap button takes a separate path with its own checks before it reaches the
 * launcher.
 */
#include "game/engine/InputDetector.h"

#include "game/engine/GameLogic.h"
#include "game/data/Common.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/PopupPort.h"
#include "game/engine/Shooter.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/base/KestUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventData.h"

namespace Pellora {

using platform::Vector2;

void InputDetector::Awake() {
    // The first detector keeps the role; OnDestroy clears the reference only for its owner, so
    // destroying a second one leaves the first reachable.
    if (!instance_) instance_ = platform::Ref<InputDetector>(this);
}

void InputDetector::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void InputDetector::Start() {
    isMouseDown = false;
    if (!playerBubbles) playerBubbles = platform::Ref<PlayerBubbles>(platform::FindObjectOfType<PlayerBubbles>());
    // A shooter that is already set wins, then the launcher's own, and the scene is searched last.
    if (!shooter && playerBubbles) shooter = playerBubbles->Shooter;
    if (!shooter) shooter = platform::Ref<Shooter>(platform::FindObjectOfType<Shooter>());
    // The swap button of the level scene, when there is one.
    if (platform::GameObject* go = platform::GameObject::Find("BubbleSwitchButton"))
        if (auto* button = go->GetComponent<platform::Button>())
            button->onClick.AddListener(
                [self = platform::Ref<InputDetector>(this)] {
                    if (self) self->Button_SwapSecondaryBubble();
                },
                AliveToken());
}

bool InputDetector::CanPlayerShoot() const {
    PlayerBubbles* launcher = playerBubbles.get();
    GameLogic* logic = launcher ? launcher->gameLogic.get() : nullptr;
    GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr;
    // Without a logic or a screen there is no rule to test, and the answer is yes.
    if (!logic || !screen) return true;
    return launcher->NumBubblesLeft >= 1 && !screen->IsInputLocked && logic->GameStarted && screen->CurrentPopups.empty();
}

void InputDetector::OnDisable() { CancelInvoke("SwapBubblesIconBeClickedOver"); }

bool InputDetector::PopupOpen() const {
    PlayerBubbles* launcher = playerBubbles.get();
    GameLogic* logic = launcher ? launcher->gameLogic.get() : nullptr;
    return Popups().IsPopupOpen(logic ? logic->GameScreen() : nullptr);
}

void InputDetector::Update() {
    if (!isMouseDown || !shooter) return;
    // A popup that opens during a touch ends it without a shot: HideDots clears the held flag, so
    // the later pointer up returns at once.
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
    // While one touch is held, a second pointer down is ignored and does not restart the aim.
    if (isMouseDown || PopupOpen()) return;
    isMouseDown = true;
    curPos = ToWorld(e.position);
    if (shooter) shooter->HandleTouchDown();
}

void InputDetector::OnDrag(platform::PointerEventData& e) { curPos = ToWorld(e.position); }

void InputDetector::OnPointerUp(platform::PointerEventData&) {
    if (!isMouseDown) return;
    isMouseDown = false;
    // Releasing below the launcher ends the touch without a call to the shooter. With the launcher
    // at y = -4, a release at -4 shoots and one at -4.5 does not.
    if (shooter && JudgeZone(curPos)) shooter->HandleTouchUp();
}

bool InputDetector::JudgeZone(Vector2 point) const {
    return !shooter || point.y >= shooter->transform()->position().y;
}

void InputDetector::Button_SwapSecondaryBubble() {
    if (!playerBubbles || !shooter) return;
    // A swap needs two bubbles. The input test also turns away a second tap, since the first one
    // disables input below.
    if (playerBubbles->NumBubblesLeft <= 1 || !shooter->GetInputEnabled() || !CanPlayerShoot()) return;
    // A swap made through the swap step's spotlight ends that tutorial. (Other steps keep their
    // own ends: a card waits for its OK, a booster step for its booster.)
    if (BaseUIPanel* panels = BaseUIPanel::Alive();
        Common::CurGuide == GuideType::Exchange && panels && panels->IsPanelOpen(PanelId::GuidePanel)) {
        Common::CurGuide = GuideType::Null;
        Hud().CloseGuide();
    }
    shooter->SetInputEnabled(false);
    playerBubbles->SwapBubbleInput_SecondaryBubble();
}

void InputDetector::GuideMove(Vector2 pos) {
    curPos = pos;
    if (!isMouseDown) {
        isMouseDown = true;
        if (shooter) shooter->HandleTouchDown();
    }
    // The squared length is compared, so anything shorter than 0.00001 counts as the zero vector.
    // The touch then ends without HandleTouchUp, so nothing is shot from here.
    if (pos.sqrMagnitude() < 1e-10f) isMouseDown = false;
}

void InputDetector::HideDots() {
    isMouseDown = false;
    if (shooter) shooter->HideDots(0.1f);
}

}  // namespace Pellora
