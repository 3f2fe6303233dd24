/*
 * Destroys, copies and walks trees of GameObjects. Destruction is sorted by dynamic type and
 * handed to the Engine, which holds the pending work. Copying recurses from the original
 * downwards: each new object gets its plain fields, then its transform, then its other components,
 * then its children, all with the Engine's lifecycle suspended.
 */
#include "platform/core/Objects.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

// A null pointer, or an Object that is neither a GameObject nor a Component, fails both casts and
// the call does nothing.
void Destroy(Object* obj, float delay) {
    if (auto* go = dynamic_cast<GameObject*>(obj))
        Engine::Get().MarkDestroy(go, delay);
    else if (auto* c = dynamic_cast<Component*>(obj))
        Engine::Get().MarkDestroy(c, delay);
}

void DestroyImmediate(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj))
        Engine::Get().DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        Engine::Get().DestroyComponentNow(c);
}

static GameObject* CloneTree(const GameObject* src, Transform* parent, bool root) {
    GameObject* go = GameObject::Create(root ? src->name + "(Clone)" : src->name, parent);
    go->tag = src->tag;
    go->layer = src->layer;
    go->SetTemplateSource(src->templateSource());
    const Transform* st = src->transform();
    bool first = true;
    for (auto& c : src->components()) {
        // The first component is taken to be the transform, which GameObject::Create has already
        // supplied, so it must not be attached a second time as an ordinary component.
        if (first) {
            first = false;
            // A rectangle type replaces the plain transform of the new object.
            if (typeid(*st) == typeid(Transform)) {
                go->transform()->CopyLocalFrom(*st);
            } else if (auto copy = c->Clone()) {
                // Local values first: the new transform takes them over and places itself.
                go->transform()->CopyLocalFrom(*st);
                go->AttachComponent(std::move(copy));
            }
            continue;
        }
        auto copy = c->Clone();
        if (!copy) {
            Log::Warning("Instantiate: a component of '" + src->name + "' cannot be copied");
            continue;
        }
        go->AttachComponent(std::move(copy));
    }
    // The parent is read from go only now, because attaching a copied rectangle may have replaced
    // the transform that go started with.
    for (auto& child : src->children()) CloneTree(child.get(), go->transform(), false);
    if (!src->activeSelf()) go->SetActive(false);
    return go;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Warning("Instantiate of a null object");
        return nullptr;
    }
    // The suspension spans the whole recursion and must be paired with the resume below, which is
    // why the null check returns before it.
    Engine::Get().SuspendLifecycle();
    GameObject* go = CloneTree(original, parent, true);
    Engine::Get().ResumeLifecycle();
    return go;
}


void DontDestroyOnLoad(GameObject* go) {
    if (go) Engine::Get().MoveToPersistent(go->transform()->root()->gameObject());
}

// Parents come before children. Without includeInactive, an inactive object hides its whole
// subtree, even children that are active themselves.
static void Walk(GameObject* g, const std::function<void(GameObject*)>& fn, bool includeInactive) {
    if (!includeInactive && !g->activeSelf()) return;
    fn(g);
    // The list is copied after fn(g), so children that fn adds to g are visited too, and later
    // changes to g's list do not disturb this loop. The copied pointers own nothing: a child must
    // still exist when its turn comes.
    std::vector<GameObject*> kids;
    for (auto& c : g->children()) kids.push_back(c.get());
    for (auto* k : kids) Walk(k, fn, includeInactive);
}

void ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    std::vector<GameObject*> roots;
    // Roots are collected first so that fn runs outside the Engine's own iteration.
    Engine::Get().ForEachRoot([&](GameObject* r) { roots.push_back(r); });
    for (auto* r : roots) Walk(r, fn, includeInactive);
}

}  // namespace platform
