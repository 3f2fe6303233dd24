#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AppHost.h"

namespace platform {

class Engine;

// The main loop. One frame: input, Start/Update, routines, tweens, LateUpdate, render, then
// end-of-frame waits and destruction. Real-time mode runs capped at the target frame rate;
// tests call Step with a fixed delta. The platform's systems reach it as their AppHost.
class App : public AppHost {
public:
    explicit App(AppOptions options);
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();
    const AppOptions& options() const override { return options_; }
    // The world this App runs: made with it, current while it lives, destroyed with it.
    Engine& engine() { return *engine_; }

    // Runs until a quit request or until options().seconds of game time have passed.
    int Run();

    void Step(double dt) override;
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // Steps until pred() holds (true) or limitSeconds of frame time pass (false).
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds, double dt = 1.0 / 60.0);

    int AddHook(FramePhase phase, std::function<void()> fn) override;
    // The layout phase outside its places in the frame (before a screenshot).
    void RunLayout() override { RunHooks(FramePhase::Layout); }
    void RemoveHook(int id) override;

    // Simulated application events (the desktop window raises them on minimise/restore).
    void SetPaused(bool paused) override;
    void SetFocused(bool focused) override;

    // Called once when the loop ends (before teardown) and at destruction.
    void Quit();

    // Systems that hold engine objects release them here (run before the scenes die).
    int AddShutdownHook(std::function<void()> fn) override;

    // Quit, tear the world down and close the store; idempotent (the destructor calls it).
    void Shutdown();

    // Runs at the end of every App's shutdown, once its systems are gone: process-wide state of
    // the layers above that must not outlive one App (a test process runs many).
    static void AtEveryEnd(std::function<void()> fn);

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
    AppSystem* LookUpSystem(std::type_index key) override;
    void KeepSystem(std::type_index key, std::unique_ptr<AppSystem> system) override;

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
