/*
 * Runs the framework, transition and services component registrations behind a single call, in
 * that order, so callers need not list them.
 */
#include "game/framework/FrameworkComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/TransitionComponents.h"
#include "game/services/ServicesComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
    RegisterServicesComponents();
}

}  // namespace Pellora::test
