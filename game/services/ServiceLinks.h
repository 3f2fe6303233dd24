#pragma once

namespace Pellora {

// Installs the functions through which the lower layers reach the services: the framework's
// ServiceHooks and the shared rules' CommonServiceLinks. Each manager installs its own part when
// it starts; the shared rules of Common that the framework reaches are installed by the start-up
// sequence (InstallAll). The functions look the manager up at every call, so a manager that was
// released and made again is still the one reached. Installing twice changes nothing.
class ServiceLinks {
public:
    static void InstallAds();
    // Also the transitions' scene hooks and the "update" report of a version upgrade.
    static void InstallAnalytics();
    static void InstallNotifications();
    // The shared rules of Common that the framework reaches (user hash, user group, versions).
    static void InstallSharedRules();
    static void InstallAll();
};

}  // namespace Pellora
