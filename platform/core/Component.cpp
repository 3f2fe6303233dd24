/*
 * Connects a component to the engine: ticking, enabling, routines, timers and named delayed calls
 * pass through here to Engine::Get(). The component itself keeps a few flags and two slot numbers,
 * where zero or more means the engine has it registered. A change made while it is unregistered or
 * its object is inactive is just stored.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Properties.h"

namespace platform {

void RefNullAccess() {
    Log::Error("dereferenced an empty or destroyed Ref");
    std::abort();
}

// Copies settings alone; the owner, lifecycle flags and slots keep their defaults, so the copy is
// unattached and has yet to wake.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_), ticks_(o.ticks_) {}

Component::~Component() {
    if (updateSlot_ >= 0 || tickSlot_ >= 0) Engine::Get().Unregister(this);
}

void Component::SetTicking(uint8_t ticks) {
    ticks &= TickBoth;
    if (ticks == ticks_) return;
    ticks_ = ticks;
    if (updateSlot_ >= 0) Engine::Get().RetickComponent(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, because the returned reference must outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name : empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object the flag alone changes; neither engine call is made.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (on)
        Engine::Get().EnableComponent(this);
    else
        Engine::Get().DisableComponent(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && onEnableCalled_ && !destroyed_; }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("routine not started: '" + name() + "' is inactive");
        return {};
    }
    return Engine::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Get().StopRoutine(handle); }
void Component::StopAllCoroutines() { Engine::Get().StopRoutinesOf(this, false); }

namespace {
// fn is taken by value so that it lives in the coroutine frame across the wait.
Routine CallAfter(float seconds, std::function<void()> fn) {
    co_await WaitForSeconds(seconds);
    fn();
}

// Waits before the first call too. With times 3 it calls three times; with times -1 and a period
// of 0 it makes no call.
Routine CallEvery(float seconds, std::function<void()> fn, int times) {
    // A zero period would call it every frame for ever: only a positive one repeats without end.
    for (int i = 0; times < 0 ? seconds > 0 : i < times; ++i) {
        co_await WaitForSeconds(seconds);
        fn();
    }
}
}  // namespace

// Unlike StartCoroutine, accepts an owner whose object is inactive.
RoutineHandle Component::After(float seconds, std::function<void()> fn) {
    if (destroyed_ || !fn) return {};
    return Engine::Get().StartRoutine(this, CallAfter(seconds, std::move(fn)), true);
}

RoutineHandle Component::Every(float seconds, std::function<void()> fn, int times) {
    if (destroyed_ || !fn) return {};
    return Engine::Get().StartRoutine(this, CallEvery(seconds, std::move(fn), times), true);
}

void Component::Invoke(const std::string& n, float delay, std::function<void()> fn) {
    Engine::Get().AddInvoke(this, n, delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string& n, float delay, float rate, std::function<void()> fn) {
    Engine::Get().AddInvoke(this, n, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& n) { Engine::Get().CancelInvokes(this, &n); }
void Component::CancelInvoke() { Engine::Get().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& n) const { return Engine::Get().IsInvoking(this, n); }

// Writes the field instead of calling SetEnabled, so no engine call follows from it.
void Component::Deserialize(const Properties& props) { enabled_ = props.GetBool("enabled", enabled_); }

}  // namespace platform
