#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Properties;

// A behaviour on a GameObject. The engine calls the lifecycle in this order: Awake and OnEnable
// when the object first becomes active, Start before the first Update, then Update/LateUpdate
// every frame, OnDisable when it stops being active and enabled, OnDestroy when it is removed.
// Only a type that overrides Update or LateUpdate is ticked (AddComponent sees that from the
// type); SetTicking lets a component opt in or out at run time.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines. A routine starts at once and runs to its first wait; it stops when this object
    // is deactivated or destroyed. Starting one on an inactive object logs and does nothing.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls that belong to this component, in scaled game time. Unlike routines they go
    // on while the object is inactive; the component's destruction drops them, so a callback
    // never has to ask whether its panel still exists. Every: `times` calls, -1 until cancelled.
    RoutineHandle After(float seconds, std::function<void()> fn);
    RoutineHandle Every(float seconds, std::function<void()> fn, int times = -1);
    void CancelTimer(RoutineHandle handle) { StopCoroutine(handle); }

    // Delayed calls by name: a later call with the same name adds
    // another; CancelInvoke(name) stops all of that name.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // A copy of this component's settings (not attached to anything); null when it cannot copy.
    std::unique_ptr<Component> Clone() const { return cloner_ ? cloner_(*this) : nullptr; }
    void SetCloner(std::unique_ptr<Component> (*cloner)(const Component&)) { cloner_ = cloner; }

    // Template properties, applied before Awake when built from a template.
    virtual void Deserialize(const Properties& props);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    enum Tick : uint8_t { TickNone = 0, TickUpdate = 1, TickLateUpdate = 2, TickBoth = 3 };
    uint8_t ticks() const { return ticks_; }
    void SetTicking(uint8_t ticks);

private:
    friend class GameObject;
    friend class Engine;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;       // OnDestroy ran or is running
    int updateSlot_ = -1;
    int tickSlot_ = -1;
    // A component made some other way than AddComponent<T> ticks both, as it may override them.
    uint8_t ticks_ = TickBoth;
    uint64_t creationOrder_ = 0;
};

// Which of Update/LateUpdate T overrides. `&T::Update` names Component's own member exactly
// when no class between overrides it; an override the caller cannot access must exist.
template <class T>
constexpr uint8_t TicksOf() {
    uint8_t t = Component::TickNone;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t |= Component::TickUpdate;
    } else {
        t |= Component::TickUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) t |= Component::TickLateUpdate;
    } else {
        t |= Component::TickLateUpdate;
    }
    return t;
}

}  // namespace platform
