#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/ui/EventData.h"

namespace platform {

struct InputEvent;

// Adds hits from outside the UI (e.g. world colliders) to the event system's raycasts. Its
// hits come after every canvas that draws as an overlay.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) = 0;
};

// Turns pointer input into UI events: enter/exit while a finger is down, down, up, click
// (released over the pressed object, no drag started), potential drag, begin drag once the
// finger moved past the drag threshold, drag, end drag, drop and scroll. Events go to the
// nearest handler up the hierarchy from the hit object.
class EventSystem : public AppSystem {
public:
    explicit EventSystem(AppHost& app);
    ~EventSystem() override;

    static EventSystem* current();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int pixelDragThreshold = 10;

    // Every UI graphic under the screen point, nearest first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // A finger (any, with -1) is over a UI object that takes raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    void AddRaycaster(IRaycaster* r);
    void RemoveRaycaster(IRaycaster* r);

    PointerEventData* GetPointerData(int pointerId);

    // Runs one input event now (the frame hook calls this for each event of the frame).
    void Process(const InputEvent& e);

private:
    void ProcessFrame();
    void Press(PointerEventData& d);
    void Move(PointerEventData& d);
    void Release(PointerEventData& d, bool cancelled);
    void Scroll(Vector2 position, Vector2 delta);
    void UpdateRaycast(PointerEventData& d);
    void EnterExit(PointerEventData& d, GameObject* newEnter);
    void CancelAll();

    AppHost& app_;
    bool enabled_ = true;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    std::vector<IRaycaster*> raycasters_;
    mutable std::vector<RaycastResult> scratch_;
    int hook_ = 0;
};

}  // namespace platform
