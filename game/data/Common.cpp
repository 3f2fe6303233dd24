/*
 * Fills, resets and restores the shared statics of Common. StaticConstruct() does the first fill
 * once per App, and Init() repeats most of it after a data deletion; both load the tuning first
 * and then go through WriteResettable(). Separately, a snapshot taken at program start is written
 * back at the end of every App. The settings resource lives outside that snapshot and is loaded on
 * demand.
 */
#include "game/data/Common.h"

#include <optional>

#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
#include "game/data/DebugAbilities.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "platform/app/App.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

// Not part of the run-state list, so StaticConstruct() registers its clearing at the App's end
// separately.
std::optional<Pellora::GameConfiguration>& LoadedConfiguration() {
    static std::optional<Pellora::GameConfiguration> config;
    return config;
}

}  // namespace

// Every run-time static but the construction flag (which has its own reset). A test process runs
// many Apps: each ends by putting these back as the program started them, so what one test set
// never reaches the next. A static added to Common goes here too.
#define COMMON_RUN_STATE(F) \
    F(LevelResultRecord) F(DebugScoreTotals) F(DebugLines) F(IsInitialised) F(Language) F(CurScene) \
    F(CameraSize) F(MainAdNetwork) F(IsAdminMode) F(UserGroup) \
    F(RemoteGroupValues) F(ConfigPassCount) F(IsSeasonOffGroup) F(IsIOSCheck) F(NewVersionText) \
    F(RemoteRootVersion) F(MarkScoreConfig) F(SkipLevelsConfig) F(IsNetworkOn) F(IsFirstMapVisit) \
    F(IsColorBlind) F(SkipRewardedAds) F(AdShowCount) F(AdShowLimit) F(InterstitialIntervalSeconds) \
    F(SecondsSinceAd) F(LastAdTime) F(InterstitialReady) F(InterstitialWaitLeft) \
    F(IndexInterstitial) F(IndexRewarded) F(LastStartedMode) F(SelectedLevel) \
    F(CurLevelBoss) F(LevelStartTime) F(HasTaskProgress) F(GiveGoldMax) F(LevelRetryCount) \
    F(TotalSwapCount) F(CurGuide) F(FirstShootTime) F(GiftGuideShown) F(GiftGuideState) \
    F(ReplayPropIndex) F(SeasonShopFlag) F(TaskBoosterUses) F(TaskColourPops) F(TaskTipText) \
    F(PetRescued) F(ResultMark) F(InterstitialShownBeforeResult) F(LevelEntryMark) F(WheelBonusUsed) \
    F(MapPiecesToPlace) F(PlayedFrontierLevel) F(ReplayBonus) F(CollectItemsLevel) F(LevelStarGain) \
    F(StatsMode) F(CurLevelMap) F(CurDigSeconds) F(FragmentStartLevel) F(CurZoneInfo) \
    F(VoteZone) F(VoteSource) F(SignChallengeDay) F(SignChallengeData) F(LastRewardBoxName) \
    F(PendingChestPicture) F(FreeGoldBoxTarget) F(FreeShopTipShown) F(MapTimerStart) \
    F(curUserCurrencyCode_)

// Each member copies the static of the same name as its default initialiser, so merely
// constructing the struct takes the snapshot.
struct Common::RunStateAtStart {
#define PELLORA_AT_START(name) decltype(Common::name) name = Common::name;
    COMMON_RUN_STATE(PELLORA_AT_START)
#undef PELLORA_AT_START
};

// Taken while the program starts, after the statics above it in this file have their first values.
const Common::RunStateAtStart Common::atStart_;
// The flag exists only for its initialiser: the comma expression registers the hook during program
// start and then yields true. It has to stay below atStart_, which the hook reads.
const bool Common::putBackAtEveryAppEnd_ = (platform::App::AtEveryEnd([] { PutBackRunState(); }), true);

// Restores just the statics in the list. State kept in Tuning, Edition and LevelAttempt is not
// covered here.
void Common::PutBackRunState() {
#define PELLORA_PUT_BACK(name) name = atStart_.name;
    COMMON_RUN_STATE(PELLORA_PUT_BACK)
#undef PELLORA_PUT_BACK
}

void Common::ReadConfiguration() { Tuning::Load(Tuning::FromTables()); }

// Changes a copy of the loaded tuning and loads that back. Since Init() loads the plain table rows
// again, the edition's columns have to be applied anew after it.
void Common::ApplyEditionOverrides() {
    Tuning tuning = Tuning::Loaded();
    tuning.ApplyEditionColumns(Edition::Get().IsFree, AdminModeAllowed());
    Tuning::Load(std::move(tuning));
}

// The statics that Init writes again, with the values it writes.
void Common::WriteResettable() {
    // A static missing from this function keeps its value through a data deletion, as
    // TotalSwapCount does, unless Init() sets it itself.
    LevelResultRecord = {-1, 0, 0};
    DebugScoreTotals.assign(5, 0.0f);
    DebugLines.fill("");

    Language = "";
    CameraSize = -1;
    Edition::SetFree(false);
    IsAdminMode = false;
    UserGroup = "a";
    RemoteGroupValues.clear();
    ConfigPassCount = 0;
    IsSeasonOffGroup = false;
    IsIOSCheck = false;
    NewVersionText = "";
    RemoteRootVersion = "";
    MarkScoreConfig.reset();
    SkipLevelsConfig.reset();
    IsNetworkOn = true;
    IsFirstMapVisit = false;
    IsColorBlind = false;

    AdShowCount = 0;
    AdShowLimit = 3;
    InterstitialIntervalSeconds = 30;
    SecondsSinceAd = 0;
    LastAdTime = "-1";
    InterstitialReady = true;
    InterstitialWaitLeft = 0;
    IndexInterstitial = -1;
    IndexRewarded = -1;

    // A data deletion starts the attempt's counters again, all but the continue offers shown.
    const int losePanelShowCount = LevelAttempt::Current().LosePanelShowCount;
    // Starting a new attempt replaces the counters, so the count has to be read before this call
    // and written back after it.
    LevelAttempt::Start();
    LevelAttempt::Current().LosePanelShowCount = losePanelShowCount;
    LevelAttempt::Current().Mode = GameMode::Normal;
    LastStartedMode = GameMode::Normal;
    SelectedLevel = 0;
    LevelStartTime = platform::DateTime();
    HasTaskProgress = false;
    LevelRetryCount = 0;
    CurGuide = GuideType::Null;
    GiftGuideShown = false;
    GiftGuideState = -1;
    ReplayPropIndex = -1;
    ResultMark = 0;
    SeasonShopFlag = false;
    TaskBoosterUses.fill(0);
    TaskColourPops.fill(0);
    TaskTipText = "";

    CurLevelMap = 0;
    // Entry 0 belongs to the map index 0 set just above. This read is why the tuning must be
    // loaded before this function runs, with at least one entry in the row.
    CurDigSeconds = Tuning::Loaded().TreasureDigSeconds[0];
    FragmentStartLevel = 35;
    CurZoneInfo.reset();
    LevelAttempt::Current().Zone = InstanceZoneId::Null;
    VoteZone = InstanceZoneKey::Null;
    VoteSource = "";
    SignChallengeDay = 0;
    SignChallengeData.clear();
    LastRewardBoxName = "";
    PendingChestPicture = ChestPictureKind::Null;
    FreeGoldBoxTarget = 5;
    FreeShopTipShown = false;
    MapTimerStart = platform::DateTime();
}

// The flag is set before the work starts, so a nested call returns at once. The App's end clears
// it again, and the next App in the same process then does a full fill.
void Common::StaticConstruct() {
    if (constructed_) return;
    constructed_ = true;
    SingletonLifetime::ResetAtAppEnd(&constructed_, [] {
        constructed_ = false;
        LoadedConfiguration().reset();
    });
    ReadConfiguration();
    WriteResettable();
    // The statics Init leaves alone, and the two it writes differently.
    IsInitialised = true;
    CurScene = SceneName::Logo;
    MainAdNetwork = AdNetwork::AppLovin;
    // A first start begins in the Ad segment, while Init() after a data deletion sets Pay.
    Edition::SetSegment(PlayerSegment::Ad);
    curUserCurrencyCode_ = "NULL";
    CurLevelBoss = 0;
    SkipRewardedAds = false;
    // Makes the next GameConfiguration() call load afresh. Init() has no such step, so settings
    // already loaded survive a data deletion.
    LoadedConfiguration().reset();
}

// IsInitialised is true from program start and StaticConstruct() sets it again, so this does
// nothing until a caller has cleared the flag.
void Common::Init() {
    if (IsInitialised) return;
    // Normally returns at once; it fills the statics only if that has not happened in this App. It
    // also raises IsInitialised in that case, which does not matter here because the check above
    // has already passed.
    StaticConstruct();
    Log::Debug("Common Init==");
    IsInitialised = true;
    ReadConfiguration();
    WriteResettable();
    Edition::SetSegment(PlayerSegment::Pay);
    SetCurUserCurrencyCode("NULL");
    Log::Debug(platform::ToText(static_cast<int>(DebugLines.size())) + "==texts");
}

void Common::SetCurUserCurrencyCode(const std::string& code) {
    curUserCurrencyCode_ = code;
    Log::Debug("CurrencyCode:" + code);
}

// The reference points into the kept optional, so it must not be held past the App's end, where
// the settings are dropped. The type is written with its namespace because inside Common the bare
// name means this function.
const Pellora::GameConfiguration& Common::GameConfiguration() {
    auto& config = LoadedConfiguration();
    if (!config) config = Pellora::GameConfiguration::Load();
    return *config;
}

}  // namespace Pellora
