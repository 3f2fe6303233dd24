#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// An object in a scene: a name, an active flag, a layer, a transform, components and children.
// Every GameObject is owned by its parent or by its scene; code elsewhere holds Refs.
class GameObject : public Object {
public:
    // Creates an active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Adding a Transform subclass (a rectangle) replaces the plain transform in place.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }

    // The first active object of this name in any loaded scene;
    // a path "a/b" is looked up from a root.
    static GameObject* Find(std::string_view nameOrPath);

    // Adds an already constructed component (templates use this). Returns the raw pointer.
    Component* AttachComponent(std::unique_ptr<Component> c);

    // The template this object was built from ("" for a node inside one or made in code); a copy
    // keeps it, so a lookup that misses can name the template to fix.
    const std::string& templateSource() const { return templateSource_; }
    void SetTemplateSource(std::string source) { templateSource_ = std::move(source); }

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    explicit GameObject(std::string n);

    // A copy can be copied again (an instance made from an instance): it keeps the cloner.
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& src) {
        std::unique_ptr<T> c;
        if constexpr (requires { T::Fields(); }) {
            // A type with a field table (platform/resources/Fields.h): a fresh object that takes
            // the enabled flag and the listed fields.
            c = std::make_unique<T>();
            static_cast<Component*>(c.get())->enabled_ = src.enabled_;
            static_cast<Component*>(c.get())->ticks_ = src.ticks_;
            T::CopyFieldsTo(*c, static_cast<const T&>(src));
        } else if constexpr (std::is_copy_constructible_v<T>) {
            c = std::make_unique<T>(static_cast<const T&>(src));
        } else if constexpr (std::is_default_constructible_v<T>) {
            c = std::make_unique<T>();
            static_cast<Component*>(c.get())->ticks_ = TicksOf<T>();
        } else {
            return nullptr;
        }
        static_cast<Component*>(c.get())->cloner_ = &CloneAs<T>;
        return c;
    }
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <class T>
    static void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly);

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only; children ask their root
    Transform* transform_ = nullptr;
    std::string templateSource_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->cloner_ = &CloneAs<T>;
    static_cast<Component*>(raw)->ticks_ = TicksOf<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : go->components_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (auto& child : go->children_) {
        CollectInChildren(child.get(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g->activeInHierarchy() || g == this)
            if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace platform
