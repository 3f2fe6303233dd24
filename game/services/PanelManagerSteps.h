#pragma once
// Two duties of the panel manager that lean on the services: the return from the background
// (the waiting overlay with its return advertisement, and the reload of the level map on a new
// day), and the start-up country step, which completes the player's two-letter country once the
// IP country lookup has an answer and then asks for the remote configuration.
//
// They run on the panel manager's own events; Install() subscribes to them once per App (the
// start-up sequence calls it before the logo screen makes the manager).
#include "platform/core/Routine.h"

namespace Pellora {

class BaseUIPanel;

class PanelManagerSteps {
public:
    static constexpr int OverlaySeconds = 5;  // away at least this long: the waiting overlay shows

    static void Install();

    // The manager recorded a pause (true) or a resume (false).
    static void OnApplicationPause(BaseUIPanel& manager, bool paused);
    // After the manager's creation step: polls the lookup once a second until it works.
    static void StartCountryStep(BaseUIPanel& manager);
    // After the manager's destruction step.
    static void StopCountryStep();
    // The lookup works and the code is still "NULL": store the country, ask for the configuration.
    static void CompleteCountry();

private:
    static platform::Routine CountryStep();
};

}  // namespace Pellora
