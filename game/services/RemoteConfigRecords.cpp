#include "game/services/RemoteConfigRecords.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"

namespace Pellora {
namespace {
using Json = nlohmann::json;

// The parsed object of a record text, or nothing (logged) when it is not one.
std::optional<Json> ParseObject(std::string_view text, const char* record) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        platform::Log::Warning(std::string("remote config: the ") + record + " text is not a JSON object");
        return std::nullopt;
    }
    return doc;
}

void WrongKind(const char* record, const char* key, const char* wanted) {
    platform::Log::Warning(std::string("remote config: ") + record + "." + key + " is not " + wanted +
                           "; the default stays");
}

void Read(const Json& obj, const char* record, const char* key, int& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_number_integer()) {
        if (it->is_number_unsigned()) {
            auto v = it->get<uint64_t>();
            if (std::in_range<int>(v)) {
                field = static_cast<int>(v);
                return;
            }
        } else if (auto v = it->get<int64_t>(); std::in_range<int>(v)) {
            field = static_cast<int>(v);
            return;
        }
    } else if (it->is_number_float()) {
        double d = it->get<double>();
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            field = static_cast<int>(d);
            return;
        }
    }
    WrongKind(record, key, "a whole number in range");
}

void Read(const Json& obj, const char* record, const char* key, bool& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_boolean())
        field = it->get<bool>();
    else
        WrongKind(record, key, "true or false");
}

void Read(const Json& obj, const char* record, const char* key, std::string& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string())
        field = it->get<std::string>();
    else
        WrongKind(record, key, "a text");
}

// A nested record: absent keeps the defaults, another kind is a diagnostic.
const Json* Nested(const Json& obj, const char* record, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (it->is_object()) return &*it;
    WrongKind(record, key, "an object");
    return nullptr;
}
}  // namespace

std::optional<AdConfig> AdConfig::Parse(std::string_view json) {
    auto doc = ParseObject(json, "AdConfig");
    if (!doc) return std::nullopt;
    AdConfig r;
    Read(*doc, "AdConfig", "banner_open", r.banner_open);
    Read(*doc, "AdConfig", "banner_level", r.banner_level);
    Read(*doc, "AdConfig", "Interstitial_open", r.Interstitial_open);
    Read(*doc, "AdConfig", "Interstitial_level", r.Interstitial_level);
    Read(*doc, "AdConfig", "IntervalSec_InterstitialAd", r.IntervalSec_InterstitialAd);
    return r;
}

std::optional<SeasonConfig> SeasonConfig::Parse(std::string_view json) {
    auto doc = ParseObject(json, "SeasonConfig");
    if (!doc) return std::nullopt;
    SeasonConfig r;
    Read(*doc, "SeasonConfig", "index", r.index);
    Read(*doc, "SeasonConfig", "name", r.name);
    return r;
}

std::optional<NoticeConfig> NoticeConfig::Parse(std::string_view json) {
    auto doc = ParseObject(json, "NoticeConfig");
    if (!doc) return std::nullopt;
    NoticeConfig r;
    Read(*doc, "NoticeConfig", "remove_ad_level", r.remove_ad_level);
    Read(*doc, "NoticeConfig", "remove_ad_level_gap", r.remove_ad_level_gap);
    Read(*doc, "NoticeConfig", "loseAdGetBall", r.loseAdGetBall);
    return r;
}

std::optional<EventPromotionData> EventPromotionData::Parse(std::string_view json) {
    auto doc = ParseObject(json, "EventPromotionData");
    if (!doc) return std::nullopt;
    EventPromotionData r;
    const char* n = "EventPromotionData";
    Read(*doc, n, "id", r.id);
    Read(*doc, n, "name", r.name);
    Read(*doc, n, "type", r.type);
    Read(*doc, n, "show_level", r.show_level);
    Read(*doc, n, "open_level", r.open_level);
    Read(*doc, n, "life", r.life);
    Read(*doc, n, "duration", r.duration);
    Read(*doc, n, "deadline", r.deadline);
    Read(*doc, n, "param", r.param);
    return r;
}

std::optional<MarkScore> MarkScore::Parse(std::string_view json) {
    auto doc = ParseObject(json, "MarkScore");
    if (!doc) return std::nullopt;
    MarkScore r;
    if (const Json* c = Nested(*doc, "MarkScore", "check1")) {
        Check1& k = r.check1;
        Read(*c, "Check1", "version", k.version);
        Read(*c, "Check1", "applyVersion", k.applyVersion);
        Read(*c, "Check1", "startLevel", k.startLevel);
        Read(*c, "Check1", "levelLength", k.levelLength);
        Read(*c, "Check1", "range", k.range);
        if (const Json* l = Nested(*c, "Check1", "level")) {
            Read(*l, "LevelsData", "time", k.level.time);
            Read(*l, "LevelsData", "missMax", k.level.missMax);
            Read(*l, "LevelsData", "timeMax", k.level.timeMax);
            Read(*l, "LevelsData", "check", k.level.check);
        }
    }
    return r;
}

std::optional<SkipLevels> SkipLevels::Parse(std::string_view json) {
    auto doc = ParseObject(json, "SkipLevels");
    if (!doc) return std::nullopt;
    SkipLevels r;
    Read(*doc, "SkipLevels", "version", r.version);
    if (const Json* s = Nested(*doc, "SkipLevels", "skipLevel")) {
        Read(*s, "SkipLevel", "A", r.skipLevel.A);
        Read(*s, "SkipLevel", "B", r.skipLevel.B);
        Read(*s, "SkipLevel", "C", r.skipLevel.C);
        Read(*s, "SkipLevel", "D", r.skipLevel.D);
    }
    return r;
}

}  // namespace Pellora
