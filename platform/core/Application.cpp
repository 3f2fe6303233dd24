/*
 * Keeps process-wide application state in one AppState, built on first use and reached by the
 * static methods through S(). Quit() asks the registered handlers and records the outcome in a
 * flag; nothing here ends the process or raises the quitting event. The focus and pause setters
 * store a value and notify nobody. The version has a mutex around its writes so that
 * VersionForWorkers() can copy it on another thread.
 */
#include "platform/core/Application.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {
struct AppState {
    int targetFrameRate = 60;
    std::vector<std::pair<int, std::function<bool()>>> wantsToQuit;
    int nextId = 0;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    std::string dataPath;
    std::string version = "1.0.0";
    std::string productName = "Pellora";
    std::string identifier = "com.pellora.bubble";
};
AppState& S() {
    static AppState s;
    return s;
}
// Guards the version while the main thread sets it: workers (HTTP user agents) read a copy.
std::mutex& VersionMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

int Application::AddWantsToQuit(std::function<bool()> handler) {
    int id = ++S().nextId;
    S().wantsToQuit.emplace_back(id, std::move(handler));
    return id;
}

void Application::RemoveWantsToQuit(int id) {
    std::erase_if(S().wantsToQuit, [id](auto& p) { return p.first == id; });
}

void Application::Quit() {
    // Works on a copy so a handler may add or remove handlers while the loop runs. The first one
    // to answer false ends the request with the flag unset, and later ones are not asked.
    auto handlers = S().wantsToQuit;
    for (auto& [id, h] : handlers)
        if (h && !h()) return;
    S().quitRequested = true;
}

bool Application::quitRequested() { return S().quitRequested; }
bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }

Event<bool>& Application::focusChanged() {
    static Event<bool> e;
    return e;
}

Event<>& Application::quitting() {
    static Event<> e;
    return e;
}

const std::string& Application::persistentDataPath() { return S().dataPath; }
const std::string& Application::version() { return S().version; }

std::string Application::VersionForWorkers() {
    std::lock_guard lock(VersionMutex());
    return S().version;
}
const std::string& Application::productName() { return S().productName; }
const std::string& Application::identifier() { return S().identifier; }

void Application::SetPersistentDataPath(std::string path) { S().dataPath = std::move(path); }

void Application::SetIdentity(std::string version, std::string productName, std::string identifier) {
    // An empty argument keeps the current value, so an identity can be set in part.
    if (!version.empty()) {
        std::lock_guard lock(VersionMutex());
        S().version = std::move(version);
    }
    if (!productName.empty()) S().productName = std::move(productName);
    if (!identifier.empty()) S().identifier = std::move(identifier);
}

void Application::ResetForNewApp() {
    auto path = S().dataPath;
    {
        std::lock_guard lock(VersionMutex());
        // Replacing the whole state also writes the version string, hence the lock. The data path
        // survives through the copy taken above.
        S() = AppState{};
    }
    S().dataPath = path;
    focusChanged().Clear();
    quitting().Clear();
}

void Application::SetFocusState(bool focused) { S().focused = focused; }
void Application::SetPauseState(bool paused) { S().paused = paused; }

}  // namespace platform
