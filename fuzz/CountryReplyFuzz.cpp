// The country lookup reply, in the shape of each of the three lookup services.
#include "FuzzSupport.h"
#include "game/services/IpResolutionServerManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pellora;
    std::string body(fuzz::Text(data, size));
    for (int kind = -1; kind <= 3; ++kind) {
        IPInfo info;
        std::string error;
        IpResolutionServerManager::ParseReply(kind, body, info, error);
    }
    return 0;
}
