/*
 * Turns the text of a configuration value into a typed record. ParseRecord parses the text once,
 * starts from a default-built record and lets ReadFields walk that record's key table, with the
 * member's type choosing the Read overload that checks the value. MarkScore and SkipLevels hold
 * inner objects, so their Parse calls those steps itself and goes down through Nested. Only
 * ParseObject ends a parse with nothing; later mismatches log a warning and leave the field's
 * default in place.
 */
#include "game/services/RemoteConfigRecords.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Pellora {
namespace {
using Json = nlohmann::json;

// The parsed object of a record text, or nothing (logged) when it is not one.
std::optional<Json> ParseObject(std::string_view text, const char* record) {
    // A discarded document is the parser's mark for invalid text, so broken JSON and a valid array
    // or number end the same way: a warning and nothing.
    Json doc = platform::ParseJsonValue(text);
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

// A whole number may arrive as an unsigned, signed or floating JSON number; each is range-checked
// before the cast, because a plain get<int>() would narrow silently. So 25 and 25.0 both set the
// field, while 25.5 and 3000000000 leave it alone with a warning.
void Read(const Json& obj, const char* record, const char* key, int& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so the signed branch below is for
        // negative ones.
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
        // The range is tested on the double first, since casting one that does not fit into int is
        // undefined; both int limits are exact as doubles.
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            field = static_cast<int>(d);
            return;
        }
    }
    WrongKind(record, key, "a whole number in range");
}

// Only a JSON true or false counts: the number 1 or a quoted "true" is refused, with no
// conversion.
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
    // Points into obj, so the result is good only as long as the caller's document lives.
    if (it->is_object()) return &*it;
    WrongKind(record, key, "an object");
    return nullptr;
}


// Each record's fields once: key and member. Reading visits the table, so a field cannot be
// forgotten in one place and kept in another.
template <class R>
struct Field {
    const char* key;
    std::variant<int R::*, bool R::*, std::string R::*> member;
};

template <class R, size_t N>
void ReadFields(const Json& obj, const char* record, R& into, const Field<R> (&fields)[N]) {
    // The visit finds which member type the variant holds, and Read is then resolved by overload
    // on into.*m.
    for (const Field<R>& f : fields) std::visit([&](auto m) { Read(obj, record, f.key, into.*m); }, f.member);
}

// Serves records whose fields are all int, bool or string; one with an inner object needs its own
// Parse, as MarkScore has.
template <class R, size_t N>
std::optional<R> ParseRecord(std::string_view json, const char* record, const Field<R> (&fields)[N]) {
    auto doc = ParseObject(json, record);
    if (!doc) return std::nullopt;
    R r;
    ReadFields(*doc, record, r, fields);
    return r;
}

// Keys are matched by exact spelling, capitals included, so Interstitial_open is not found under
// interstitial_open.
const Field<AdConfig> kAdConfig[] = {
    {"banner_open", &AdConfig::banner_open},
    {"banner_level", &AdConfig::banner_level},
    {"Interstitial_open", &AdConfig::Interstitial_open},
    {"Interstitial_level", &AdConfig::Interstitial_level},
    {"IntervalSec_InterstitialAd", &AdConfig::IntervalSec_InterstitialAd},
};
const Field<SeasonConfig> kSeasonConfig[] = {
    {"index", &SeasonConfig::index},
    {"name", &SeasonConfig::name},
};
const Field<NoticeConfig> kNoticeConfig[] = {
    {"remove_ad_level", &NoticeConfig::remove_ad_level},
    {"remove_ad_level_gap", &NoticeConfig::remove_ad_level_gap},
    {"loseAdGetBall", &NoticeConfig::loseAdGetBall},
};
const Field<EventPromotionData> kEventPromotionData[] = {
    {"id", &EventPromotionData::id},
    {"name", &EventPromotionData::name},
    {"type", &EventPromotionData::type},
    {"show_level", &EventPromotionData::show_level},
    {"open_level", &EventPromotionData::open_level},
    {"life", &EventPromotionData::life},
    {"duration", &EventPromotionData::duration},
    {"deadline", &EventPromotionData::deadline},
    {"param", &EventPromotionData::param},
};
// level is not listed, because an object does not fit the variant; MarkScore::Parse reads it
// through Nested.
const Field<Check1> kCheck1[] = {
    {"version", &Check1::version},
    {"applyVersion", &Check1::applyVersion},
    {"startLevel", &Check1::startLevel},
    {"levelLength", &Check1::levelLength},
    {"range", &Check1::range},
};
const Field<LevelsData> kLevelsData[] = {
    {"time", &LevelsData::time},
    {"missMax", &LevelsData::missMax},
    {"timeMax", &LevelsData::timeMax},
    {"check", &LevelsData::check},
};
const Field<SkipLevels> kSkipLevels[] = {
    {"version", &SkipLevels::version},
};
const Field<SkipLevel> kSkipLevel[] = {
    {"A", &SkipLevel::A},
    {"B", &SkipLevel::B},
    {"C", &SkipLevel::C},
    {"D", &SkipLevel::D},
};
}  // namespace

std::optional<AdConfig> AdConfig::Parse(std::string_view json) { return ParseRecord(json, "AdConfig", kAdConfig); }

std::optional<SeasonConfig> SeasonConfig::Parse(std::string_view json) {
    return ParseRecord(json, "SeasonConfig", kSeasonConfig);
}

std::optional<NoticeConfig> NoticeConfig::Parse(std::string_view json) {
    return ParseRecord(json, "NoticeConfig", kNoticeConfig);
}

std::optional<EventPromotionData> EventPromotionData::Parse(std::string_view json) {
    return ParseRecord(json, "EventPromotionData", kEventPromotionData);
}

std::optional<MarkScore> MarkScore::Parse(std::string_view json) {
    auto doc = ParseObject(json, "MarkScore");
    if (!doc) return std::nullopt;
    MarkScore r;
    // Each inner object is filled in place over its defaults. A missing or non-object check1 also
    // skips level, which sits inside it, and the record still comes back with defaults.
    if (const Json* c = Nested(*doc, "MarkScore", "check1")) {
        ReadFields(*c, "Check1", r.check1, kCheck1);
        if (const Json* l = Nested(*c, "Check1", "level")) ReadFields(*l, "LevelsData", r.check1.level, kLevelsData);
    }
    return r;
}

std::optional<SkipLevels> SkipLevels::Parse(std::string_view json) {
    auto doc = ParseObject(json, "SkipLevels");
    if (!doc) return std::nullopt;
    SkipLevels r;
    ReadFields(*doc, "SkipLevels", r, kSkipLevels);
    if (const Json* s = Nested(*doc, "SkipLevels", "skipLevel")) ReadFields(*s, "SkipLevel", r.skipLevel, kSkipLevel);
    return r;
}

}  // namespace Pellora
