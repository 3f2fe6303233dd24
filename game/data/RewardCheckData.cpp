/*
 * Converts a reward record to JSON text and back, with one macro line naming the fields.
 */
#include "game/data/RewardCheckData.h"

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Pellora {

PELLORA_JSON_RECORD(RewardCheckData, SourceType, RewardType, IntParam, StrParam)

std::string RewardCheckData::ToJson() const { return platform::ToJsonText(*this); }

bool RewardCheckData::FromJson(std::string_view text, RewardCheckData& out) {
    auto doc = platform::ParseJson(text);
    if (!doc || !doc->is_object()) {
        // The log gets at most 80 bytes of the bad text, and `out` stays untouched.
        platform::Log::Warning("reward record is not a JSON object: '" + std::string(text.substr(0, 80)) + "'");
        return false;
    }
    platform::JRead(*doc, out);
    return true;
}

}  // namespace Pellora
