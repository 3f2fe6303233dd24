// The cloud form of the save record and the merge of another device's record into the local
// state.
#include <algorithm>

#include "game/data/CloudSaveManager.h"
#include "game/data/PlayerDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

// Both mean "this installation has no cloud record of its own yet".
bool HasSaveId(int id) { return id > 0; }

// Per-level merging walks every level below the unlock level; a cloud value beyond this is a
// damaged record, not progress (the load step uses the same bound).
constexpr int kMaxMergedLevels = 100000;

}  // namespace

platform::Event<>& PlayerDataManager::AdsRemovedForGood() {
    static platform::Event<> event;
    return event;
}

std::string PlayerDataManager::SerializeSaveData() {
    if (!HasSaveId(data_.SaveID)) SetSaveID(platform::Random::Range(1, 10000));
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

        SetCurSelectLevel(std::max(local.CurSelectLevel, cloud.CurSelectLevel));
        SetCurUnlockLevel(std::max(local.CurUnlockLevel, cloud.CurUnlockLevel));
        SetCurGold(std::max(local.CurGold, cloud.CurGold));
        if (local.IsPayingPlayer != cloud.IsPayingPlayer) SetIsPayingPlayer(true);
        if (local.IsRemoveAdsPlayer == cloud.IsRemoveAdsPlayer) {
            SetIsAdsOpen(local.IsAdsOpen != 0 || cloud.IsAdsOpen != 0);
        } else {
            SetIsRemoveAdsPlayer(true);
            AdsRemovedForGood().Invoke();
            SetIsAdsOpen(false);
        }
        if (!(local.PiggyBankTip > cloud.PiggyBankTip)) SetPiggyBankTip(cloud.PiggyBankTip);
        SetPiggyBank(std::max(local.PiggyBank, cloud.PiggyBank));
        SetPiggyBankUseNums(std::max(local.PiggyBankUseNums, cloud.PiggyBankUseNums));
        SetPiggyBankGetNums_Ad(std::max(local.PiggyBankGetNums_Ad, cloud.PiggyBankGetNums_Ad));
        SetSignDays(std::max(local.SignDays, cloud.SignDays));
        SetGuideStrs(local.GuideStrs < cloud.GuideStrs ? local.GuideStrs : cloud.GuideStrs);
        SetIsRate(local.IsRate == 1 || cloud.IsRate == 1);
        SetRateShowCount(std::max(local.RateShowCount, cloud.RateShowCount));
        SetBeginnerBox(std::max(local.BeginnerBox, cloud.BeginnerBox));
        SetRocketFirst(local.RocketFirst + cloud.RocketFirst > 0);
        SetTotalStarNums(std::max(local.TotalStarNums, cloud.TotalStarNums));
        SetTotalScoreNums(std::max(local.TotalScoreNums, cloud.TotalScoreNums));
        SetIsLoginFirst(local.IsLoginFirst + cloud.IsLoginFirst > 0);
        SetLotteryNums(std::max(local.LotteryNums, cloud.LotteryNums));
        SetLotteryCount(std::max(local.LotteryCount, cloud.LotteryCount));
        SetLotteryOpenNums(std::max(local.LotteryOpenNums, cloud.LotteryOpenNums));
        SetBagOpenCount(std::max(local.BagOpenCount, cloud.BagOpenCount));

        // The sign-in time and its ad bonus go with the side that had signed more days.
        if (localSignDays > cloud.SignDays) {
            SetSignTime(std::string(local.SignTime));
            SetSignAds(local.SignAds);
        } else {
            SetSignTime(cloud.SignTime);
            SetSignAds(cloud.SignTime == "-1" ? 0 : cloud.SignAds);
        }

        size_t boosters = std::min(local.BoosterCounts.size(), cloud.BoosterCounts.size());
        for (size_t i = 0; i < boosters; ++i)
            SetBoosterCount(static_cast<PropType>(i), std::max(local.BoosterCounts[i], cloud.BoosterCounts[i]));

        int levels = CurUnlockLevel() - 1;
        if (levels > kMaxMergedLevels) {
            Log::Warning(Format("MergeCloudSave: unlock level {0} is not plausible; merging stars and scores of {1} levels",
                                CurUnlockLevel(), kMaxMergedLevels));
            levels = kMaxMergedLevels;
        }
        // Missing entries count as 0 on either side.
        auto entry = [](const std::vector<int>& list, int level) {
            return level <= static_cast<int>(list.size()) ? list[static_cast<size_t>(level - 1)] : 0;
        };
        const std::vector<int> cloudStars = cloud.LevelStars, cloudScores = cloud.LevelScores;
        for (int level = 1; level <= levels; ++level)
            SetLevelStars(level, std::max(entry(data_.LevelStars, level), entry(cloudStars, level)));
        if (CurUnlockLevel() >= 2)
            for (int level = 1; level <= levels; ++level)
                SetLevelScore(level, std::max(entry(data_.LevelScores, level), entry(cloudScores, level)));
    }

    // The caller hears about the merge only once the upload answered: true means the cloud now
    // holds the merged record. The merged state stays written locally either way.
    CloudSaveManager::Instance()->WriteSavedGame(SerializeSaveData(), [callback](bool uploaded) {
        Log::Debug(std::string("cloud save upload: ") + (uploaded ? "done" : "failed"));
        if (callback) callback(uploaded);
    });
}

}  // namespace Pellora
