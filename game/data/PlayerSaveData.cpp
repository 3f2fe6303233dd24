/*
 * Turns the player record into JSON text and back, and does the same for the list of pending
 * reward checks on its own. Writer and reader both expand PlayerDataKeys.def, so their members
 * carry the same names, while CurVersion and the lists are handled by hand in each. The record and
 * the separate reward list go through the same two helpers, which gives both the same array form.
 */
#include "game/data/PlayerSaveData.h"

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Pellora {
using platform::Json;

namespace {
// Each record's own JSON text is parsed again so that it nests as an object instead of a quoted
// string, with an empty object as the fallback.
Json RewardChecksToJsonValue(const std::vector<RewardCheckData>& list) {
    Json array = Json::array();
    for (const auto& item : list) array.push_back(platform::ParseJsonOr(item.ToJson(), Json::object(), "reward record"));
    return array;
}

std::vector<RewardCheckData> RewardChecksFromJsonValue(const Json& array) {
    std::vector<RewardCheckData> list;
    size_t notRecords = 0;  // kept as default records, as before, but named in one line, not one each
    for (const Json& element : array) {
        // An element that is no object keeps this default record, so the list stays as long as the
        // array: [{}, 5] gives two records and a warning about 1 of 2.
        RewardCheckData item;
        if (element.is_object())
            RewardCheckData::FromJson(element.dump(), item);
        else
            ++notRecords;
        list.push_back(std::move(item));
    }
    if (notRecords > 0)
        platform::Log::Warning("reward list: " + std::to_string(notRecords) + " of " + std::to_string(list.size()) +
                               " entries are not records; they read as empty ones");
    return list;
}
}  // namespace

std::string PlayerSaveData::RewardChecksToJson(const std::vector<RewardCheckData>& list) {
    return RewardChecksToJsonValue(list).dump();
}

std::vector<RewardCheckData> PlayerSaveData::RewardChecksFromJson(std::string_view text) {
    if (text.empty()) return {};
    std::string error;
    auto doc = platform::ParseJson(text, &error);
    if (!doc || !doc->is_array()) {
        platform::Log::Warning("rewardCheckData is not a JSON list" + (error.empty() ? "" : " (" + platform::Log::Cut(error, 200) + ")") +
                               "; no pending rewards: '" + std::string(text.substr(0, 80)) + "'");
        return {};
    }
    return RewardChecksFromJsonValue(*doc);
}

std::string PlayerSaveData::ToJsonText() const {
    Json j = Json::object();
    platform::JWrite(j["CurVersion"], CurVersion);
#define PD_INT(p, k, d, r) platform::JWrite(j[#p], p);
#define PD_FLOAT(p, k, d, r) platform::JWrite(j[#p], p);
#define PD_TEXT(p, k, d, r) platform::JWrite(j[#p], p);
// Written as the stored integer, not as a bool, so a switch that is off keeps the difference
// between 0 and 2.
#define PD_SWITCH(p, k, d, r, off) platform::JWrite(j[#p], p);
#define PD_HIDDEN_INT(p, k, d, r) platform::JWrite(j[#p], p);
#define PD_UNLOADED_INT(p, k, d, r) platform::JWrite(j[#p], p);
#include "game/data/PlayerDataKeys.def"
    platform::JWrite(j["BoosterCounts"], BoosterCounts);
    platform::JWrite(j["LevelStars"], LevelStars);
    platform::JWrite(j["LevelScores"], LevelScores);
    j["RewardCheckDatas"] = RewardChecksToJsonValue(RewardCheckDatas);
    // Compact output; bytes that are not valid UTF-8 become replacement characters, where the
    // default handler would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PlayerSaveData::FromJsonText(std::string_view text, PlayerSaveData& out) {
    std::string error;
    auto doc = platform::ParseJson(text, &error);
    if (!doc || !doc->is_object()) {
        platform::Log::Warning("save record is not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
        // Nothing has been written to `out` yet, so the caller's record is unchanged on failure.
        return false;
    }
    const Json& j = *doc;
    using platform::json_detail::ReadField;
    ReadField(j, "CurVersion", out.CurVersion);
#define PD_INT(p, k, d, r) ReadField(j, #p, out.p);
#define PD_FLOAT(p, k, d, r) ReadField(j, #p, out.p);
#define PD_TEXT(p, k, d, r) ReadField(j, #p, out.p);
#define PD_SWITCH(p, k, d, r, off) ReadField(j, #p, out.p);
#define PD_HIDDEN_INT(p, k, d, r) ReadField(j, #p, out.p);
#define PD_UNLOADED_INT(p, k, d, r) ReadField(j, #p, out.p);
#include "game/data/PlayerDataKeys.def"
    ReadField(j, "BoosterCounts", out.BoosterCounts);
    ReadField(j, "LevelStars", out.LevelStars);
    ReadField(j, "LevelScores", out.LevelScores);
    // A missing or non-array list leaves the reward checks already in `out`; an empty array clears
    // them.
    if (const Json* list = platform::JChild(j, "RewardCheckDatas"); list && list->is_array())
        out.RewardCheckDatas = RewardChecksFromJsonValue(*list);
    return true;
}

}  // namespace Pellora
