#pragma once
// The game's process-wide shared state: tuning values copied from "Data/ConfigurationText", a few
// constant tables, and the run-time state screens hand to each other. Nothing here is saved.
//
// Column 1 of a tuning row is the standard value, column 2 the free edition's, column 3 the
// admin mode's. StaticConstruct() fills everything once the tables are loaded; Init() resets it
// after the player deleted all data.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/GameConfiguration.h"
#include "game/data/CommonEnums.h"
#include "game/data/PlayerDataEnums.h"
#include "platform/core/DateTime.h"

namespace Pellora {

struct InstanceZoneInfo;  // the zone data's record of the zone being played
struct MarkScore;         // remote-configuration records
struct SkipLevels;

class Common {
public:
    // The first fill of every static (tuning rows from the loaded tables, then the defaults).
    // Runs once per App; later calls do nothing. Needs PreData's tables.
    static void StaticConstruct();
    // Resets the statics for a fresh game; does nothing while IsInitialised is true.
    static void Init();
    // What the game screen's UI manager applies when it is created: in the free edition five
    // tuning values take column 2; in admin mode DailyAdSpinMax takes column 3.
    static void ApplyEditionOverrides();

    static const std::string& CurUserCurrencyCode() { return curUserCurrencyCode_; }
    static void SetCurUserCurrencyCode(const std::string& code);  // also logs it

    // The game's settings resource, loaded on first use and kept.
    static const Pellora::GameConfiguration& GameConfiguration();

    // ---- tuning rows
    static inline int LoseAdContinueMax = 0;
    static inline std::array<int, 3> ContinueShotPack{};
    static inline int SecondLoseExtraShots = 0;
    static inline float PiggyBankPrice = 0;
    static inline int MapStartValue = 0;
    static inline float PiggyBankCapacity = 0;
    static inline int SignCooldownSeconds = 0;
    static inline int LightningPackPrice = 0;
    static inline int LightningPackCount = 0;
    static inline int BoosterPack1Price = 0, BoosterPack1Count = 0;
    static inline int BoosterPack2Price = 0, BoosterPack2Count = 0;
    static inline int BoosterPack3Price = 0, BoosterPack3Count = 0;
    static inline int BoosterPack4Price = 0, BoosterPack4Count = 0;
    static inline std::string ShopCompactSections;
    static inline int ShotWarningMinLevel = 0;
    static inline int SpinTicketPrice = 0;
    static inline int MapTimerSeconds = 0;
    static inline int RatePromptBaseLevel = 0;
    static inline int DailyAdSpinMax = 0;
    static inline int TaskBoardUnlockLevel = 0;
    static inline std::vector<std::string> FreeShopTrackSteps;
    static inline std::vector<std::string> FreeShopTrackValues;
    static inline int PiggyBankDiamondPrice = 0;
    static inline int FreeGoldCooldownSeconds = 0;
    static inline int GiveGoldTarget = 0;
    static inline int GiveGoldCooldownSeconds = 0;
    static inline std::vector<std::string> BoosterOfferCooldowns;
    static inline int AdSpinCountdownSeconds = 0;
    static inline int FreeShopTrackLength = 0;
    static inline int SeasonPassDiamondPrice = 0;
    static inline int AdSpinCooldownSeconds = 0;

    // ---- constant tables
    static inline std::map<int, std::array<int, 1>> RewardUnitValues;
    static inline std::array<int, 2> HeadFragmentPrices{200, 500};
    static inline std::array<int, 2> TreasureDigSeconds{};
    static inline std::array<int, 2> TreasureMapPieces{};
    static inline std::array<int, 2> TreasureTimings{};
    static inline std::vector<int> FreeGoldCountdowns;
    static inline std::array<int, 16> InterstitialLevels{6, 9, 12, 15, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};
    static inline std::array<int, 3> LevelResultRecord{};
    static inline std::vector<float> DebugScoreTotals;
    static inline std::array<std::string, 10> DebugLines;

    static constexpr float ReferenceUiWidth = 1537.0f;
    static constexpr int LongCountdownSeconds = 10800;
    static constexpr int HeadGroupSize = 5000;
    static constexpr const char* DefaultWeekRewardList = "30,40,30,60,50,40,60";

    // ---- start-up, edition, user group and services
    static inline bool IsInitialised = true;
    static inline std::string Language;
    static inline SceneName CurScene = SceneName::Logo;
    static inline float CameraSize = -1;
    static inline AdNetwork MainAdNetwork = AdNetwork::AppLovin;
    static inline PlayerSegment CurSegment = PlayerSegment::Ad;
    static inline bool IsFreeEdition = false;
    static inline bool IsAdminMode = false;
    static inline std::string UserGroup = "a";
    static inline std::vector<std::string> RemoteGroupValues;
    static inline int ConfigPassCount = 0;
    static inline bool IsSeasonOffGroup = false;
    static inline std::string NewVersionText;
    static inline std::string RemoteRootVersion;
    static inline std::shared_ptr<MarkScore> MarkScoreConfig;
    static inline std::shared_ptr<SkipLevels> SkipLevelsConfig;
    static inline bool IsNetworkOn = true;
    static inline bool IsFirstMapVisit = false;
    static inline bool IsColorBlind = false;
    static inline bool SkipRewardedAds = false;

    // ---- advertisement pacing
    static inline int AdShowCount = 0;
    static inline int AdShowLimit = 3;
    static inline int InterstitialIntervalSeconds = 30;
    static inline float SecondsSinceAd = 0;
    static inline std::string LastAdTime = "-1";
    static inline bool InterstitialReady = true;
    static inline int InterstitialWaitLeft = 0;

    // ---- the level being played
    static inline GameMode CurGameMode = GameMode::Normal;
    static inline GameMode LastStartedMode = GameMode::Normal;
    static inline int RealLevel = -1;
    static inline int SelectedLevel = 0;
    static inline int CurLevelBoss = 0;
    static inline platform::DateTime LevelStartTime{};
    static inline bool IsBackFromWin = false;
    static inline bool HasTaskProgress = false;
    static inline int LoseAdContinueCount = 0;
    static inline int LoseGoldContinueCount = 0;
    static inline bool ShotWarningShown = false;
    static inline int LevelRetryCount = 0;
    static inline int SwapCount = 0;
    static inline int RocketItemCount = 0;
    static inline GuideType CurGuide = GuideType::Null;
    static inline bool GiftGuideShown = false;
    static inline int GiftGuideState = -1;
    static inline int ReplayPropIndex = -1;
    static inline std::vector<std::vector<float>> LevelItems;
    static inline int MapPiecesThisLevel = 0;
    static inline int LastLevelSeasonGain = 0;
    static inline int PendingSeasonGain = 0;
    static inline bool SeasonShopFlag = false;
    static inline std::array<int, 10> TaskBoosterUses{};
    static inline std::array<int, 20> TaskColourPops{};
    static inline std::string TaskTipText;

    // ---- treasure map, event zones and sign-in challenge
    static inline int CurLevelMap = 0;
    static inline int CurDigSeconds = 0;
    static inline int FragmentStartLevel = 35;
    static inline std::shared_ptr<InstanceZoneInfo> CurZoneInfo;
    static inline InstanceZoneId CurZoneId = InstanceZoneId::Null;
    static inline InstanceZoneKey VoteZone = InstanceZoneKey::Null;
    static inline std::string VoteSource;
    static inline int SignChallengeDay = 0;
    static inline std::vector<std::any> SignChallengeData;
    static inline std::string LastRewardBoxName;
    static inline ChestPictureKind PendingChestPicture = ChestPictureKind::Null;
    static inline int FreeGoldBoxTarget = 5;
    static inline bool FreeShopTipShown = false;
    static inline platform::DateTime MapTimerStart{};

private:
    static void ReadConfiguration();
    static void WriteResettable();

    static inline std::string curUserCurrencyCode_ = "NULL";
    static inline bool constructed_ = false;
};

}  // namespace Pellora
