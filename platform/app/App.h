#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;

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
// use with `App::Current()->System<T>()`. T's constructor takes the App and adds its frame hooks,
// which run in creation order within their phase. Systems outlive the scenes' teardown and die
// with the App, newest first.
class AppSystem {
public:
    virtual ~AppSystem() = default;
};

// The main loop. One frame: input, Start/Update, routines, tweens, LateUpdate, render, then
// end-of-frame waits and destruction. Real-time mode runs capped at the target frame rate;
// tests call Step with a fixed delta.
class App {
public:
    explicit App(AppOptions options);
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();
    const AppOptions& options() const { return options_; }
    // The world this App runs: made with it, current while it lives, destroyed with it.
    Engine& engine() { return *engine_; }

    // Runs until a quit request or until options().seconds of game time have passed.
    int Run();

    void Step(double dt);
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // Steps until pred() holds (true) or limitSeconds of frame time pass (false).
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds, double dt = 1.0 / 60.0);

    int AddHook(FramePhase phase, std::function<void()> fn);
    // The layout phase outside its places in the frame (before a screenshot).
    void RunLayout() { RunHooks(FramePhase::Layout); }
    void RemoveHook(int id);

    // Simulated application events (the desktop window raises them on minimise/restore).
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    // Called once when the loop ends (before teardown) and at destruction.
    void Quit();

    // Systems that hold engine objects release them here (run before the scenes die).
    int AddShutdownHook(std::function<void()> fn);

    template <class T>
    T& System() {
        auto key = std::type_index(typeid(T));
        auto it = systems_.find(key);
        if (it == systems_.end()) {
            auto sys = std::make_unique<T>(*this);
            T* raw = sys.get();
            systems_.emplace(key, std::move(sys));
            systemOrder_.push_back(key);
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindSystem() {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Quit, tear the world down and close the store; idempotent (the destructor calls it).
    void Shutdown();

protected:
    virtual double RealtimeNow() const;
    virtual void BeforeFrame(double /*dt*/) {}

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    void RunHooks(FramePhase phase);

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    std::vector<Hook> hooks_;
    std::vector<std::function<void()>> shutdownHooks_;
    int nextHookId_ = 0;
    double startRealtime_ = 0;
    bool quitDone_ = false;
    bool shutDown_ = false;
    std::unordered_map<std::type_index, std::unique_ptr<AppSystem>> systems_;
    std::vector<std::type_index> systemOrder_;
};

// Platform systems that every App starts with (the renderer and the window among them).
void InstallDefaultSystems(App& app);

// Where player data lives by default: $XDG_DATA_HOME/pellora or ~/.local/share/pellora.
std::string DefaultDataDir();

}  // namespace platform
