#pragma once
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// Destroys a GameObject (with its children) or a single component at the end of the frame, or
// after `delay` seconds of scaled time.
void Destroy(Object* obj, float delay = 0);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0) {
    if (r) Destroy(static_cast<Object*>(r.get()), delay);
}
void DestroyImmediate(Object* obj);

// Copies a live object and its children; the copy is named "<name>(Clone)" and placed under
// `parent` (or at the scene root) at the original's local placement.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Copies the object a component sits on and returns the same component of the copy.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    if (!component) return nullptr;
    const GameObject* go = component->gameObject();
    int index = 0;
    for (auto& c : go->components()) {
        if (c.get() == component) break;
        ++index;
    }
    GameObject* copy = Instantiate(go, parent);
    if (!copy || index >= static_cast<int>(copy->components().size())) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

void DontDestroyOnLoad(GameObject* go);

// Every object of a kind in the loaded scenes, in hierarchy order.
void ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachGameObject(
        [&](GameObject* g) {
            for (auto& c : g->components())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    if (includeInactive || c->isActiveAndEnabled() || dynamic_cast<Transform*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace platform
