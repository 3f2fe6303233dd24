/*
 * Adds up frame time from each enable and, once Delay is reached, returns the object to the pool
 * held by its PooledObject.
 */
#include "game/framework/AutoKillPooled.h"

#include "game/base/ObjectPool.h"
#include "game/base/PooledObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/resources/Properties.h"

namespace Pellora {

const platform::FieldTable<AutoKillPooled>& AutoKillPooled::Fields() {
    static const platform::FieldTable<AutoKillPooled> table{"AutoKillPooled", {
        platform::Field<&AutoKillPooled::Delay>("delay"),
    }};
    return table;
}

void AutoKillPooled::FindPooledObject() {
    // Looked up until found, then kept. Start asks again in case the component was not there at
    // the first enable.
    if (!pooledObject) pooledObject = platform::Ref<PooledObject>(GetComponent<PooledObject>());
}

void AutoKillPooled::OnEnable() {
    // A reused object still carries the count of its last use.
    elapsed = 0;
    FindPooledObject();
}

void AutoKillPooled::Start() { FindPooledObject(); }

void AutoKillPooled::Update() {
    elapsed += platform::Time::deltaTime();
    if (elapsed < Delay) return;
    // Returning deactivates the object, so the count stops until it is taken again.
    if (pooledObject && pooledObject->Pool) pooledObject->Pool->ReturnObject(gameObject());
}

}  // namespace Pellora
