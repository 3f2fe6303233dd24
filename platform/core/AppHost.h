#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

struct AppOptions {
    std::string dataDir;       // where player data lives; empty: the XDG default
    std::string resourceDir;   // empty: the build's resources/ folder
    bool headless = false;     // no window, null renderer, fixed step
    double seconds = -1;       // stop after this much game time (< 0: run until quit)
    int width = 540;
    int height = 960;
    std::string screenshot;    // write the last frame here (PNG) before exiting
    uint32_t seed = 0;         // 0: from the clock
    double fixedStep = 1.0 / 60.0;  // headless frame step
};

// The phases in which platform systems (input, event system, tweens, renderer) join a frame.
// Layout runs twice a frame: before LateUpdate and again before Render.
enum class FramePhase { Input, AfterRoutines, Tweens, Layout, Render, EndOfFrame };

// A per-App service (tween runner, event system, renderer, audio). The platform's systems are
// made at start-up in one fixed order (InstallDefaultSystems states it); another is made on first
// use with `AppHost::Current()->System<T>()`. T's constructor takes the AppHost and adds its
// frame hooks, which run in creation order within their phase. Systems outlive the scenes'
// teardown and die with the App, newest first.
class AppSystem {
public:
    virtual ~AppSystem() = default;
};

// The running App as the platform's systems see it. They sit below app/ in the folder order, so
// they cannot include the App: it implements this and is the current host while it lives.
class AppHost {
public:
    // Null while no App runs.
    static AppHost* Current() { return current_; }

    virtual const AppOptions& options() const = 0;
    virtual int AddHook(FramePhase phase, std::function<void()> fn) = 0;
    virtual void RemoveHook(int id) = 0;
    // Systems that hold engine objects release them here (run before the scenes die).
    virtual int AddShutdownHook(std::function<void()> fn) = 0;
    // The layout phase outside its places in the frame (before a screenshot).
    virtual void RunLayout() = 0;
    // One frame of dt seconds.
    virtual void Step(double dt) = 0;
    // Application events (the desktop window raises them on minimise/restore and focus).
    virtual void SetPaused(bool paused) = 0;
    virtual void SetFocused(bool focused) = 0;

    template <class T>
    T& System() {
        auto key = std::type_index(typeid(T));
        if (AppSystem* found = LookUpSystem(key)) return static_cast<T&>(*found);
        // Made before it is kept: a system its constructor asks for comes first in the order.
        auto sys = std::make_unique<T>(*this);
        T* raw = sys.get();
        KeepSystem(key, std::move(sys));
        return *raw;
    }
    template <class T>
    T* FindSystem() {
        return static_cast<T*>(LookUpSystem(std::type_index(typeid(T))));
    }

protected:
    AppHost() = default;
    ~AppHost() = default;
    static void SetCurrent(AppHost* host) { current_ = host; }

private:
    virtual AppSystem* LookUpSystem(std::type_index key) = 0;
    virtual void KeepSystem(std::type_index key, std::unique_ptr<AppSystem> system) = 0;

    static inline AppHost* current_ = nullptr;
};

}  // namespace platform
