#pragma once
// A queue of inactive instances of one template. Objects that a level creates and removes by
// the hundred (bubbles, effects, tips) are taken from here and handed back instead of being
// destroyed; every instance carries a PooledObject naming this pool.
#include <deque>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Template;
}

namespace Pellora {

class ObjectPool : public platform::Component {
public:
    ObjectPool() = default;

    // What instances are made of: a template resource ("template" in a template file) or, when
    // that is unset, a live object to copy ("templateObject", a path from the pool).
    std::shared_ptr<const platform::Template> Template;
    platform::Ref<platform::GameObject> TemplateObject;
    int InitialSize = 0;  // "initialSize"
    bool IsInited = false;

    // Makes InitialSize inactive instances: once, or again each time with force.
    void Initialize(bool force);
    // The front queued instance, or a new one when none is queued; scaled uniformly, active,
    // still a child of the pool. Null (logged) when the pool has nothing to make instances of.
    platform::GameObject* GetObject(float scale = 1);
    // Back into the queue: tweens killed, deactivated, under the pool at scale 1. Empty objects
    // are ignored and an object is never queued twice.
    void ReturnObject(platform::GameObject* obj);
    // Returns the object after `seconds` of game time; with `reparent` it first moves under the
    // third child of its grandparent, keeping its world position.
    void ReturnObjectAfterTime(platform::GameObject* obj, float seconds, bool reparent);
    void BackToPoolTransform(platform::GameObject* obj);
    // Hands every active pooled object under the pool back to its own pool.
    void Reset();

    int AvailableCount() const;
    bool IsQueued(const platform::GameObject* obj) const;

    PLATFORM_FIELDS(ObjectPool, platform::Component)

protected:
    void Awake() override;

private:
    platform::GameObject* MakeInstance();

    std::deque<platform::Ref<platform::GameObject>> available;
    std::string templateObjectPath_;
};

// The pool that made `obj` (named by its PooledObject), or null.
ObjectPool* PoolOf(const platform::GameObject* obj);
// Hands `obj` back to the pool that made it; one that no pool made is only deactivated.
void ReturnToOwnPool(platform::GameObject* obj);

}  // namespace Pellora
