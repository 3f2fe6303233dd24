/*
 * Builds the scene tree node by node, switches nodes on and off, and searches the tree by name or
 * path. A node sits in the child list of its parent or the root list of a scene, and that list
 * owns it; the parent_ and scene_ pointers only point back up. Components live in one list whose
 * first slot holds the transform, mirrored by the raw pointer transform_. The engine is told when
 * components are registered, when a new object is in place and when a change of flag alters the
 * effective active state.
 */
#include "platform/core/GameObject.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children first, then components in reverse; the transform goes last.
    children_.clear();
    while (components_.size() > 1) components_.pop_back();
    // Cleared before the last component dies, so transform() gives null, not a half-destroyed
    // object, to code that runs during that destruction.
    transform_ = nullptr;
    components_.clear();
}

GameObject* GameObject::Create(std::string n, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(n)));
    GameObject* go = owned.get();
    auto t = std::make_unique<Transform>();
    t->cloner_ = &CloneAs<Transform>;
    go->transform_ = t.get();
    t->gameObject_ = go;
    go->components_.push_back(std::move(t));
    Engine::Get().Register(go->transform_);
    // The transform skips the AttachComponent path, so its life-cycle flags are set by hand.
    go->transform_->awoken_ = true;
    go->transform_->onEnableCalled_ = true;
    if (parent) {
        go->parent_ = parent->gameObject();
        parent->gameObject()->children_.push_back(std::move(owned));
    } else {
        // With no parent an active scene is required, since its root list takes ownership.
        Scene* s = Engine::Get().ActiveScene();
        go->scene_ = s;
        s->roots_.push_back(std::move(owned));
    }
    // Comes after the object is linked in, so scene() and activeInHierarchy() already give their
    // final answers.
    Engine::Get().NoteCreated(go);
    return go;
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // only the flag is stored and the engine is not called.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (!was && now)
        Engine::Get().ActivateObject(this);
    else if (was && !now)
        Engine::Get().DeactivateObject(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (auto* t = dynamic_cast<Transform*>(c.get())) {
        std::unique_ptr<Transform> tr(t);
        // tr already owns the same object; without this release it would be deleted twice.
        c.release();
        Transform* raw = tr.get();
        ReplaceTransform(std::move(tr));
        return raw;
    }
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Get().Register(raw);
    Engine::Get().OnAttached(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    // The old transform is still needed here, so this copy and the Unregister call must precede
    // the assignment to components_[0]. Transform pointers taken earlier dangle after that.
    t->CopyLocalFrom(*transform_);
    t->gameObject_ = this;
    // AddComponent has already set a cloner for the exact type. A transform that arrives without
    // one is cloned as a plain Transform, losing its subclass part.
    if (!t->cloner_) t->cloner_ = &CloneAs<Transform>;
    Transform* raw = t.get();
    Engine::Get().Unregister(transform_);
    components_[0] = std::move(t);  // destroys the old transform
    transform_ = raw;
    Engine::Get().Register(raw);
    raw->awoken_ = true;
    raw->onEnableCalled_ = true;
    raw->Awake();
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    // Roots may share a name: a path that misses under one is still looked for under the next,
    // and only a miss under all of them is reported below.
    std::optional<OptionalLookup> quiet(std::in_place);
    Engine::Get().ForEachRoot([&](GameObject* root) {
        if (found || !root->activeInHierarchy()) return;
        if (slash != std::string_view::npos) {
            if (root->name == nameOrPath.substr(0, slash))
                if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1)))
                    if (t->gameObject()->activeInHierarchy()) found = t->gameObject();
            return;
        }
        // A std::function lets the lambda call itself. The walk is depth first, a parent before
        // its children, and checking activeSelf is enough because the ancestors passed on the way
        // down were active.
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (found || !g->activeSelf()) return;
            if (g->name == nameOrPath) {
                found = g;
                return;
            }
            for (auto& c : g->children_) walk(c.get());
        };
        walk(root);
    });
    if (!found && slash != std::string_view::npos) {
        // A path that exists but is switched off is simply not found; a path that is not there
        // at all is a mistake. Say how far it gets: the first missing part is usually the typo.
        std::string reached, lacking(nameOrPath.substr(0, slash));
        bool whole = false;
        Engine::Get().ForEachRoot([&](GameObject* root) {
            if (whole || root->name != lacking) return;
            std::string got = root->name, miss;
            std::string_view rest = nameOrPath.substr(slash + 1);
            Transform* cur = root->transform();
            while (!rest.empty() && miss.empty()) {
                size_t s = rest.find('/');
                std::string_view part = rest.substr(0, s);
                rest = s == std::string_view::npos ? std::string_view() : rest.substr(s + 1);
                if (Transform* next = cur->Find(part)) {
                    cur = next;
                    got += "/" + std::string(part);
                } else {
                    miss = std::string(part);
                }
            }
            if (miss.empty()) whole = true;
            else if (got.size() > reached.size()) reached = got, lacking = miss;
        });
        quiet.reset();
        if (!whole) {
            Scene* scene = Engine::Get().ActiveScene();
            std::string where = "scene '" + (scene ? scene->name() : std::string()) + "'";
            NodeLookup::ReportMissing(where + (reached.empty() ? ", which has no root '" + lacking + "'"
                                                               : ", where '" + reached + "' has no '" + lacking + "'"),
                                      nameOrPath);
        }
    }
    // A bare name that is not found gives null without a report.
    return found;
}

}  // namespace platform
