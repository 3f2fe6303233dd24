/*
 * Computes the figures kept for a finished level and judges a block of levels by them. Write
 * stores the values per level; ExamCheck later reads the pass times and misses back, caps them,
 * compares their totals with a list of limits and saves the outcome. A passed check may go on to
 * PickLevelGroup, which picks a list of numbers from a JSON table by the user's hash. A stored
 * pass time of 0 counts as a level not yet passed.
 */
#include "game/engine/LevelEndStats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/PlayerRemoteConfig.h"
#include "game/services/RemoteConfigRecords.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/store/Json.h"

namespace Pellora {

using platform::Format;
using platform::Log;

namespace {

// Both are inclusive upper bounds: a player who just reaches them still passes.
struct Limit {
    float misses = 0, ratio = 0;
};

std::optional<Limit> ParseLimit(const std::string& entry) {
    // Splits at the first dash, so "5-1.2" means at most 5 misses and a ratio of at most 1.2. The
    // first number cannot carry a minus sign, as that would be taken for the separator.
    size_t dash = entry.find('-');
    Limit l;
    if (dash == std::string::npos || !platform::TryParseFloat(entry.substr(0, dash), l.misses) ||
        !platform::TryParseFloat(entry.substr(dash + 1), l.ratio))
        return std::nullopt;
    return l;
}

// The first `count` numbers of a ',' list, or none when it holds fewer or a piece is no number.
std::optional<std::vector<float>> Numbers(const std::string& list, int count) {
    std::vector<std::string> parts = SplitText(list, ',');
    // Surplus pieces are ignored; only a list that is too short is refused.
    if (static_cast<int>(parts.size()) < count) return std::nullopt;
    std::vector<float> out(count);
    for (int i = 0; i < count; ++i)
        if (!platform::TryParseFloat(parts[i], out[i])) return std::nullopt;
    return out;
}

}  // namespace

float LevelEndStats::PassTime(platform::DateTime firstShot, platform::DateTime now) {
    double seconds = (now - firstShot).TotalSeconds();
    // The cap is applied in double, before narrowing to float.
    return static_cast<float>(std::min(seconds, static_cast<double>(MaxPassTime)));
}

float LevelEndStats::CleanRatio(int bubblesLeft, int bubblesAtStart) {
    // An empty start would divide by zero, so it is answered apart: 100 when nothing is left,
    // otherwise 0.
    if (bubblesAtStart <= 0) return bubblesLeft <= 0 ? 100.0f : 0.0f;
    float share = static_cast<float>(bubblesLeft) / static_cast<float>(bubblesAtStart) * 100;
    // With 10 of 40 bubbles left the share is 25 and the answer 75. A field that has grown past
    // its start is held at 0 instead of going negative.
    return 100 - std::min(share, 100.0f);
}

void LevelEndStats::Write(PlayerDataManager& data, int level, const Values& v) {
    data.SetLevelStatFloat(level, LevelPlayStat::ComboMax, v.comboMax);
    data.SetLevelStatFloat(level, LevelPlayStat::Fall, v.fall);
    data.SetLevelStatFloat(level, LevelPlayStat::Miss, v.miss);
    data.SetLevelStatFloat(level, LevelPlayStat::PassTime, v.passTime);
    data.SetLevelStatFloat(level, LevelPlayStat::Rebound, v.rebound);
    data.SetLevelStatFloat(level, LevelPlayStat::Shoot, v.shoot);
    data.SetLevelStatFloat(level, LevelPlayStat::Shoot_left, v.shootLeft);
}

// Takes effect once per check version, since the version is saved at the end. The early returns
// leave `ran` false and the version unsaved, so a later call tries again.
LevelEndStats::Exam LevelEndStats::ExamCheck(const Check1& check, int selectedLevel, PlayerDataManager& data,
                                             std::string& groupRemainderKey) {
    Exam exam;
    const int s = check.startLevel, L = check.levelLength;
    std::vector<std::string> checks = SplitText(check.level.check, ',');
    // Only the first entry is required to be well formed; a malformed later one is skipped in the
    // loop over the limits.
    if (!ParseLimit(checks[0])) {
        Log::Error("skill check: malformed limit \"" + checks[0] + "\"");
        return exam;
    }
    if (L < 1) return exam;
    // The block is the L levels after the start level.
    int passed = 0;
    for (int level = s + 1; level <= s + L; ++level)
        if (data.GetLevelStatFloat(level, LevelPlayStat::PassTime) != 0) ++passed;
    // With a start level of 10 and a length of 3, levels 11, 12 and 13 must all have a time, and
    // the selected level must be at least 13.
    if (passed != L || selectedLevel < s + L || data.ExamVersion() == check.version) return exam;

    auto time = Numbers(check.level.time, L), timeMax = Numbers(check.level.timeMax, L),
         missMax = Numbers(check.level.missMax, L);
    if (!time || !timeMax || !missMax) {
        Log::Error(Format("skill check: the level lists hold fewer than {0} numbers", L));
        return exam;
    }
    for (float t : *time) exam.standardTotal += t;
    // This total is the divisor of the ratio below; written as a negation, the test also refuses
    // NaN.
    if (!(exam.standardTotal > 0)) {
        Log::Error("skill check: the standard times add up to nothing");
        return exam;
    }
    exam.ran = true;
    // Saturating, so the counter stays at its maximum instead of overflowing.
    data.SetExamTimes(platform::AddSaturating(data.ExamTimes(), 1));

    for (int j = 0; j < L; ++j) {
        const int level = s + j + 1;
        // The second list holds multiples of the standard time: 60 with 1.5 gives a cap of 90, so
        // a level that took 200 counts as 90 and one slow level cannot dominate the total. The
        // miss cap below is a plain count.
        float cap = (*time)[j] * (*timeMax)[j];
        float playerTime = std::min(data.GetLevelStatFloat(level, LevelPlayStat::PassTime), cap);
        float misses = std::min(data.GetLevelStatFloat(level, LevelPlayStat::Miss), (*missMax)[j]);
        Log::Debug(Format("标准时间:{0},上限:{1},倍数:{2},玩家时间:{3}", (*time)[j], cap, (*timeMax)[j], playerTime));
        exam.totalTime += playerTime;
        exam.totalMisses += misses;
    }
    exam.ratio = exam.totalTime / exam.standardTotal;
    Log::Debug(Format("总miss:{0},玩家总时间:{1},标准总时间{2},时间倍数:{3}", exam.totalMisses, exam.totalTime,
                      exam.standardTotal, exam.ratio));

    exam.result = "0";
    for (const std::string& entry : checks) {
        std::optional<Limit> limit = ParseLimit(entry);
        // The entries are alternatives and one is enough. With "3-1.0,1-1.5", 2 misses at ratio
        // 0.9 pass by the first and 1 miss at 1.4 by the second, while 2 misses at 1.4 fail.
        if (limit && exam.totalMisses <= limit->misses && exam.ratio <= limit->ratio) {
            exam.result = "1";
            break;
        }
    }
    Log::Debug(Format("评分:{0}=={1}", exam.result, data.UseLevelData()));

    // A failed check overwrites the current group, while a passed one only fills an empty group,
    // so a group already held stays.
    if (exam.result == "0") {
        data.SetLevel_CurGroup("-1");
    } else if (!data.Level_group().empty()) {
        std::vector<std::string> groups = PickLevelGroup(data.Level_group(), Common::GetUserIdHash(), groupRemainderKey);
        if (!groups.empty() && data.Level_CurGroup().empty()) data.SetLevel_CurGroup(groups[0]);
    }

    const int result = exam.result == "1" ? 1 : 0;
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) {
        analytics->SetExamScoreProperty(result);
        // Runs before the two setters below, so the event carries the version and the new/old
        // value from before this check.
        analytics->TrackExam(static_cast<float>(s + 1), data.ExamVersion(), L, data.ExamTimes(),
                             platform::ParseIntOr(data.UserNewOldLevel(), -1), result, selectedLevel, LevelAttempt::Current().RealLevel,
                             data.UseLevelData());
    }
    // "-1" stands for not yet decided here, so only the first outcome is kept.
    if (data.UserNewOldLevel() == "-1") data.SetUserNewOldLevel(exam.result);
    data.SetExamVersion(check.version);
    return exam;
}

std::vector<std::string> LevelEndStats::PickLevelGroup(const std::string& tableText, int userHash,
                                                       std::string& groupRemainderKey) {
    using Json = nlohmann::json;
    Json doc = platform::ParseJsonValue(tableText);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("level group: the table does not parse: " + tableText);
        return {};
    }
    auto parts = doc.find("parts");
    // A table without "parts" is valid and yields one empty group; the empty vector is kept for
    // failures.
    if (parts == doc.end()) {
        groupRemainderKey = "-1";
        return {""};
    }
    if (!parts->is_number_integer()) {
        Log::Error("level group: \"parts\" is no whole number");
        return {};
    }
    const std::string key = PlayerRemoteConfig::GroupKey(parts->get<int>(), userHash);
    auto value = doc.find("value");
    const Json* values = nullptr;
    if (value != doc.end() && value->is_object()) {
        // The user's own key wins and "other" catches keys that are not listed. The pointer refers
        // into `doc` and must not outlive it.
        if (auto it = value->find(key); it != value->end()) values = &*it;
        else if (auto other = value->find("other"); other != value->end()) values = &*other;
    }
    if (!values || !values->is_array()) {
        Log::Error("level group: no entry for key " + key);
        return {};
    }
    std::string joined;
    for (const Json& v : *values) {
        if (!v.is_number_integer()) {
            Log::Error("level group: entry " + key + " holds something other than whole numbers");
            return {};
        }
        // The comma goes before each number but the first, so [5, 8, 12] becomes "5,8,12".
        if (!joined.empty()) joined += ",";
        joined += std::to_string(v.get<long long>());
    }
    // Set only once the whole entry has been read, so a failure leaves the caller's key as it was.
    groupRemainderKey = key;
    Log::Debug(joined + "-------ValueArr-");
    return {joined};
}

}  // namespace Pellora
