#pragma once
// Marks an object made by a pool, so any code can hand it back without knowing the pool.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Pellora {

class ObjectPool;

class PooledObject : public platform::Component {
public:
    platform::Ref<ObjectPool> Pool;
};

}  // namespace Pellora
