// The country lookup reply, in the shape of each of the three lookup services.
#include "FuzzSupport.h"
#include "game/services/IpResolutionServerManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pellora;
    std::string body(fuzz::Text(data, size));
    // One service's shape an input (-1 to 3, chosen by its size, so a saved input replays the
    // same way): a reply comes from one service, and a large one parsed five times over would
    // time the driver, not the parser.
    const int kind = static_cast<int>(size % 5) - 1;
    IPInfo info;
    std::string error;
    IpResolutionServerManager::ParseReply(kind, body, info, error);
    return 0;
}
