/*
 * Judges reachability in a fixed order: the forced value, then the environment variable, then a
 * scan of the network interfaces.
 */
#include "platform/net/Net.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
// -1 means nothing is forced; NotReachable is 0, so the test for a forced value must be >= 0.
std::atomic<int> forced{-1};
}

void Net::ForceReachability(std::optional<NetworkReachability> value) {
    forced.store(value ? static_cast<int>(*value) : -1);
}

NetworkReachability Net::internetReachability() {
    if (int f = forced.load(); f >= 0) return static_cast<NetworkReachability>(f);
    // An empty value or "0" counts as not set.
    if (const char* off = std::getenv("PELLORA_OFFLINE"); off && *off && std::strcmp(off, "0") != 0)
        return NetworkReachability::NotReachable;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // getifaddrs can list interfaces without an address, so the null check must come before
        // sa_family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace platform
