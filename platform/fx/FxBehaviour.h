#pragma once
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

// Effects advance after routines and before tweens and LateUpdate, where the engine runs its
// animation step: a trigger set in any Update is seen in the same frame.
class FxBehaviour : public Component {
public:
    // dt: scaled frame time; unscaledDt: real frame time. Each effect picks the one it follows.
    virtual void FxTick(float dt, float unscaledDt) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class FxSystem : public AppSystem {
public:
    explicit FxSystem(AppHost& app);
    ~FxSystem() override;
    void Add(FxBehaviour* b);
    void Remove(FxBehaviour* b);

private:
    void Tick();
    AppHost& app_;
    int hook_ = 0;
    std::vector<Ref<FxBehaviour>> live_;
};

}  // namespace platform
