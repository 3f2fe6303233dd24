/*
 * Drives the life of components: wakes and starts them, ticks them each frame, runs their delayed
 * calls and coroutines, destroys them and swaps the active scene. BeginFrame advances the clock
 * that the other phases compare against, so it has to come before them; RunEndOfFrame closes the
 * frame with due destructions and then any pending scene load. Handlers may create, disable or
 * destroy objects at will, so the code walks snapshots of Ref handles or index-bounded lists, and
 * sets a state flag before it calls the matching handler. Scenes own root objects and objects own
 * their components and children, while the engine's lists only point at them.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

// One started coroutine. Entries are held by unique_ptr, so a reference to one survives growth of
// routines_ while the coroutine starts others.
struct Engine::RoutineEntry {
    uint64_t id = 0;
    Ref<Component> owner;
    // Only compared, never dereferenced: it still identifies the owner when the Ref has gone null.
    const Component* ownerRaw = nullptr;
    Routine::Handle handle;
    // Frame number of the last resume; WaitSatisfied uses it to hold ordinary waits until a later
    // frame.
    int suspendFrame = 0;
    bool finished = false;
    bool stopped = false;
    // True while the coroutine is on the call stack. Its frame must not be destroyed then, so a
    // stop only sets stopped and ResumeRoutine cleans up afterwards.
    bool running = false;
    bool timer = false;  // kept while the owner is inactive
};

// A delayed call by name. A rate above 0 repeats it; any other rate, such as the default -1, makes
// it fire once.
struct Engine::InvokeEntry {
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    std::string name;
    double due = 0;
    double rate = -1;
    std::function<void()> fn;
    bool cancelled = false;
};

// A destruction request for either an object or a component; MarkDestroy fills one Ref and leaves
// the other empty.
struct Engine::PendingDestroy {
    Ref<GameObject> go;
    Ref<Component> component;
    double due = 0;
};

namespace detail {
uint64_t StartNestedRoutine(Routine&& r) { return Engine::Get().StartNested(std::move(r)); }
double CurrentScaledTime() { return Engine::Get().time.time; }
double CurrentUnscaledTime() { return Engine::Get().time.unscaledTime; }
}  // namespace detail

// Falls back to one shared detached engine when no engine is current, so callers get a usable
// reference either way. The error is logged on the first such call only.
Engine& Engine::Get() {
    if (current_) return *current_;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Error("the engine was used without a running App; the objects made now belong to no App");
    }
    static Engine* detached = new Engine();  // never destroyed: it may be reached during exit
    return *detached;
}

Engine::Engine() {
    active_ = std::make_unique<Scene>("Untitled");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

// Shutdown leaves two new empty scenes behind, so these are released here while this engine is
// still current. Afterwards the engine that was current before is put back, or none if it was this
// one.
Engine::~Engine() {
    // Objects reach the engine while they die, so it stays current until the last is gone.
    Engine* outer = current_;
    current_ = this;
    Shutdown();
    active_.reset();
    persistent_.reset();
    current_ = outer == this ? nullptr : outer;
}

void Engine::Shutdown() {
    // Quiet teardown of everything: routines first so no frame resumes into a dying object.
    for (auto& r : routines_) {
        r->stopped = true;
        if (r->handle && !r->running) {
            r->handle.destroy();
            r->handle = {};
        }
    }
    // Delayed calls, destructions and a pending load are dropped before the objects die, so none
    // of them carries over into the state after the reset.
    routines_.clear();
    invokes_.clear();
    destroys_.clear();
    pendingLoad_.clear();
    pendingOp_.reset();
    for (Scene* s : {active_.get(), persistent_.get()}) {
        auto roots = s->GetRootGameObjects();
        for (GameObject* g : roots) DestroyObjectNow(g);
    }
    active_ = std::make_unique<Scene>("Untitled");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    all_.clear();
    allHoles_ = 0;
    ticking_.clear();
    tickHoles_ = 0;
    startQueue_.clear();
    pendingActivation_.clear();
    suspend_ = 0;
    time = TimeState{};
}

// ---------------------------------------------------------------- frame

void Engine::BeginFrame(double scaledDelta, double unscaledDelta, double realtime) {
    // The frame number is what lets waiting routines go on: a routine suspended in frame 10 is
    // considered again from frame 11.
    time.frame += 1;
    time.delta = scaledDelta;
    time.unscaledDelta = unscaledDelta;
    // Scaled and unscaled time add up separately. With a scaled delta of 0, delayed calls, timed
    // destructions and Seconds waits stand still, while SecondsRealtime waits go on.
    time.time += scaledDelta;
    time.unscaledTime += unscaledDelta;
    time.realtime = realtime;
}

// Calls Start once for each queued component that is active and enabled. The queue is swapped out
// first, so components queued by a Start handler, and those put back because they are disabled,
// wait for the next call.
void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Ref<Component>> queue;
    queue.swap(startQueue_);
    for (auto& r : queue) {
        Component* c = r.get();
        // The same component can be queued more than once, for example by being disabled and
        // enabled before its Start; started_ drops the repeats.
        if (!c || c->started_ || c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) {
            startQueue_.push_back(r);  // starts once it is enabled
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates() {
    // The count is taken up front, so components added by an Update are first ticked in a later
    // pass. Removed ones leave a null slot instead of shifting the list, which keeps the index
    // valid.
    size_t n = ticking_.size();
    for (size_t i = 0; i < n && i < ticking_.size(); ++i) {
        Component* c = ticking_[i];
        if (c && (c->ticks_ & Component::TickUpdate) && c->started_ && c->onEnableCalled_ && !c->destroyed_) c->Update();
    }
}

void Engine::RunLateUpdates() {
    size_t n = ticking_.size();
    for (size_t i = 0; i < n && i < ticking_.size(); ++i) {
        Component* c = ticking_[i];
        if (c && (c->ticks_ & Component::TickLateUpdate) && c->started_ && c->onEnableCalled_ && !c->destroyed_) c->LateUpdate();
    }
    // Compaction moves entries, so it waits until both tick loops of the frame are over.
    Compact(ticking_, tickHoles_, &Component::tickSlot_);
    Compact(all_, allHoles_, &Component::updateSlot_);
}

// Closes the null slots while keeping the order, and writes each component's new index back
// through the given slot member, which Vacate relies on.
void Engine::Compact(std::vector<Component*>& list, size_t& holes, int Component::*slot) {
    // Worth doing only with enough holes: a list of 100 slots has the limit 100 / 4 + 16 = 41 and
    // is compacted from the 42nd hole on. A list of up to 21 slots is never compacted.
    if (holes <= list.size() / 4 + 16) return;
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        c->*slot = static_cast<int>(w);
        list[w++] = c;
    }
    list.resize(w);
    holes = 0;
}

// Decides whether a suspended routine may go on. Waits for the end of the frame are answered
// before the frame check, so they can resume in the frame in which they began; every other kind
// resumes only from RunRoutines and in a later frame.
bool Engine::WaitSatisfied(const RoutineEntry& e, bool endOfFrame) const {
    const WaitRequest& w = e.handle.promise().wait;
    if (w.kind == WaitRequest::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (e.suspendFrame >= time.frame) return false;  // never resume in the frame it waited
    switch (w.kind) {
        case WaitRequest::Kind::None:
        case WaitRequest::Kind::NextFrame: return true;
        // The small tolerance keeps rounding in the summed frame deltas from costing an extra
        // frame.
        case WaitRequest::Kind::Seconds: return time.time >= w.until - 1e-6;
        case WaitRequest::Kind::SecondsRealtime: return time.unscaledTime >= w.until - 1e-6;
        case WaitRequest::Kind::Until: return !w.predicate || w.predicate();
        case WaitRequest::Kind::While: return !w.predicate || !w.predicate();
        case WaitRequest::Kind::Routine: return !IsRoutineRunning(w.routineId);
        case WaitRequest::Kind::EndOfFrame: return endOfFrame;
    }
    return true;
}

// Runs the coroutine to its next wait or its end, then destroys its frame if it finished or was
// stopped meanwhile. This is where a routine that stops itself is cleaned up.
void Engine::ResumeRoutine(RoutineEntry& e) {
    // A routine can start another, which runs at once inside this call, so the outer one is
    // restored afterwards for StartNested to find.
    RoutineEntry* outer = running_;
    running_ = &e;
    e.running = true;
    e.handle.resume();
    e.running = false;
    running_ = outer;
    e.suspendFrame = time.frame;
    if (e.handle.done()) e.finished = true;
    if ((e.finished || e.stopped) && e.handle) {
        e.handle.destroy();
        e.handle = {};
        e.finished = true;
    }
}

void Engine::RunRoutines() {
    // Delayed calls first, then routines; both ignore entries added during this pass.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
        InvokeEntry* e = invokes_[i].get();
        if (e->cancelled) continue;
        Component* owner = e->owner.get();
        // With the owner inactive or disabled the call is held, not dropped, and its due time
        // stays put. It fires in the first pass after the owner is back, if it is due by then.
        if (!owner || !owner->isActiveAndEnabled()) {
            if (!owner) e->cancelled = true;
            continue;
        }
        if (time.time + 1e-9 < e->due) continue;
        // The next due time builds on the last one, not on the current time, so late frames cause
        // no drift. With due 1.0, rate 0.5 and time 1.8 the call fires once and due becomes 1.5;
        // the next pass fires again to catch up.
        if (e->rate > 0)
            e->due += e->rate;
        else
            e->cancelled = true;
        // The copy keeps the callable alive for the whole call even if the call empties invokes_.
        auto fn = e->fn;
        fn();
    }
    // Cancelling only sets a flag, and entries are removed here after the loop, so indexes hold
    // while callbacks run.
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });

    n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->finished || e->stopped || e->running) continue;
        // Only the owner's existence counts here, not whether it is enabled: disabling a component
        // leaves its routines running, while deactivating its object stops them through
        // DeactivateObject.
        if (!e->owner) {
            e->stopped = true;
            continue;
        }
        if (WaitSatisfied(*e, false)) ResumeRoutine(*e);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        if ((e->finished || e->stopped) && !e->running) {
            if (e->handle) e->handle.destroy();
            return true;
        }
        return false;
    });
}

// Resumes the routines that wait for the end of the frame, each at most once, so one that waits
// for it again goes on in the next frame. Destructions follow before the scene load, so objects
// due now are gone when the old scene is torn down.
void Engine::RunEndOfFrame() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->finished || e->stopped || e->running || !e->owner) continue;
        if (WaitSatisfied(*e, true)) ResumeRoutine(*e);
    }
    ProcessDestroys();
    ProcessSceneLoad();
}

void Engine::BroadcastPause(bool paused) {
    // Handlers may destroy other components or add to all_, so the receivers are collected as Refs
    // first and checked again before each call.
    std::vector<Ref<Component>> all;
    for (Component* c : all_)
        if (c && c->isActiveAndEnabled()) all.emplace_back(c);
    for (auto& r : all)
        if (r) r->OnApplicationPause(paused);
}

void Engine::BroadcastFocus(bool focused) {
    std::vector<Ref<Component>> all;
    for (Component* c : all_)
        if (c && c->isActiveAndEnabled()) all.emplace_back(c);
    for (auto& r : all)
        if (r) r->OnApplicationFocus(focused);
}

// Reaches every registered component that has had its Awake, including disabled and inactive ones,
// unlike the pause and focus broadcasts.
void Engine::BroadcastQuit() {
    std::vector<Ref<Component>> all;
    for (Component* c : all_)
        if (c && c->awoken_) all.emplace_back(c);
    for (auto& r : all)
        if (r) r->OnApplicationQuit();
}

// ---------------------------------------------------------------- lifecycle

void Engine::Register(Component* c) {
    if (c->creationOrder_ == 0) c->creationOrder_ = nextCreation_++;
    // Transforms get a creation order but no slot, so they are neither ticked nor reached by
    // broadcasts. A slot of 0 or more means the component is already registered.
    if (c->updateSlot_ >= 0 || dynamic_cast<Transform*>(c)) return;
    c->updateSlot_ = static_cast<int>(all_.size());
    all_.push_back(c);
    if (c->ticks_ != Component::TickNone) {
        c->tickSlot_ = static_cast<int>(ticking_.size());
        ticking_.push_back(c);
    }
}

namespace {
// Empties the slot instead of erasing it, so running loops and the other stored indexes stay
// valid. The check against c keeps an outdated index from clearing another component's entry.
void Vacate(std::vector<Component*>& list, size_t& holes, int& slot, Component* c) {
    if (slot < 0) return;
    if (static_cast<size_t>(slot) < list.size() && list[slot] == c) {
        list[slot] = nullptr;
        ++holes;
    }
    slot = -1;
}
}  // namespace

void Engine::Unregister(Component* c) {
    Vacate(all_, allHoles_, c->updateSlot_, c);
    Vacate(ticking_, tickHoles_, c->tickSlot_, c);
}

// Brings the tick list in line with a changed ticks_ value. A component that starts ticking again
// is appended, so it then runs after those already listed.
void Engine::RetickComponent(Component* c) {
    if (c->updateSlot_ < 0) return;
    if (c->ticks_ == Component::TickNone) {
        Vacate(ticking_, tickHoles_, c->tickSlot_, c);
    } else if (c->tickSlot_ < 0) {
        c->tickSlot_ = static_cast<int>(ticking_.size());
        ticking_.push_back(c);
    }
}

void Engine::NoteCreated(GameObject* go) {
    if (suspend_ > 0) pendingActivation_.emplace_back(go);
}

// Wakes a component just added to an active object: Awake, then OnEnable if it is enabled, with
// Start left to RunStarts. The Ref is checked after each handler because a handler may destroy the
// component.
void Engine::OnAttached(Component* c) {
    if (suspend_ > 0) return;  // the flush at the end of the build wakes it
    if (!c->gameObject_->activeInHierarchy()) return;
    Ref<Component> ref(c);
    if (!c->awoken_) {
        // Set before the call, so that activation triggered from inside Awake does not run it a
        // second time.
        c->awoken_ = true;
        c->Awake();
    }
    if (ref && c->enabled_ && !c->onEnableCalled_ && c->gameObject_->activeInHierarchy()) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
    // Queued even when disabled; RunStarts keeps it waiting until it is enabled.
    if (ref && !c->started_) startQueue_.push_back(ref);
}

// Wakes and enables the components of this one object, without its children. Components already
// awake or enabled skip those handlers, so repeated calls for the same object do no harm.
void Engine::ActivateComponents(GameObject* go) {
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    Ref<GameObject> self(go);
    for (auto& r : comps) {
        // A handler may have destroyed or deactivated the object. The remaining components are
        // then left for its next activation.
        if (!self || !self->activeInHierarchy()) return;
        Component* c = r.get();
        if (!c || c->destroyed_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (r && c->enabled_ && !c->onEnableCalled_ && self && self->activeInHierarchy()) {
            c->onEnableCalled_ = true;
            c->OnEnable();
        }
        if (r && !c->started_ && !dynamic_cast<Transform*>(c)) startQueue_.push_back(r);
    }
}

// Goes from parent to children, so a parent's handlers have run before those of its children.
// Children switched off themselves are skipped along with everything below them.
void Engine::ActivateObject(GameObject* go) {
    if (suspend_ > 0) {
        pendingActivation_.emplace_back(go);
        return;
    }
    Ref<GameObject> self(go);
    ActivateComponents(go);
    if (!self || !self->activeInHierarchy()) return;
    std::vector<Ref<GameObject>> kids;
    for (auto& c : go->children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k && k->activeSelf_ && k->activeInHierarchy()) ActivateObject(k.get());
}

void Engine::DeactivateObject(GameObject* go) {
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        // Timer routines survive deactivation; StopRoutinesOf ends them too when the component is
        // destroyed.
        StopRoutinesOf(c, false);
        if (c->onEnableCalled_ && !dynamic_cast<Transform*>(c)) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
    }
    // Every child, even one switched off a moment ago by a handler above: its components may
    // still be enabled and must hear OnDisable, or they would miss OnEnable later.
    std::vector<Ref<GameObject>> kids;
    for (auto& c : go->children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k) DeactivateObject(k.get());
}

void Engine::EnableComponent(Component* c) {
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (ref && !c->onEnableCalled_ && c->enabled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
    if (ref && !c->started_) startQueue_.push_back(ref);
}

void Engine::DisableComponent(Component* c) {
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
}

// Suspensions are counted: after two calls, only the second ResumeLifecycle lets the collected
// objects wake. This allows a whole tree to be built before any Awake looks at it.
void Engine::SuspendLifecycle() { ++suspend_; }

void Engine::ResumeLifecycle() {
    if (suspend_ == 0) return;
    if (--suspend_ > 0) return;
    FlushPendingActivation();
}

void Engine::FlushPendingActivation() {
    // Swapped out first, so objects recorded by handlers during the flush go into a fresh list and
    // not into the one being walked.
    std::vector<Ref<GameObject>> pending;
    pending.swap(pendingActivation_);
    for (auto& g : pending)
        if (g && g->activeInHierarchy()) ActivateComponents(g.get());
}

// ---------------------------------------------------------------- destruction

void Engine::MarkDestroy(GameObject* go, float delay) {
    if (!go) return;
    destroys_.push_back({Ref<GameObject>(go), {}, time.time + std::max(0.0f, delay)});
}

void Engine::MarkDestroy(Component* c, float delay) {
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Warning("a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    destroys_.push_back({{}, Ref<Component>(c), time.time + std::max(0.0f, delay)});
}

// Marks every component in the tree as destroyed and calls OnDestroy, parents before children,
// without freeing anything yet. Components that never had their Awake get no OnDestroy.
void Engine::CallOnDestroyTree(GameObject* go) {
    std::vector<Ref<GameObject>> kids;
    for (auto& c : go->children_) kids.emplace_back(c.get());
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->destroyed_) continue;
        // Set before the handler runs, so a DestroyComponentNow for the same component from inside
        // it returns at once.
        c->destroyed_ = true;
        StopRoutinesOf(c, true);
        CancelInvokes(c, nullptr);
        if (c->awoken_ && !dynamic_cast<Transform*>(c)) c->OnDestroy();
    }
    for (auto& k : kids)
        if (k) CallOnDestroyTree(k.get());
}

// Runs OnDisable across the active tree, then OnDestroy, and only then frees the object with its
// components and children. Handlers may get here again for the same object; pendingDestroy_ turns
// such calls away.
void Engine::DestroyObjectNow(GameObject* go) {
    if (!go || go->pendingDestroy_) return;
    go->pendingDestroy_ = true;
    Ref<GameObject> self(go);
    if (go->activeInHierarchy()) DeactivateObject(go);
    if (!self) return;
    CallOnDestroyTree(go);
    if (!self) return;
    // Ownership is moved out and the list entry erased before the object dies, so destructors that
    // run in reset find the parent's or scene's list already without it.
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == go) {
                owned = std::move(*it);
                list.erase(it);
                return;
            }
    };
    if (go->parent_)
        take(go->parent_->children_);
    else if (go->scene_)
        take(go->scene_->roots_);
    owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_ || dynamic_cast<Transform*>(c)) return;
    Ref<Component> ref(c);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    if (!ref) return;
    c->destroyed_ = true;
    StopRoutinesOf(c, true);
    CancelInvokes(c, nullptr);
    if (c->awoken_) c->OnDestroy();
    if (!ref) return;
    GameObject* go = c->gameObject_;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // The component is freed when this local goes out of scope, after the erase has left
            // the list consistent.
            auto owned = std::move(*it);
            list.erase(it);
            break;
        }
}

void Engine::ProcessDestroys() {
    if (destroys_.empty()) return;
    // Split before anything is destroyed, because OnDestroy handlers may add requests. Those land
    // in destroys_ and wait for the next pass, even with no delay.
    std::vector<PendingDestroy> due, later;
    for (auto& d : destroys_) (d.due <= time.time + 1e-9 ? due : later).push_back(std::move(d));
    destroys_ = std::move(later);
    for (auto& d : due) {
        // A Ref that has gone null means the target died already, for instance as the child of an
        // object destroyed earlier in this pass.
        if (d.go) DestroyObjectNow(d.go.get());
        if (d.component) DestroyComponentNow(d.component.get());
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine, bool timer) {
    if (!routine.Valid()) return {};
    auto e = std::make_unique<RoutineEntry>();
    e->id = nextRoutineId_++;
    e->timer = timer;
    e->owner = Ref<Component>(owner);
    e->ownerRaw = owner;
    e->handle = routine.Release();
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    uint64_t id = raw->id;
    ResumeRoutine(*raw);
    return {id};
}

// Starts a routine on behalf of the one now running, with the same owner and timer setting, so
// both are stopped by the same events. Gives 0 when no routine is running or its owner is gone.
uint64_t Engine::StartNested(Routine routine) {
    if (!running_ || !running_->owner) return 0;
    return StartRoutine(running_->owner.get(), std::move(routine), running_->timer).id;
}

void Engine::StopRoutine(RoutineHandle h) {
    for (auto& e : routines_)
        if (e->id == h.id) {
            // The entry itself stays until RunRoutines removes it, so stopping is possible while
            // routines_ is being walked.
            e->stopped = true;
            if (!e->running && e->handle) {
                e->handle.destroy();
                e->handle = {};
            }
        }
}

void Engine::StopRoutinesOf(const Component* owner, bool timersToo) {
    for (auto& e : routines_)
        if (e->ownerRaw == owner && !e->finished && (timersToo || !e->timer)) {
            e->stopped = true;
            if (!e->running && e->handle) {
                e->handle.destroy();
                e->handle = {};
            }
        }
}

// An id that is no longer listed counts as not running, so a routine waiting for another goes on
// whether that one finished or was stopped.
bool Engine::IsRoutineRunning(uint64_t id) const {
    for (auto& e : routines_)
        if (e->id == id) return !e->finished && !e->stopped;
    return false;
}

void Engine::AddInvoke(Component* owner, const std::string& name, double delay, double rate, std::function<void()> fn) {
    auto e = std::make_unique<InvokeEntry>();
    e->owner = Ref<Component>(owner);
    e->ownerRaw = owner;
    e->name = name;
    e->due = time.time + std::max(0.0, delay);
    e->rate = rate;
    e->fn = std::move(fn);
    invokes_.push_back(std::move(e));
}

// A null name cancels every delayed call of the owner.
void Engine::CancelInvokes(const Component* owner, const std::string* name) {
    for (auto& e : invokes_)
        if (e->ownerRaw == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, const std::string& name) const {
    for (auto& e : invokes_)
        if (e->ownerRaw == owner && !e->cancelled && e->name == name) return true;
    return false;
}

// ---------------------------------------------------------------- scenes

Scene* Engine::ActiveScene() { return active_.get(); }
Scene* Engine::PersistentScene() { return persistent_.get(); }

// Only the latest request is kept; another one made before the load happens replaces it. Without
// an operation the load takes place in the next ProcessSceneLoad.
void Engine::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    pendingLoad_ = name;
    pendingOp_ = std::move(op);
    pendingLoadFrame_ = time.frame;
}

void Engine::MoveToPersistent(GameObject* root) {
    if (!root) return;
    if (root->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + root->name + "'");
        return;
    }
    Scene* from = root->scene_;
    if (!from || from == persistent_.get()) return;
    for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it)
        if (it->get() == root) {
            // Only the owning pointer changes lists, so the object keeps its address, components
            // and children, and no lifecycle handler runs.
            auto owned = std::move(*it);
            from->roots_.erase(it);
            root->scene_ = persistent_.get();
            persistent_->roots_.push_back(std::move(owned));
            return;
        }
}

void Engine::ForEachRoot(const std::function<void(GameObject*)>& fn) {
    for (Scene* s : {active_.get(), persistent_.get()})
        for (GameObject* g : s->GetRootGameObjects()) fn(g);
}

// Replaces the active scene and leaves the persistent one alone. The old roots are destroyed
// before the new scene exists; the template builds first, and registered code then works on the
// same scene.
void Engine::ProcessSceneLoad() {
    if (pendingLoad_.empty()) return;
    auto op = pendingOp_;
    if (op) {
        // An asynchronous load reports 0.9 a frame after it was asked for, then activates.
        if (time.frame <= pendingLoadFrame_) return;
        op->progress = std::max(op->progress, 0.9f);
        if (!op->allowSceneActivation) return;
    }
    // The request is taken and cleared before any handler runs, so a load requested by an
    // OnDestroy or a scene callback is kept for a later pass.
    std::string name = pendingLoad_;
    pendingLoad_.clear();
    pendingOp_.reset();

    Scene* old = active_.get();
    for (GameObject* g : old->GetRootGameObjects()) DestroyObjectNow(g);
    old->loaded_ = false;
    // Listeners get the old scene while it still exists; the assignment after this frees it.
    sceneUnloaded.Invoke(old);
    active_ = std::make_unique<Scene>(name);
    time.levelLoadTime = time.time;

    bool fromTemplate = false;
    if (templates_) {
        fromTemplate = templates_->Build(name, *active_);
    } else {
        static bool warned = false;
        if (!warned) Log::Error("scenes are loaded on an engine without templates; only their registered code builds them");
        warned = true;
    }
    auto it = builders_.find(name);
    if (it != builders_.end() && it->second) it->second(*active_);
    if (!fromTemplate && it == builders_.end())
        Log::Warning("scene '" + name + "' has neither a template nor registered code");

    if (op) {
        // The operation is completed before sceneLoaded is raised, so listeners of that event
        // already see isDone set.
        op->progress = 1;
        op->isDone = true;
        op->completed.Invoke(op.get());
    }
    sceneLoaded.Invoke(active_.get());
}

}  // namespace platform
