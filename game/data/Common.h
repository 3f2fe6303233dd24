#pragma once
// The game's process-wide shared state: the run-time state screens hand to each other. Nothing
// here is saved. The values read from "Data/ConfigurationText" are the Tuning, which
// StaticConstruct() loads once the tables are loaded; Init() resets both after the player deleted
// all data.
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/CommonEnums.h"
#include "game/data/GameConfiguration.h"
#include "game/data/OnceGuideType.h"
#include "game/data/PlayerDataEnums.h"
#include "game/data/RewardEnums.h"
#include "game/data/RewardedAdPlace.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/DateTime.h"
#include "platform/render/RenderFwd.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class TweenHandle;
}  // namespace platform

namespace Pellora {

enum class PropType : int32_t;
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
    // What the game screen's UI manager applies when it is created: the tuning again with the
    // edition's columns (Tuning::ApplyEditionColumns).
    static void ApplyEditionOverrides();

    static const std::string& CurUserCurrencyCode() { return curUserCurrencyCode_; }
    static void SetCurUserCurrencyCode(const std::string& code);  // also logs it

    // The game's settings resource, loaded on first use and kept.
    static const Pellora::GameConfiguration& GameConfiguration();

    // ---- run-time tables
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
    // The edition and the player's segment are the Edition.
    static inline bool IsAdminMode = false;
    static inline std::string UserGroup = "a";
    static inline std::vector<std::string> RemoteGroupValues;
    static inline int ConfigPassCount = 0;
    static inline bool IsSeasonOffGroup = false;
    static inline bool IsIOSCheck = false;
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
    static inline int IndexInterstitial = -1;  // ad unit indexes chosen by the remote configuration
    static inline int IndexRewarded = -1;

    // ---- the level being played
    // The attempt's counters, its mode and its zone are the LevelAttempt.
    static inline GameMode LastStartedMode = GameMode::Normal;
    static inline int SelectedLevel = 0;
    static inline int CurLevelBoss = 0;
    static inline platform::DateTime LevelStartTime{};
    static inline bool HasTaskProgress = false;
    static inline int GiveGoldMax = 3;         // gift-gold offers of the free edition
    static inline int LevelRetryCount = 0;
    static inline int TotalSwapCount = 0;  // swaps since the game started, kept across levels
    static inline GuideType CurGuide = GuideType::Null;
    static inline platform::DateTime FirstShootTime{};  // the level's first shot
    static inline bool GiftGuideShown = false;
    static inline int GiftGuideState = -1;
    static inline int ReplayPropIndex = -1;
    static inline bool SeasonShopFlag = false;
    static inline std::array<int, 10> TaskBoosterUses{};
    static inline std::array<int, 20> TaskColourPops{};
    static inline std::string TaskTipText;
    static inline bool PetRescued = false;                     // the rescue-pet gift came in this level
    static inline int ResultMark = 0;  // -1 once a result screen has opened (0 after a data reset)
    static inline bool InterstitialShownBeforeResult = false;  // the interstitial before the result completed
    static inline int LevelEntryMark = -1;                     // -1: an ordinary level start
    static inline bool WheelBonusUsed = false;  // the bonus wheel paid extra shots in this level
    static inline int MapPiecesToPlace = 0;                    // treasure-map pieces board building places
    // The level started from the map is the frontier: the unlocked level, not the replay of a
    // finished last level.
    static inline bool PlayedFrontierLevel = false;
    static inline int ReplayBonus = 0;  // a watched replay advertisement gives the next try a bonus
    static inline int CollectItemsLevel = 0;  // the result screen lists collected items above it
    static inline int LevelStarGain = 0;  // stars gained by the last level; the start dialog clears it
    static inline int StatsMode = -1;     // the level map sets -1 when it starts

    // ---- treasure map, event zones and sign-in challenge
    static inline int CurLevelMap = 0;
    static inline int CurDigSeconds = 0;
    static inline int FragmentStartLevel = 35;
    static inline std::shared_ptr<InstanceZoneInfo> CurZoneInfo;
    static inline InstanceZoneKey VoteZone = InstanceZoneKey::Null;
    static inline std::string VoteSource;
    static inline int SignChallengeDay = 0;
    static inline std::vector<std::any> SignChallengeData;
    static inline std::string LastRewardBoxName;
    static inline ChestPictureKind PendingChestPicture = ChestPictureKind::Null;
    static inline int FreeGoldBoxTarget = 5;
    static inline bool FreeShopTipShown = false;
    static inline platform::DateTime MapTimerStart{};

    // ---- time and countdowns (CommonTimeRules.cpp). Timers are date texts in one en-US form
    // (ToDateText); "-1" marks a timer that is not running, and so does a text that is no date.
    static std::string ToDateText(const platform::DateTime& time);
    static std::string NowText();
    // False, with out untouched, for a text that is no date.
    static bool TryParseDateText(std::string_view text, platform::DateTime& out);
    // True when the timer is not running or has run out; otherwise writes the time left into
    // the label (format 0: hh:mm:ss, from one day on "ddD:hhH"; 1: mm:ss; 2: hh:mm:ss, from one
    // day on "1d 1h") and answers false.
    static bool CheckCountdown(int seconds, const std::string& startText, platform::Text* label, int format);
    // The same for the rich-text labels: format 0 always hh:mm:ss, format 1 total minutes:ss.
    static bool CheckCountdownTmp(int seconds, const std::string& startText, platform::Text* label, int format);
    static int GetDaysSinceDate(const std::string& dateText);  // calendar days; -1 for no date
    static bool IsBeforeToday(const std::string& dateText);
    static int GetSeasonDay();  // 1 on the season's first day, -1 when none runs
    static float GetElapsedSecondsCapped(const std::string& startText, int limit);
    // Counts 0..seconds in `duration` real seconds (the result screen's fast timer).
    using SpeedUpUpdateCallback = std::function<void(const platform::TweenHandle& tween, float speedUp, int value)>;
    static void RunSpeedUpCountdown(int seconds, float duration, SpeedUpUpdateCallback update,
                                    std::function<void()> end);
    static bool IsWeekendDay();  // Friday to Sunday
    static int GetWeekIndex();   // whole weeks since 2022-10-14, never below 0
    // The festival's index while it runs, else -1; records when it was first shown.
    static int CheckFestivalActive(const std::string& startText, int durationSeconds, const std::string& festivalName);
    static std::string GetMonthText(int n);
    static int GetDaysInMonth(int year, int month);
    static int GetDayOfWeek(int year, int month, int day);  // 0 Sunday .. 6 Saturday

    // ---- level progression (CommonLevelRules.cpp)
    // The level asset a map level plays: skip-level group, new-level blocks, and the cycle
    // through the second half of the shipped levels past the last one.
    static int ResolveNextLevel(int mapLevel, const Pellora::GameConfiguration& config);
    static void CheckNewLevelLoop(int mapLevel);
    static void PlanFragmentLevels();
    // CurLevelMap when it names a treasure map, else the first map.
    static int CurTreasureMapIndex();
    // How long an exploration of treasure map `map` lasts: its entry of TreasureDigSeconds, the
    // one rule every countdown of the exploration reads.
    static int TreasureMapExploreSeconds(int map);
    static int RollLevelFragmentCount(int level);  // 5..11
    // [filled, box size, boxes completed] of the level box (boxes of 4, from level 5 of 8).
    static std::vector<int> GetLevelBoxProgress(const std::string& phase, int level);
    static std::vector<int> GetLevelBoxProgressByFive(const std::string& phase, int level);
    static bool CanShowRegressionReward();
    // [mode name, level, play times, replay count, stars] for a level's analytics events.
    using LevelEventParam = std::variant<std::string, int>;
    static std::vector<LevelEventParam> BuildLevelEventParams();
    // Entry i of those as a number / a text; 0 / "" where it is missing or of the other kind.
    static int LevelEventInt(const std::vector<LevelEventParam>& params, size_t i);
    static std::string LevelEventText(const std::vector<LevelEventParam>& params, size_t i);

    // ---- rewards and random picks (CommonRewardRules.cpp). Reward lists hold "{kind};{count}".
    // Every roll draws from the meta game's one generator (MetaRandom), seeded once at start-up.
    // An index drawn with probability weight / sum of weights.
    static int PickWeightedIndex(const std::vector<int>& weights, int total);
    // Which index a draw 1..sum lands on: index i takes the draws above the weights before it,
    // up to and including its own share. 0 for no weights.
    static int WeightedIndexOfDraw(const std::vector<int>& weights, int draw);
    // The same over rows whose element 2 is the weight.
    static int PickWeightedRowIndex(const std::vector<std::vector<float>>& rows, float total);
    static std::vector<std::string> RollRewards(RewardRollKind kind, int tier);
    static std::vector<std::string> RollBoxRewards(int boxRow);
    static std::vector<std::vector<std::string>> LoadVoteRewards();
    static std::vector<std::vector<std::string>> LoadLevelPassRewards();
    // The coins a won level's k-th star drops into the piggy bank ("gold" of Data/ResultPanel for
    // the player's segment); {10, 10, 5} when the table cannot be read (logged).
    static std::array<int, 3> PiggyGoldPerStar();
    static std::array<int, 2> SplitHeadId(int id);  // [group, index]
    static int MakeHeadId(HeadGroup group, int index);
    static int PickRandomUnownedHead(int group);  // an avatar id, -1 when all are owned
    static int CountOwnedHeads();
    static platform::Sprite* GetHeadSprite(int id);
    static std::vector<platform::Sprite*> GetPropIcons(PropType prop);
    static platform::Sprite* GetSignRewardIcon(int kind);
    // Sorts reward texts by the display order of their kinds (unlisted kinds first).
    static void SortRewardsForDisplay(std::vector<std::string>& rewards);

    // ---- ad, network and notification glue (CommonAdGlue.cpp)
    // A rewarded ad asked for from a button (which may be null): the button stays disabled until
    // the request's one answer; Completed runs onSuccess, not loaded shows the ad-failed notice.
    // onNotWatched runs on every other answer.
    static void ShowRewardedAdForButton(platform::Button* button, const std::string& source,
                                        std::function<void()> onSuccess, RewardedAdPlace place,
                                        std::function<void()> onNotWatched = {});
    // What the player is to see of an ad's reward (a spin, a box, an animation, the next
    // screen) runs once the ad has closed: at once when none covers the screen.
    static void AfterRewardedAdClosed(std::function<void()> show);
    static std::string GetRewardedAdPlacement(RewardedAdPlace place);  // "" for no placement
    static bool IsNetworkReachable();  // also sets IsNetworkOn
    static void SetImagesGray(platform::Transform* root, bool keepShadows);
    static void ClearImagesGray(platform::Transform* root);
    // The daily set of local notifications (treasure dig, comeback, season end, weekend zone).
    static void ScheduleNotifications(bool clearFirst);
    static void PlaySpineAnimation(platform::GameObject* target, const std::string& animation, bool loop,
                                   std::function<void()> onComplete = {});
    static void ClearSpineAnimation(platform::GameObject* target);
    static void PauseSpineAnimation(platform::GameObject* target);
    static void PlayShakeLoop(platform::Transform* target);
    static void ApplyZonePortalStyle(platform::Transform* entry, InstanceZoneId zone);
    static void StartRandomTreasureZone();

    // ---- post-win choice, user group and guides (CommonGroupRules.cpp)
    // After a win: true when the game may go straight on to the next level.
    static bool ChooseWinPopup();
    static bool IsSeasonEnabled() { return !IsSeasonOffGroup; }
    static void AssignUserGroup();
    static void StoreRemoteRootVersion();
    // The analytics distinct id hashed (stable on every run and device), sign bit cleared.
    static int GetUserIdHash();
    static bool TryStartGuide(GuideType guide);
    static void SetPendingOnceGuide(OnceGuideType guide);
    static void FinishOnceGuide(OnceGuideType guide);
    static void SetFeedbackPanelForZone(InstanceZoneId zone);
    // Dotted versions: 1, 0 or -1.
    static int CompareVersions(const std::string& a, const std::string& b);

private:
    static void ReadConfiguration();
    static void WriteResettable();
    struct RunStateAtStart;
    static void PutBackRunState();
    static const RunStateAtStart atStart_;
    static const bool putBackAtEveryAppEnd_;

    static inline std::string curUserCurrencyCode_ = "NULL";
    static inline bool constructed_ = false;
};

}  // namespace Pellora
