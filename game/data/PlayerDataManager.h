#pragma once
// The single owner of everything the game remembers about the player. Cached values are read
// once at creation and answered from the record; every setter writes the record and the
// preference store at once, so nothing needs saving at pause or quit. Per-level, per-slot,
// per-month and per-item values are read and written on every call.
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/ManagerSingleton.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/PlayerSaveData.h"
#include "game/data/RewardCheckData.h"
#include "platform/core/Event.h"

namespace Pellora {

struct EventPromotionData;  // a remote-configuration record

class PlayerDataManager : public ManagerSingleton<PlayerDataManager> {
public:
    PlayerDataManager() = default;

    // The load step, run when the instance is made.
    void PreInit() override;

    // ---- cached values: Name() reads, SetName(v) writes the store at once. Switches read true
    // only for a stored 1 and store 0 or 2 for false as their key demands.
#define PD_INT(p, k, d, r) \
    int p() const { return data_.p; } \
    void Set##p(int value);
#define PD_UNLOADED_INT(p, k, d, r) PD_INT(p, k, d, r)
#define PD_FLOAT(p, k, d, r) \
    float p() const { return data_.p; } \
    void Set##p(float value);
#define PD_TEXT(p, k, d, r) \
    const std::string& p() const { return data_.p; } \
    void Set##p(const std::string& value);
#define PD_SWITCH(p, k, d, r, off) \
    bool p() const { return data_.p == 1; } \
    void Set##p(bool value);
#define PD_OWN_TEXT(p, k, d) \
    const std::string& p() const { return p##_; } \
    void Set##p(const std::string& value);
#include "game/data/PlayerDataKeys.def"

    // The running build's version, taken at load; not stored.
    const std::string& CurVersion() const { return data_.CurVersion; }

    // Pending reward checks; the setter writes their JSON to "rewardCheckData", the two adders
    // change only the list in memory.
    const std::vector<RewardCheckData>& RewardCheckDatas() const { return data_.RewardCheckDatas; }
    void SetRewardCheckDatas(const std::vector<RewardCheckData>& list);
    void AddRewardCheckData(const RewardCheckData& item);
    void AddRewardCheckDatas(const std::vector<RewardCheckData>& list);

    const PlayerSaveData& SaveData() const { return data_; }

    // ---- per level
    int GetLevelStars(int level) const;  // -1 when never played
    void SetLevelStars(int level, int stars);
    int GetLevelScore(int level) const;
    void SetLevelScore(int level, int score);
    int GetLevelPlayTimes(int level) const;
    void SetLevelPlayTimes(int level, int n);
    int GetHard2LevelHelpShown(int level) const;
    void SetHard2LevelHelpShown(int level, int v);
    int GetLevelGiftState(int level) const;
    void SetLevelGiftState(int level, int v);
    int GetLevelSurplusShots(int level) const;
    void SetLevelSurplusShots(int level, int n);
    int GetLevelStat(int level, LevelStat stat) const;
    void SetLevelStat(int level, LevelStat stat, int v);
    float GetLevelStatFloat(int level, LevelPlayStat stat) const;
    void SetLevelStatFloat(int level, LevelPlayStat stat, float v);
    int GetLevelData(int level, LevelDataFlag flag) const;
    void SetLevelData(int level, LevelDataFlag flag, int v);
    int GetSignChallengeLevelStat(int level, LevelStat stat) const;
    void SetSignChallengeLevelStat(int level, LevelStat stat, int v);

    // ---- per item
    int GetBoosterCount(PropType type) const;  // the six boosters 0..5 only
    void SetBoosterCount(PropType type, int n);
    int GetBoosterUseCount(PropType type) const;
    void SetBoosterUseCount(PropType type, int n);
    int GetBoosterGetCount(PropType type) const;
    void SetBoosterGetCount(PropType type, int n);
    int GetFragmentCount(PropType type) const;  // "Fragment_" + name: Fragment_Fragment_light
    void SetFragmentCount(PropType type, int n);
    std::string GetBoosterAdBuyTime(PropType type) const;  // "-1": not running
    void SetBoosterAdBuyTime(PropType type, const std::string& time);

    // ---- per month: one character per day
    std::string GetMonthSignDayMask(int year, int month);
    void SetMonthSignDayMask(int year, int month, const std::string& mask);
    std::string GetMonthChestRewardFlag(int year, int month, int day);
    void SetMonthChestRewardFlag(int year, int month, int day, const std::string& text);

    // ---- treasure maps (map = slot 0..4)
    std::string GetTreasureMapFragmentMask(int n);  // n '0' characters when nothing is stored
    void SetTreasureMapFragmentMask(int n, const std::string& text);
    std::string GetTreasureMapExploreTime(int map) const;
    void SetTreasureMapExploreTime(int map, const std::string& time);
    std::string GetTreasureMapExcavateTime(int map) const;
    void SetTreasureMapExcavateTime(int map, const std::string& time);
    std::string GetTreasureMapTime(int map) const;
    void SetTreasureMapTime(int map, const std::string& time);
    std::string GetTreasureMapStep(int map) const;
    void SetTreasureMapStep(int map, const std::string& step);
    int GetTreasureMapPath(int map) const;
    void SetTreasureMapPath(int map, int n);
    int GetTreasureMapFragmentCount(int map) const;
    void SetTreasureMapFragmentCount(int map, int n);
    int GetTreasureMapOpenCount(int map) const;
    void SetTreasureMapOpenCount(int map, int n);

    // ---- instance zones (slot = the zone's value)
    int GetInstanceZoneLives(InstanceZoneId zone) const;
    void SetInstanceZoneLives(InstanceZoneId zone, int n);
    int GetInstanceZoneUnlockLevel(InstanceZoneId zone) const;
    void SetInstanceZoneUnlockLevel(InstanceZoneId zone, int n);
    int GetInstanceZoneSelectedLevel(InstanceZoneId zone) const;
    void SetInstanceZoneSelectedLevel(InstanceZoneId zone, int n);
    std::string GetInstanceZoneTimeLimit(InstanceZoneId zone) const;
    void SetInstanceZoneTimeLimit(InstanceZoneId zone, const std::string& text);
    int GetInstanceZoneGoldLifeBuys(InstanceZoneId zone) const;
    void SetInstanceZoneGoldLifeBuys(InstanceZoneId zone, int n);
    int GetInstanceZoneAdLifeBuys(InstanceZoneId zone) const;
    void SetInstanceZoneAdLifeBuys(InstanceZoneId zone, int n);
    int GetInstanceZonePassed(InstanceZoneId zone) const;
    void SetInstanceZonePassed(InstanceZoneId zone, int n);
    std::string GetInstanceZoneState(InstanceZoneId zone) const;  // the state's name
    void SetInstanceZoneState(InstanceZoneId zone, InstanceZoneState state);
    int GetInstanceZoneButtonCount(InstanceZoneId zone) const;
    void SetInstanceZoneButtonCount(InstanceZoneId zone, int n);
    int GetInstanceZoneChallengeTimes(InstanceZoneId zone) const;
    void SetInstanceZoneChallengeTimes(InstanceZoneId zone, int n);
    int GetInstanceZoneRebornTimes(InstanceZoneId zone) const;
    void SetInstanceZoneRebornTimes(InstanceZoneId zone, int n);
    int GetInstanceZonePanelShow(InstanceZoneId zone) const;
    void SetInstanceZonePanelShow(InstanceZoneId zone, int n);
    int GetInstanceZoneFirstShow(InstanceZoneId zone) const;
    void SetInstanceZoneFirstShow(InstanceZoneId zone, int n);
    int GetInstanceZoneAppearCount(InstanceZoneId zone) const;
    void SetInstanceZoneAppearCount(InstanceZoneId zone, int n);
    int GetInstanceZoneLevelStat(InstanceZoneId zone, int level, LevelStat stat) const;
    void SetInstanceZoneLevelStat(InstanceZoneId zone, int level, LevelStat stat, int v);

    // Run by the load step: adjusts player state when the application version grew.
    void HandleVersionUpgrade();
    void HandleStoreDamage();
    void RestoreFromLevelRows();  // after a damaged store was rebuilt
    void HandleStoreNotSaving();

    // ---- remote configuration (PlayerRemoteConfig.cpp)
    // Asks for the root page; its answer fetches and applies the chosen page (PlayerRemoteConfig).
    void FetchRemoteConfig();
    // The event promotion the remote configuration gave; the record's defaults until then.
    const EventPromotionData& Event1ConfigData();
    void SetEvent1ConfigData(const EventPromotionData& data);
    // Raised three seconds after an upgrade with (previous version, current version), for the
    // version-change report.
    static platform::Event<std::string, std::string>& VersionUpgraded();
    // Raised three seconds after a load whose store was found damaged (the readable rows carried
    // over) until the notice is shown; the one who shows it calls StoreDamageNoticeShown.
    static platform::Event<>& StoreDamaged();
    static void StoreDamageNoticeShown();
    static constexpr const char* kStoreDamageNoticeKey = "storeDamageNotice";
    // Raised when this run's changes cannot be saved (a read-only or full disk, another copy of the
    // game on the same data, no file at all): three seconds after the load, or when the store first
    // refuses a write during play; again each second until the notice is shown, which the one who
    // shows it says with StoreNotSavingNoticeShown. Once a run: the store cannot keep it due.
    static platform::Event<>& StoreNotSaving();
    static void StoreNotSavingNoticeShown();

    static const std::string& DefaultGuideStrs();

    // ---- cloud save (PlayerDataCloudSave.cpp)
    // The record as UTF-8 JSON bytes. An installation without a save id (-1 or 0) gets one
    // from 1 to 9999 first, so its own cloud copy is recognised when it comes back.
    std::string SerializeSaveData();
    // The record in the bytes; nothing (logged) for no bytes or text that is no record.
    static std::optional<PlayerSaveData> DeserializeSaveData(std::string_view bytes);
    // Merges another device's record into the local state field by field (progress takes the
    // maximum), uploads the result and reports the upload's outcome through `callback` once it
    // answered. The installation's own copy (same save id) is uploaded without merging.
    void MergeCloudSave(const PlayerSaveData& cloud, std::function<void(bool)> callback);
    // Raised when a merge made the player ad-free, for the ad service to remove ads for good.
    static platform::Event<>& AdsRemovedForGood();

private:
    PlayerSaveData data_;
    std::string UserName_;
    std::string UserId_;
    std::shared_ptr<EventPromotionData> event1ConfigData_;
};

}  // namespace Pellora
