#pragma once
// Hands its own pooled object back after a fixed time (effects that play once).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class PooledObject;

class AutoKillPooled : public platform::Component {
public:
    AutoKillPooled() = default;

    float Delay = 2;  // seconds after each enable ("delay" in a template)

    PLATFORM_FIELDS(AutoKillPooled, platform::Component)

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FindPooledObject();

    platform::Ref<PooledObject> pooledObject;
    float elapsed = 0;
};

}  // namespace Pellora
