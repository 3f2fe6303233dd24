/*
 * Keeps a list of the enabled effects and ticks them all from one app hook in the AfterRoutines
 * phase. Enabling an effect adds it to the list, disabling takes it out, and destroying the system
 * removes the hook.
 */
#include "platform/fx/FxBehaviour.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace platform {

void FxBehaviour::OnEnable() {
    if (AppHost* app = AppHost::Current()) app->System<FxSystem>().Add(this);
}

void FxBehaviour::OnDisable() {
    if (AppHost* app = AppHost::Current())
        if (auto* sys = app->FindSystem<FxSystem>()) sys->Remove(this);
}

FxSystem::FxSystem(AppHost& app) : app_(app) {
    hook_ = app.AddHook(FramePhase::AfterRoutines, [this] { Tick(); });
}

FxSystem::~FxSystem() { app_.RemoveHook(hook_); }

void FxSystem::Add(FxBehaviour* b) {
    if (std::none_of(live_.begin(), live_.end(), [b](const Ref<FxBehaviour>& r) { return r.get() == b; }))
        live_.emplace_back(b);
}

void FxSystem::Remove(FxBehaviour* b) {
    std::erase_if(live_, [b](const Ref<FxBehaviour>& r) { return !r || r.get() == b; });
}

void FxSystem::Tick() {
    float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    // A snapshot: callbacks fired by one effect may enable, disable or destroy others.
    auto snapshot = live_;
    // An effect that an earlier one disabled or destroyed during this pass is still in the
    // snapshot, so both are tested right before its tick.
    for (auto& r : snapshot)
        if (r && r->isActiveAndEnabled()) r->FxTick(dt, udt);
    std::erase_if(live_, [](const Ref<FxBehaviour>& r) { return !r; });
}

}  // namespace platform
