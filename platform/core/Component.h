#pragma once
#include <functional>
#include <memory>
#include <string>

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

    // Delayed calls by name (the engine's invoke-by-name): a later call with the same name adds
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
    uint64_t creationOrder_ = 0;
};

}  // namespace platform
