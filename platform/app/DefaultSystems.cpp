#include "platform/app/App.h"

namespace platform {

// Nothing yet: the window and renderer join here.
void InstallDefaultSystems(App&) {}

}  // namespace platform
