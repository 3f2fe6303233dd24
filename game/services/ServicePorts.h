#pragma once

namespace Pellora {

// Installs the services' side of the ports the lower folders declare: the app-open ad (framework),
// the rewarded ad, the notifications and the analytics properties (shared rules). Each looks the
// manager up at every call and gives the port's default while that manager has not started, as
// the lower folders did before the services came up. Installing twice changes nothing.
void InstallServicePorts();

}  // namespace Pellora
