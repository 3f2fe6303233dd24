/*
 * Builds one running application around an Engine and drives it frame by frame. The constructor
 * prepares the process-wide services (resources, identity, data folder, preferences, random
 * numbers) and then the platform systems. Run, RunFor and RunUntil advance the world through Step,
 * which weaves the engine's own passes together with the hooks registered for each phase. Quit
 * tells listeners that the loop is over, and Shutdown takes the world down in a fixed order. Both
 * are guarded by a flag, so the loop, a subclass and the destructor may each call them.
 */
#include "platform/app/App.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/store/Json.h"
#include "platform/store/Prefs.h"

namespace platform {
namespace {
App* current = nullptr;

// A function-local static is built on first use, so code that registers during static
// initialisation finds the list ready. Entries are kept for the whole process and run again for
// each later App.
std::vector<std::function<void()>>& EveryEnd() {
    static std::vector<std::function<void()>> list;
    return list;
}

void LoadIdentity() {
    auto text = Resources::LoadText("Config/app");
    if (!text) return;
    auto doc = ParseJson(*text);
    if (!doc || !doc->is_object()) {
        Log::Warning("Config/app.json is not a JSON object");
        return;
    }
    Application::SetIdentity(JString(*doc, "version", ""), JString(*doc, "productName", ""),
                             JString(*doc, "identifier", ""));
}
}  // namespace

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // An empty variable counts as unset. With neither variable the folder is relative to the
    // working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (fs::path(x) / "pellora").string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".local/share/pellora").string();
    return "pellora-data";
}

namespace {
// Rasters and frames are large blocks that come and go as screens change: the C library is told
// to hand such blocks back to the system when they are freed (it otherwise raises that threshold
// as they go, keeping them), so the game's resident memory follows what it draws.
void ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // Static, so the settings are applied once per process however many Apps are made.
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 1 << 20);
        return true;
    }();
    (void)once;
#endif
}
}  // namespace

// The order matters: the current App and Engine are set before code that may look them up, the
// resource root before LoadIdentity reads through it, and the data folder before Prefs opens in
// it. The default systems come last, when the options they read are final.
App::App(AppOptions options) : options_(std::move(options)), engine_(std::make_unique<Engine>()) {
    ReturnLargeBlocks();
    if (current) Log::Warning("a second App was created while one is alive");
    current = this;
    SetCurrent(this);
    Engine::SetCurrent(engine_.get());
    engine_->SetSceneTemplates(&TemplateScenes());
    Application::ResetForNewApp();
    Log::ForgetWarnings();
    if (!options_.resourceDir.empty()) Resources::SetRoot(options_.resourceDir);
    LoadIdentity();
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) Log::Warning("cannot create the data folder '" + options_.dataDir + "': " + ec.message());
    Application::SetPersistentDataPath(options_.dataDir);
    Prefs::Open(options_.dataDir);
    uint32_t seed = options_.seed;
    // Seed 0 asks for a sequence that differs from run to run; the cast keeps the low 32 bits of
    // the clock count. Another seed is used as given, which makes a run repeatable.
    if (seed == 0) seed = static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Random::InitState(static_cast<int>(seed));
    startRealtime_ = App::RealtimeNow();
    InstallDefaultSystems(*this);
}

App::~App() { Shutdown(); }

void App::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    Quit();
    Engine::SetCurrent(engine_.get());
    // The engine shuts down while the systems still exist, but the Engine object is freed only
    // after them, so engine() stays valid in their destructors.
    engine_->Shutdown();
    hooks_.clear();
    // Newest first: a later system may use an earlier one while it dies.
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) systems_.erase(*it);
    systemOrder_.clear();
    engine_.reset();
    Prefs::Close();
    // A later App may have taken over as the current one and must keep that place.
    if (current == this) current = nullptr;
    if (AppHost::Current() == this) SetCurrent(nullptr);
    for (const auto& fn : EveryEnd()) fn();
}

void App::AtEveryEnd(std::function<void()> fn) { EveryEnd().push_back(std::move(fn)); }

App* App::Current() { return current; }

double App::RealtimeNow() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int App::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = ++nextHookId_;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void App::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

int App::AddShutdownHook(std::function<void()> fn) {
    shutdownHooks_.push_back(std::move(fn));
    return static_cast<int>(shutdownHooks_.size());
}

AppSystem* App::LookUpSystem(std::type_index key) {
    auto it = systems_.find(key);
    return it == systems_.end() ? nullptr : it->second.get();
}

void App::KeepSystem(std::type_index key, std::unique_ptr<AppSystem> system) {
    systems_.emplace(key, std::move(system));
    systemOrder_.push_back(key);
}

// Hooks run in the order they were added. One added while a phase runs is not in the copy, so it
// first runs the next time its phase comes.
void App::RunHooks(FramePhase phase) {
    // Copy: a hook may add or remove hooks.
    auto hooks = hooks_;
    for (auto& h : hooks)
        if (h.phase == phase && h.fn) h.fn();
}

void App::Step(double dt) {
    // Written as a negation so that NaN, which fails the comparison, becomes 0 just as a negative
    // delta does.
    if (!(dt >= 0)) dt = 0;
    BeforeFrame(dt);
    Engine& e = *engine_;
    // Read once, so a scale changed during the frame counts from the next one. A dt of 0.02 at
    // scale 0.5 passes 0.01 scaled and 0.02 unscaled.
    double scale = e.time.scale;
    e.BeginFrame(dt * scale, dt, RealtimeNow() - startRealtime_);
    RunHooks(FramePhase::Input);
    e.RunStarts();
    e.RunUpdates();
    e.RunRoutines();
    RunHooks(FramePhase::AfterRoutines);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Layout);
    e.RunLateUpdates();
    // Laid out again because LateUpdate may have changed what Render is about to draw.
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    e.RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
}

void App::RunFor(double seconds, double dt) {
    if (dt <= 0) dt = 1.0 / 60.0;
    // The small tolerance absorbs rounding: sixty steps of 1/60 may add up to just under 1, and
    // without it one second would take a 61st step.
    double end = engine().time.unscaledTime + seconds - 1e-9;
    while (engine().time.unscaledTime < end && !Application::quitRequested()) Step(dt);
}

bool App::RunUntil(const std::function<bool()>& pred, double limitSeconds, double dt) {
    if (dt <= 0) dt = 1.0 / 60.0;
    double end = engine().time.unscaledTime + limitSeconds;
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // it is asked once more when the limit is reached.
    while (!pred()) {
        if (engine().time.unscaledTime >= end || Application::quitRequested()) return pred();
        Step(dt);
    }
    return true;
}

int App::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!Application::quitRequested()) {
        // A negative limit means run until a quit request.
        if (options_.seconds >= 0 && engine().time.unscaledTime >= options_.seconds - 1e-9) break;
        double dt;
        if (options_.headless) {
            dt = options_.fixedStep;
        } else {
            auto now = clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
            dt = std::min(dt, 1.0 / 3.0);  // a long stall must not turn into a huge step
        }
        auto frameStart = clock::now();
        Step(dt);
        int fps = Application::targetFrameRate();
        // Sleeps only for what is left of the frame: at 60 fps a step that took 5 ms waits about
        // 11.7 ms. Headless runs skip this and go as fast as they can.
        if (!options_.headless && fps > 0) {
            auto frame = std::chrono::duration<double>(1.0 / fps);
            auto spent = clock::now() - frameStart;
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }
    Quit();
    return 0;
}

void App::SetPaused(bool paused) {
    // The state changes before the broadcast, so a handler that asks Application sees the new
    // value.
    Application::SetPauseState(paused);
    engine().BroadcastPause(paused);
}

void App::SetFocused(bool focused) {
    Application::SetFocusState(focused);
    Application::focusChanged().Invoke(focused);
    engine().BroadcastFocus(focused);
}

void App::Quit() {
    if (quitDone_) return;
    // Set before the callbacks, so one that calls Quit again returns at once.
    quitDone_ = true;
    engine().BroadcastQuit();
    Application::quitting().Invoke();
    for (auto& h : shutdownHooks_)
        if (h) h();
}

}  // namespace platform
