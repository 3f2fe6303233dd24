#pragma once
// Quits the game when the back key is released twice within 119 frames, with a hint toast in
// the device's language after the first release, and keeps two play-time timers. Inactive
// until Init(); the running game's back key belongs to the panel manager's stack instead.
#include <string>

#include "game/base/SceneSingleton.h"
#include "platform/device/Device.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class ExitController : public SceneSingleton<ExitController> {
public:
    static constexpr int PendingFrames = 120;  // the counter drops to 0 past this

    ExitController() = default;
    PLATFORM_FIELD_TABLE(ExitController, SceneSingleton<ExitController>)

    // Arms the controller once: survives scene loads, stores the play start time in the local
    // settings and starts the "UEvent_Login" and "CountPlayTime" timers. Later calls do nothing.
    // (The creation step's own initialisation hook does not arm it.)
    using SceneSingleton::Init;
    void Init() override;
    void TrackExit() {}

    static std::string HintText(platform::SystemLanguage language);

    bool IsInitialised() const { return isInit; }
    int BackPressCount() const { return backPressCount; }
    float playTimeInterval = 30;

protected:
    void Awake() override;
    void Update() override;

private:
    bool isInit = false;
    bool creating_ = false;
    int backPressCount = 0;
};

}  // namespace Pellora
