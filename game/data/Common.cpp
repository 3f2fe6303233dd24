#include "game/data/Common.h"

#include <optional>

#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
#include "game/data/DebugAbilities.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

std::optional<Pellora::GameConfiguration>& LoadedConfiguration() {
    static std::optional<Pellora::GameConfiguration> config;
    return config;
}

}  // namespace

void Common::ReadConfiguration() { Tuning::Load(Tuning::FromTables()); }

void Common::ApplyEditionOverrides() {
    Tuning tuning = Tuning::Loaded();
    tuning.ApplyEditionColumns(IsFreeEdition, AdminModeAllowed());
    Tuning::Load(std::move(tuning));
}

// The statics that Init writes again, with the values it writes.
void Common::WriteResettable() {
    LevelResultRecord = {-1, 0, 0};
    DebugScoreTotals.assign(5, 0.0f);
    DebugLines.fill("");

    Language = "";
    CameraSize = -1;
    IsFreeEdition = false;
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
    LevelAttempt::Start();
    LevelAttempt::Current().LosePanelShowCount = losePanelShowCount;
    CurGameMode = GameMode::Normal;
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
    CurDigSeconds = Tuning::Loaded().TreasureDigSeconds[0];
    FragmentStartLevel = 35;
    CurZoneInfo.reset();
    CurZoneId = InstanceZoneId::Null;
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
    CurSegment = PlayerSegment::Ad;
    curUserCurrencyCode_ = "NULL";
    CurLevelBoss = 0;
    SkipRewardedAds = false;
    LoadedConfiguration().reset();
}

void Common::Init() {
    if (IsInitialised) return;
    StaticConstruct();
    Log::Debug("Common Init==");
    IsInitialised = true;
    ReadConfiguration();
    WriteResettable();
    CurSegment = PlayerSegment::Pay;
    SetCurUserCurrencyCode("NULL");
    Log::Debug(platform::ToText(static_cast<int>(DebugLines.size())) + "==texts");
}

void Common::SetCurUserCurrencyCode(const std::string& code) {
    curUserCurrencyCode_ = code;
    Log::Debug("CurrencyCode:" + code);
}

const Pellora::GameConfiguration& Common::GameConfiguration() {
    auto& config = LoadedConfiguration();
    if (!config) config = Pellora::GameConfiguration::Load();
    return *config;
}

}  // namespace Pellora
