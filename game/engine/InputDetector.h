#pragma once
// The pointer receiver of the aiming area in a level: pointer down starts a touch, every frame
// while it is held is one aiming step of the Shooter, and pointer up shoots when the finger is
// above the launcher. Also the swap button's handler and the tutorial's scripted aim.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {
class Camera;
}

namespace Pellora {

class PlayerBubbles;
class Shooter;

class InputDetector : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IPointerUpHandler {
public:
    static InputDetector* Instance() { return instance_.get(); }

    platform::Ref<Pellora::PlayerBubbles> playerBubbles;
    platform::Ref<Pellora::Shooter> shooter;
    platform::Ref<platform::Camera> mainCamera;  // unset: the scene's main camera

    bool IsMouseDown() const { return isMouseDown; }
    platform::Vector2 CurPos() const { return curPos; }

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

    // Only the height counts: at or above the launcher.
    bool JudgeZone(platform::Vector2 point) const;
    void Button_SwapSecondaryBubble();
    // The tutorial aims by moving pos every frame and ends a scripted aim with the zero vector.
    void GuideMove(platform::Vector2 pos);
    void HideDots();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Vector2 ToWorld(platform::Vector2 screen) const;
    bool PopupOpen() const;
    bool CanPlayerShoot() const;

    bool isMouseDown = false;
    platform::Vector2 curPos{};
    static inline platform::Ref<InputDetector> instance_;
};

}  // namespace Pellora
