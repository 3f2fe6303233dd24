#pragma once
#include <string>

#include "game/base/SingletonLifetime.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Pellora {

// Base of the services that must be scene components (per-frame steps, routines, audio): one
// adopted component per concrete class T, which derives from SceneSingleton<T>.
//
// Adoption happens in two ways. A component's own creation step (Awake) adopts it when no live
// instance exists; such a component lives and dies with its scene. Instance() looks for exactly
// one active component in the loaded scenes, or makes a fresh object named after T; only these
// survive scene loads.
template <class T>
class SceneSingleton : public platform::Component {
public:
    SceneSingleton() = default;
    // A clone is a new component: it has no quit handler of its own.
    SceneSingleton(const SceneSingleton& other) : platform::Component(other) {}

    // Nothing once ReleaseInstance ran (until the App ends).
    static T* Instance() {
        if (s_debugDestroy) return nullptr;
        CreateInstance();
        return s_instance.get();
    }

    static void CreateInstance() {
        if (s_created) return;
        s_created = true;
        Track();
        auto found = platform::FindObjectsOfType<T>(false);
        if (found.size() == 1) {
            platform::GameObject* go = found.front()->gameObject();
            s_instance = platform::Ref<T>(found.front());
            go->name = ClassName();
            platform::DontDestroyOnLoad(go);
            return;
        }
        // Duplicates: none of them is trusted; they go at the end of the frame.
        for (T* dup : found) platform::Destroy(dup->gameObject());
        platform::GameObject* go = platform::GameObject::Create(ClassName());
        T* made = go->AddComponent<T>();  // its creation step adopts it and runs Init()
        s_instance = platform::Ref<T>(made);
        platform::DontDestroyOnLoad(go);
    }

    virtual void Init() {}
    virtual void Init(bool releaseOnQuit) { SetReleaseOnQuit(releaseOnQuit); }

    // Destroys this service's object at once; Instance() answers nothing from then on.
    void ReleaseInstance() {
        s_debugDestroy = true;
        Track();
        platform::DestroyImmediate(gameObject());  // `this` is gone after this line
        s_instance.Reset();
        s_created = false;
    }

    void SetReleaseOnQuit(bool value) {
        if (value && !releaseOnQuit) {
            quitHandler_ = platform::Application::AddWantsToQuit(
                [self = platform::Ref<SceneSingleton>(this)] { return self ? self->OnWantsToQuit() : true; });
        } else if (!value && releaseOnQuit) {
            platform::Application::RemoveWantsToQuit(quitHandler_);
            quitHandler_ = 0;
        }
        releaseOnQuit = value;
    }
    bool OnWantsToQuit() {
        ReleaseInstance();
        return true;
    }
    bool ReleaseOnQuit() const { return releaseOnQuit; }

    static std::string ClassName() { return SingletonLifetime::ClassName(typeid(T)); }

protected:
    // Creation step; overrides call it first.
    void Awake() override {
        if (s_instance) return;  // someone else is the service; this one is left alone
        s_instance = platform::Ref<T>(static_cast<T*>(this));
        s_created = true;
        Track();
        Init();
    }
    // Destruction step, for any component of T (a never-adopted duplicate too); overrides call
    // it first. Only the adopted component forgets the service: a duplicate going would make the
    // next Instance find the service beside another duplicate and replace both.
    void OnDestroy() override {
        if (quitHandler_) {
            platform::Application::RemoveWantsToQuit(quitHandler_);
            quitHandler_ = 0;
            releaseOnQuit = false;
        }
        if (s_instance && s_instance.get() != this) return;
        s_instance.Reset();
        s_created = false;
    }
    void OnApplicationQuit() override {
        s_instance.Reset();
        s_created = false;
    }

private:
    static void Track() {
        SingletonLifetime::ResetAtAppEnd(&s_instance, [] {
            s_instance.Reset();
            s_created = false;
            s_debugDestroy = false;
        });
    }

    static inline platform::Ref<T> s_instance;
    static inline bool s_created = false;
    static inline bool s_debugDestroy = false;

    bool releaseOnQuit = false;
    int quitHandler_ = 0;
};

}  // namespace Pellora
