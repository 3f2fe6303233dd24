/*
 * Instances circulate: GetObject takes the front of `available`, or has MakeInstance build one
 * when nothing usable is queued, and ReturnObject switches the object off and appends it at the
 * back. The PooledObject marker that MakeInstance sets lets Reset and ReturnToOwnPool find an
 * object's pool without being told. The queue does not keep its instances alive, so entries can go
 * empty and readers must check them.
 */
#include "game/base/ObjectPool.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/base/PooledObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

const platform::FieldTable<ObjectPool>& ObjectPool::Fields() {
    static const platform::FieldTable<ObjectPool> table{"ObjectPool", {
        platform::Field<&ObjectPool::InitialSize>("initialSize"),
        platform::Field<&ObjectPool::Template>("template"),
        platform::Field<&ObjectPool::templateObjectPath_>("templateObject"),
        platform::Copied<&ObjectPool::TemplateObject>(),
    }};
    return table;
}

// A TemplateObject that is already set wins over the path, and MakeInstance uses either only when
// Template is unset.
void ObjectPool::Awake() {
    if (!TemplateObject && !templateObjectPath_.empty())
        TemplateObject = platform::Ref<platform::GameObject>(platform::ResolveObjectPath(gameObject(), templateObjectPath_));
}

platform::GameObject* ObjectPool::MakeInstance() {
    platform::GameObject* made = nullptr;
    if (Template)
        made = Template->Instantiate(nullptr);
    else if (TemplateObject)
        made = platform::Instantiate(TemplateObject.get(), nullptr);
    if (!made) {
        platform::Log::Warning("ObjectPool '" + gameObject()->name + "': nothing to make instances of");
        return nullptr;
    }
    // A copied object may already carry a marker, so that one is reused and its Pool overwritten
    // to name this pool.
    auto* marker = made->GetComponent<PooledObject>();
    if (!marker) marker = made->AddComponent<PooledObject>();
    marker->Pool = platform::Ref<ObjectPool>(this);
    made->transform()->SetParent(transform(), true);
    return made;
}

// A forced call adds to the queue instead of refilling it: with InitialSize 5, two forced calls on
// an empty pool leave 10. IsInited is set even when nothing could be made, so a later unforced
// call does not try again.
void ObjectPool::Initialize(bool force) {
    if (force || !IsInited) {
        for (int i = 0; i < InitialSize; ++i) {
            platform::GameObject* made = MakeInstance();
            if (!made) break;
            made->SetActive(false);
            available.emplace_back(made);
        }
    }
    IsInited = true;
}

platform::GameObject* ObjectPool::GetObject(float scale) {
    platform::GameObject* obj = nullptr;
    while (!available.empty() && !obj) {
        obj = available.front().get();  // an instance destroyed meanwhile is skipped
        available.pop_front();
    }
    if (!obj) obj = MakeInstance();
    if (!obj) return nullptr;
    obj->transform()->SetLocalScale({scale, scale, scale});
    obj->SetActive(true);
    return obj;
}

bool ObjectPool::IsQueued(const platform::GameObject* obj) const {
    return std::any_of(available.begin(), available.end(), [obj](const auto& r) { return r.get() == obj; });
}

// Entries whose object was destroyed are not counted, so this can be lower than the queue's
// length.
int ObjectPool::AvailableCount() const {
    return static_cast<int>(std::count_if(available.begin(), available.end(), [](const auto& r) { return r; }));
}

void ObjectPool::ReturnObject(platform::GameObject* obj) {
    if (!obj) return;
    platform::Tweens::Kill(obj->transform(), false);
    obj->SetActive(false);
    BackToPoolTransform(obj);
    // Set after the move, because reparenting with the world placement kept can change the local
    // scale.
    obj->transform()->SetLocalScale({1, 1, 1});
    // A second entry for the same object would let GetObject hand it to two users at once.
    if (!IsQueued(obj)) available.emplace_back(obj);
}

void ObjectPool::ReturnObjectAfterTime(platform::GameObject* obj, float seconds, bool reparent) {
    if (!obj) return;
    if (reparent) {
        platform::Transform* parent = obj->transform()->parent();
        platform::Transform* grand = parent ? parent->parent() : nullptr;
        // GetChild(2) needs at least three children; with fewer the object waits where it is and
        // is still returned on time.
        if (grand && grand->childCount() > 2)
            obj->transform()->SetParent(grand->GetChild(2), true);
        else
            platform::Log::Warning("ObjectPool.ReturnObjectAfterTime: '" + obj->name +
                                   "' has no third child of its grandparent to wait under");
    }
    // The pool or the object may be destroyed during the wait, so both references are tested when
    // the time comes.
    KestUtils::Instance()->DoBeforeTime_Once(
        seconds, [pool = platform::Ref<ObjectPool>(this), target = platform::Ref<platform::GameObject>(obj)] {
            if (pool && target) pool->ReturnObject(target.get());
        });
}

void ObjectPool::BackToPoolTransform(platform::GameObject* obj) {
    if (obj) obj->transform()->SetParent(transform(), true);
}

void ObjectPool::Reset() {
    for (PooledObject* pooled : gameObject()->GetComponentsInChildren<PooledObject>(false)) {
        // Nested pools may lie below this one, hence each marker's own Pool; an object whose pool
        // is gone stays active.
        if (pooled->Pool) pooled->Pool->ReturnObject(pooled->gameObject());
    }
}

// Also null when the marker's pool was destroyed, in which case ReturnToOwnPool merely deactivates
// the object.
ObjectPool* PoolOf(const platform::GameObject* obj) {
    auto* marker = obj ? obj->GetComponent<PooledObject>() : nullptr;
    return marker ? marker->Pool.get() : nullptr;
}

void ReturnToOwnPool(platform::GameObject* obj) {
    if (!obj) return;
    if (ObjectPool* pool = PoolOf(obj))
        pool->ReturnObject(obj);
    else
        obj->SetActive(false);
}

}  // namespace Pellora
