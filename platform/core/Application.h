#pragma once
#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace platform {

// Process-level facts and requests: frame rate, quitting, pause and focus, data path, identity.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);  // <= 0: uncapped

    // Handlers may refuse a quit request by answering false.
    static int AddWantsToQuit(std::function<bool()> handler);
    static void RemoveWantsToQuit(int id);
    static void Quit();
    static bool quitRequested();

    static bool isFocused();
    static bool isPaused();
    static Event<bool>& focusChanged();
    static Event<>& quitting();

    static const std::string& persistentDataPath();
    static const std::string& version();  // game thread only
    static std::string VersionForWorkers();  // any thread: a copy taken under a lock
    static const std::string& productName();
    static const std::string& identifier();  // the package id
    static std::string platformName() { return "Desktop"; }

    // Set by the App at start.
    static void SetPersistentDataPath(std::string path);
    static void SetIdentity(std::string version, std::string productName, std::string identifier);
    static void ResetForNewApp();
    static void SetFocusState(bool focused);
    static void SetPauseState(bool paused);
};

}  // namespace platform
