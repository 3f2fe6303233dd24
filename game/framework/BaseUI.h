#pragma once
// Base of the game's dialogs and windows: a per-class Instance, the back-key entry of a popup,
// the standard tweened close and a per-class "closed" event. A panel is the component on the
// root of its template; BaseUIPanel::LoadPref creates it.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Transform;
}

namespace Pellora {

// false when closing starts, true when the panel is gone.
using PanelCloseCallback = std::function<void(bool)>;
using PanelCloseEndHandler = std::function<void(bool)>;

// The class-independent part of BaseUI<T>.
class BaseUIBase : public platform::Component {
public:
    static constexpr float CloseSeconds = 0.2f;

    BaseUIBase() = default;

    // Takes part in the back-key stack ("IsPopup" in the template; true unless it says false).
    bool IsPopup = true;
    // Set by subclasses that hand over to another flow before closing; read by their handlers.
    bool IsJumpClose = false;

    // Closes at once: off the stack, destroyed at the end of the frame, Instance cleared, the
    // class event raised with true.
    virtual void OnClose2();
    // The standard close (what the back key calls): off the stack, then "bg" shrinks while the
    // backdrop fades (or the whole panel shrinks without "bg"), 0.2 s in-back; then destroyed,
    // Instance cleared and the class event raised with true.
    virtual void OnClose();
    // As OnClose, reporting to `callback` (false at once, true when gone) instead of the event.
    void OnClose(PanelCloseCallback callback);
    // After `delay`, shrinks the panel to 0.1 over `duration` and destroys it; leaves the stack
    // and the event alone.
    virtual void DelayClose(float duration, float delay);

    // false takes the panel's entry off the stack.
    void SetPopup(bool value);
    // For subclasses that close their own way: takes a popup's entry off the stack.
    void RemoveBack();

    // The panel's registered back-key handler: its own OnClose, bound through a weak handle.
    bool HasBackHandler() const { return backEntry_ != 0; }
    int BackEntryId() const { return backEntry_; }
    // A close of any kind has begun: the panel is on its way out, so a new panel of its class
    // takes over Instance.
    bool IsLeaving() const { return leaving_; }
    // The direct child "bg", when the template has one.
    platform::Transform* bg() const { return bg_.get(); }

    PLATFORM_FIELDS(BaseUIBase, platform::Component)

protected:
    // Creation and destruction steps; overrides call these first.
    void Awake() override;
    void OnDestroy() override;

    virtual void AdoptInstance() = 0;
    virtual void ClearInstance() = 0;
    virtual void RaiseCloseEnd(bool flag) = 0;

private:
    void LeaveBackStack();
    // The shrink (and fade) of a close; `done` runs once the panel has shrunk.
    void StartCloseTween(std::function<void(BaseUIBase&)> done);

    int backEntry_ = 0;
    platform::Ref<platform::Transform> bg_;
    bool closing_ = false;
    bool leaving_ = false;
};

template <class T>
class BaseUI : public BaseUIBase {
public:
    // The first live panel of the class that is not closing; null once that one closed or was
    // destroyed.
    static T* Instance() { return s_instance.get(); }
    // Raised when a panel of the class closed through OnClose() or OnClose2().
    static platform::Event<bool>& IsClosePanelEnd2() {
        static platform::Event<bool> event;
        return event;
    }
    static void OnMyCallDelegate(bool flag) {
        if (!IsClosePanelEnd2().Empty()) IsClosePanelEnd2().Invoke(flag);
    }

protected:
    void AdoptInstance() override {
        if (!s_instance || s_instance->IsLeaving()) s_instance = platform::Ref<T>(static_cast<T*>(this));
    }
    // A panel destroyed late (end of frame, end of its tween) must not take the Instance of a
    // panel that opened meanwhile.
    void ClearInstance() override {
        if (s_instance.get() == this) s_instance.Reset();
    }
    void RaiseCloseEnd(bool flag) override { OnMyCallDelegate(flag); }

private:
    static inline platform::Ref<T> s_instance;
};

}  // namespace Pellora
