// The cloud form of the save record and the merge of another device's record into the local
// state.
#include <algorithm>
#include <cmath>

#include "game/base/MetaRandom.h"
#include "game/data/CloudSaveManager.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

// Both mean "this installation has no cloud record of its own yet".
bool HasSaveId(int id) { return id > 0; }

// Per-level merging walks every level below the unlock level; a local value beyond this is a
// damaged store, not progress (the load step uses the same bound).
constexpr int kMaxMergedLevels = 100000;

// The cloud record is outside input: a count no play can reach is damage or tampering. The bound
// leaves room for the game's own additions and for sums of two counters.
constexpr int kMaxCount = 999999999;
constexpr int kMaxStars = 3;
constexpr int kNeverPlayed = -1;  // the stars of a level not played yet, as every record carries them

// The cloud's value within lo..hi; a value outside is taken at the nearer end, with a warning.
int FromCloud(const char* name, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return value;
    int bounded = std::clamp(value, lo, hi);
    Log::Warning(Format("MergeCloudSave: cloud {0} {1} is outside {2}..{3}; taking {4}", name, value, lo, hi, bounded));
    return bounded;
}

int Count(const char* name, int value) { return FromCloud(name, value, 0, kMaxCount); }

}  // namespace

platform::Event<>& PlayerDataManager::AdsRemovedForGood() {
    static platform::Event<> event;
    return event;
}

std::string PlayerDataManager::SerializeSaveData() {
    if (!HasSaveId(data_.SaveID)) SetSaveID(MetaRandom::Range(1, 10000));
    return data_.ToJsonText();
}

std::optional<PlayerSaveData> PlayerDataManager::DeserializeSaveData(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    PlayerSaveData record;
    if (!PlayerSaveData::FromJsonText(bytes, record)) {
        Log::Warning("the cloud save is no save record; ignoring it");
        return std::nullopt;
    }
    return record;
}

void PlayerDataManager::MergeCloudSave(const PlayerSaveData& cloud, std::function<void(bool)> callback) {
    const PlayerSaveData& local = data_;
    if (HasSaveId(local.SaveID) && local.SaveID == cloud.SaveID) {
        Log::Debug(Format("cloud save {0} is this installation's own; nothing to merge", cloud.SaveID));
    } else {
        const int localSignDays = local.SignDays;
        const int highest = std::max(1, Common::GameConfiguration().MaxLevel);
        int cloudUnlock = cloud.CurUnlockLevel;
        if (cloudUnlock > highest) {
            Log::Warning(Format("MergeCloudSave: cloud unlock level {0} is above the highest level {1}; taking {1}",
                                cloudUnlock, highest));
            cloudUnlock = highest;
        }
        cloudUnlock = FromCloud("unlock level", cloudUnlock, 1, highest);
        // Every key of one merge is one commit: after a crash the store holds all of it or none.
        platform::Prefs::Batch batch;

        SetCurSelectLevel(std::max(local.CurSelectLevel, FromCloud("selected level", cloud.CurSelectLevel, 1, highest)));
        SetCurUnlockLevel(std::max(local.CurUnlockLevel, cloudUnlock));
        SetCurGold(std::max(local.CurGold, Count("gold", cloud.CurGold)));
        if (local.IsPayingPlayer != cloud.IsPayingPlayer) SetIsPayingPlayer(true);
        if (local.IsRemoveAdsPlayer == cloud.IsRemoveAdsPlayer) {
            SetIsAdsOpen(local.IsAdsOpen != 0 || cloud.IsAdsOpen != 0);
        } else {
            SetIsRemoveAdsPlayer(true);
            AdsRemovedForGood().Invoke();
            SetIsAdsOpen(false);
        }
        if (!(local.PiggyBankTip > cloud.PiggyBankTip)) SetPiggyBankTip(cloud.PiggyBankTip);
        float cloudPiggy = cloud.PiggyBank;
        if (!(cloudPiggy >= 0.0f && cloudPiggy <= static_cast<float>(kMaxCount))) {
            Log::Warning(Format("MergeCloudSave: cloud piggy bank {0} is outside 0..{1}; taking 0", cloudPiggy, kMaxCount));
            cloudPiggy = 0.0f;
        }
        SetPiggyBank(std::max(local.PiggyBank, cloudPiggy));
        SetPiggyBankUseNums(std::max(local.PiggyBankUseNums, Count("piggy bank uses", cloud.PiggyBankUseNums)));
        SetPiggyBankGetNums_Ad(std::max(local.PiggyBankGetNums_Ad, Count("piggy bank ad gets", cloud.PiggyBankGetNums_Ad)));
        const int cloudSignDays = Count("sign-in days", cloud.SignDays);
        SetSignDays(std::max(local.SignDays, cloudSignDays));
        SetGuideStrs(local.GuideStrs < cloud.GuideStrs ? local.GuideStrs : cloud.GuideStrs);
        SetIsRate(local.IsRate == 1 || cloud.IsRate == 1);
        SetRateShowCount(std::max(local.RateShowCount, Count("rate dialog shows", cloud.RateShowCount)));
        SetBeginnerBox(std::max(local.BeginnerBox, FromCloud("beginner box", cloud.BeginnerBox, -1, kMaxCount)));
        SetRocketFirst(static_cast<long long>(local.RocketFirst) + cloud.RocketFirst > 0);  // widened: no overflow
        SetTotalStarNums(std::max(local.TotalStarNums, Count("total stars", cloud.TotalStarNums)));
        SetTotalScoreNums(std::max(local.TotalScoreNums, Count("total score", cloud.TotalScoreNums)));
        SetIsLoginFirst(static_cast<long long>(local.IsLoginFirst) + cloud.IsLoginFirst > 0);
        SetLotteryNums(std::max(local.LotteryNums, Count("lottery tickets", cloud.LotteryNums)));
        SetLotteryCount(std::max(local.LotteryCount, Count("lottery count", cloud.LotteryCount)));
        SetLotteryOpenNums(std::max(local.LotteryOpenNums, Count("lottery opens", cloud.LotteryOpenNums)));
        SetBagOpenCount(std::max(local.BagOpenCount, Count("bag opens", cloud.BagOpenCount)));

        // The sign-in time and its ad bonus go with the side that had signed more days.
        if (localSignDays > cloudSignDays) {
            SetSignTime(std::string(local.SignTime));
            SetSignAds(local.SignAds);
        } else {
            SetSignTime(cloud.SignTime);
            SetSignAds(cloud.SignTime == "-1" ? 0 : Count("sign-in ads", cloud.SignAds));
        }

        size_t boosters = std::min(local.BoosterCounts.size(), cloud.BoosterCounts.size());
        for (size_t i = 0; i < boosters; ++i)
            SetBoosterCount(static_cast<PropType>(i), std::max(local.BoosterCounts[i], Count("booster count", cloud.BoosterCounts[i])));

        int levels = CurUnlockLevel() - 1;
        if (levels > kMaxMergedLevels) {
            Log::Warning(Format("MergeCloudSave: unlock level {0} is not plausible; merging stars and scores of {1} levels",
                                CurUnlockLevel(), kMaxMergedLevels));
            levels = kMaxMergedLevels;
        }
        // Missing entries count as 0 on either side; one warning for all the cloud's bad entries.
        auto entry = [](const std::vector<int>& list, int level) {
            return level <= static_cast<int>(list.size()) ? list[static_cast<size_t>(level - 1)] : 0;
        };
        int badEntries = 0;
        auto cloudEntry = [&](const std::vector<int>& list, int level, int lo, int hi) {
            int v = entry(list, level);
            if (v >= lo && v <= hi) return v;
            ++badEntries;
            return std::clamp(v, lo, hi);
        };
        const std::vector<int> cloudStars = cloud.LevelStars, cloudScores = cloud.LevelScores;
        for (int level = 1; level <= levels; ++level)
            SetLevelStars(level, std::max(entry(data_.LevelStars, level), cloudEntry(cloudStars, level, kNeverPlayed, kMaxStars)));
        if (CurUnlockLevel() >= 2)
            for (int level = 1; level <= levels; ++level)
                SetLevelScore(level, std::max(entry(data_.LevelScores, level), cloudEntry(cloudScores, level, 0, kMaxCount)));
        if (badEntries > 0)
            Log::Warning(Format("MergeCloudSave: {0} cloud star or score entries were out of range and were bounded", badEntries));
    }

    // The caller hears about the merge only once the upload answered: true means the cloud now
    // holds the merged record. The merged state stays written locally either way.
    CloudSaveManager::Instance()->WriteSavedGame(SerializeSaveData(), [callback](bool uploaded) {
        Log::Debug(std::string("cloud save upload: ") + (uploaded ? "done" : "failed"));
        if (callback) callback(uploaded);
    });
}

}  // namespace Pellora
