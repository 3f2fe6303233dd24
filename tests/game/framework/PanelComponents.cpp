/*
 * Defines RegisterAllPanelComponents for this test program by running the framework and transition
 * registrations.
 */
#include "game/framework/FrameworkComponents.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/TransitionComponents.h"

namespace Pellora::test {

void RegisterAllPanelComponents() {
    RegisterFrameworkComponents();
    RegisterTransitionComponents();
}

}  // namespace Pellora::test
