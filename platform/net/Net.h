#pragma once
#include <optional>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the device could reach the internet, judged from the network interfaces, not by
// contacting anything. PELLORA_OFFLINE=1 or a forced value (tests) wins.
class Net {
public:
    static NetworkReachability internetReachability();
    static bool IsReachable() { return internetReachability() != NetworkReachability::NotReachable; }
    // nullopt returns to detection.
    static void ForceReachability(std::optional<NetworkReachability> value);
};

}  // namespace platform
