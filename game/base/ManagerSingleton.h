#pragma once
#include <memory>

#include "game/base/SingletonLifetime.h"
#include "platform/core/Application.h"

namespace Pellora {

// Base of the plain managers (player data, tables, ads, analytics, ...): one lazily made
// instance per concrete class T, which derives from ManagerSingleton<T> and has a parameterless
// constructor.
//
// The set-up steps PreInit() then Init() run on the new object before Instance() stores it (a
// C++ base constructor cannot reach the overrides, so Instance() runs them right after
// construction). A manager must therefore never ask for its own Instance() from them: that is
// reported as a start-up ordering fault (abort in debug builds).
template <class T>
class ManagerSingleton {
public:
    static T* Instance() {
        if (s_instance) return s_instance.get();
        if (s_pending) {
            SingletonLifetime::ReportReentry(SingletonLifetime::ClassName(typeid(T)));
            return s_pending;  // release builds: the half set-up manager rather than a crash
        }
        std::unique_ptr<T> fresh(new T());
        s_pending = fresh.get();
        fresh->PreInit();
        fresh->Init();
        s_pending = nullptr;
        s_instance = std::move(fresh);
        SingletonLifetime::ResetAtAppEnd(&s_instance, [] {
            s_instance.reset();
            s_pending = nullptr;
        });
        return s_instance.get();
    }
    static bool HasInstance() { return s_instance != nullptr; }

    ManagerSingleton(const ManagerSingleton&) = delete;
    ManagerSingleton& operator=(const ManagerSingleton&) = delete;
    virtual ~ManagerSingleton() {
        if (quitHandler_) platform::Application::RemoveWantsToQuit(quitHandler_);
    }

    virtual void Init() {}
    virtual void PreInit() {}
    virtual void Init(bool releaseOnQuit) { SetReleaseOnQuit(releaseOnQuit); }

    // Forgets the instance; the next Instance() makes a fresh manager. Overrides release their
    // own resources and call this. The object itself stays valid until the end of the frame.
    virtual void Destory() {
        if (s_instance.get() != this) return;  // an old manager's late quit handler
        SingletonLifetime::Retire(std::shared_ptr<void>(std::move(s_instance)));
    }

    void SetReleaseOnQuit(bool value) {
        if (value && !releaseOnQuit) {
            // Raw `this` is safe here: the destructor removes the handler.
            quitHandler_ = platform::Application::AddWantsToQuit([this] { return OnWantsToQuit(); });
        } else if (!value && releaseOnQuit) {
            platform::Application::RemoveWantsToQuit(quitHandler_);
            quitHandler_ = 0;
        }
        releaseOnQuit = value;
    }
    bool OnWantsToQuit() {
        Destory();
        return true;
    }
    bool ReleaseOnQuit() const { return releaseOnQuit; }

protected:
    ManagerSingleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
    static inline T* s_pending = nullptr;  // set while PreInit/Init of a new manager run

    bool releaseOnQuit = false;
    int quitHandler_ = 0;
};

}  // namespace Pellora
