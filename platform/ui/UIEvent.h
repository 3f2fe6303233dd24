#pragma once
#include <functional>
#include <memory>

#include "platform/core/Event.h"

namespace platform {

// The listener list of a UI control (onClick, onValueChanged, ...). AddListener returns an
// id for RemoveListener; an owner token drops the listener once its owner is destroyed.
// Copying a control (Instantiate) does not copy listeners added at run time.
template <class... Args>
class UIEvent {
public:
    using Id = int;
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    Id AddListener(std::function<void(Args...)> fn, std::shared_ptr<bool> owner = nullptr) {
        return event_.Add(std::move(fn), std::move(owner));
    }
    // A listener that lives as long as `owner`: from its destruction on it is never called.
    Id Listen(const Object* owner, std::function<void(Args...)> fn) { return event_.Listen(owner, std::move(fn)); }
    void RemoveListener(Id id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    int GetListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace platform
