#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
class GameObject;
class Scene;
class AsyncOperation;

// Builds scenes from their templates. Templates are read in resources/, above core, so the App
// installs that folder's builder on its engine (TemplateScenes in Template.h).
class SceneTemplates {
public:
    virtual ~SceneTemplates() = default;
    // Builds the template "Scenes/<name>" into the scene; false when there is no such template.
    virtual bool Build(const std::string& name, Scene& scene) = 0;
};

// The world the frame loop runs over: scenes, the update list, routines, delayed calls and
// pending destruction. The App owns it and makes it current for its lifetime, so nothing of one
// App's world reaches the next.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running App's engine. Without one, a detached engine stands in (with a logged error)
    // so that a stray call cannot crash; nothing a later App sees is kept there.
    static Engine& Get();
    static Engine* Current() { return current_; }
    static void SetCurrent(Engine* e) { current_ = e; }

    // Tears everything down (OnDisable/OnDestroy for every live object) and resets time.
    void Shutdown();

    // --- frame steps (called by App in the frame order) ---
    void BeginFrame(double scaledDelta, double unscaledDelta, double realtime);
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void RunEndOfFrame();  // end-of-frame waits, destruction, scene loads

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // --- lifecycle (GameObject/Component call these) ---
    void Register(Component* c);
    void Unregister(Component* c);
    void RetickComponent(Component* c);  // its ticks changed: join or leave the tick list
    void OnAttached(Component* c);        // Awake/OnEnable now, or later if building a template
    void ActivateObject(GameObject* go);  // the object became active in the hierarchy
    void DeactivateObject(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void NoteCreated(GameObject* go);

    // Template building runs with lifecycle calls held back until the whole tree exists.
    void SuspendLifecycle();
    void ResumeLifecycle();

    void MarkDestroy(GameObject* go, float delay);
    void MarkDestroy(Component* c, float delay);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);

    // --- routines and invokes ---
    // A timer routine (Component::After/Every) outlives its owner's deactivation; only the
    // owner's destruction (or a stop by handle) ends it.
    RoutineHandle StartRoutine(Component* owner, Routine routine, bool timer = false);
    uint64_t StartNested(Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner, bool timersToo);
    bool IsRoutineRunning(uint64_t id) const;
    void AddInvoke(Component* owner, const std::string& name, double delay, double rate, std::function<void()> fn);
    void CancelInvokes(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // --- scenes ---
    Scene* ActiveScene();
    Scene* PersistentScene();
    void RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op);
    void MoveToPersistent(GameObject* root);
    void ForEachRoot(const std::function<void(GameObject*)>& fn);
    std::unordered_map<std::string, std::function<void(Scene&)>>& SceneBuilders() { return builders_; }
    void SetSceneTemplates(SceneTemplates* templates) { templates_ = templates; }
    Event<Scene*> sceneLoaded, sceneUnloaded;

    // --- time ---
    struct TimeState {
        double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0, levelLoadTime = 0;
        float scale = 1;
        int frame = 0;
    };
    TimeState time;

private:
    static inline Engine* current_ = nullptr;
    struct RoutineEntry;
    struct InvokeEntry;
    struct PendingDestroy;
    void ResumeRoutine(RoutineEntry& e);
    bool WaitSatisfied(const RoutineEntry& e, bool endOfFrame) const;
    void ProcessDestroys();
    void ProcessSceneLoad();
    void ActivateComponents(GameObject* go);
    void CallOnDestroyTree(GameObject* go);
    void FlushPendingActivation();

    static void Compact(std::vector<Component*>& list, size_t& holes, int Component::*slot);

    // Every registered component (broadcasts), and the ones that tick, both in creation order.
    std::vector<Component*> all_;
    size_t allHoles_ = 0;
    std::vector<Component*> ticking_;
    size_t tickHoles_ = 0;
    std::vector<Ref<Component>> startQueue_;
    uint64_t nextCreation_ = 1;

    int suspend_ = 0;
    std::vector<Ref<GameObject>> pendingActivation_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 1;
    RoutineEntry* running_ = nullptr;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::vector<PendingDestroy> destroys_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingOp_;
    int pendingLoadFrame_ = -1;
    std::unordered_map<std::string, std::function<void(Scene&)>> builders_;
    SceneTemplates* templates_ = nullptr;
};

}  // namespace platform
