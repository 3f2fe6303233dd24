#pragma once
// Hands its own pooled object back after a fixed time (effects that play once).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Pellora {

class PooledObject;

class AutoKillPooled : public platform::Component {
public:
    AutoKillPooled() = default;
    AutoKillPooled(const AutoKillPooled& o) : platform::Component(o), Delay(o.Delay) {}

    float Delay = 2;  // seconds after each enable ("delay" in a template)

    void Deserialize(const platform::Properties& props) override;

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
