/*
 * Turns each SdkCall into one line of JSON, joined by hand so the keys keep a fixed order, and
 * appends it to the file at path_.
 */
#include "platform/sdk/AnalyticsFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
std::string Quote(const std::string& s) {
    // Bytes that are not valid UTF-8 become U+FFFD here; the library's default handler would throw
    // instead.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void AnalyticsFile::Write(const SdkCall& call) {
    std::string line = "{\"time\":" + Quote(Clock::Now().ToString("yyyy-MM-dd HH:mm:ss.fff")) + ",\"sdk\":" + Quote(call.sdk) +
                       ",\"method\":" + Quote(call.method) + ",\"name\":" + Quote(call.name) +
                       ",\"props\":" + SdkPropertiesToJson(call.props);
    if (!call.context.empty()) line += ",\"context\":" + SdkPropertiesToJson(call.context);
    line += "}\n";
    // Binary append keeps the line ending a bare newline on Windows too.
    FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) {
        if (!warned_) Log::Warning("analytics: cannot write '" + path_ + "'");
        warned_ = true;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}

}  // namespace platform
