#include "game/data/Common.h"

#include <optional>

#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
#include "game/data/DebugAbilities.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

// The tuning grid as PreData loaded it (null when it is missing).
std::shared_ptr<const CsvGrid> Grid() { return PreData::Instance()->ConfigurationText(); }

std::optional<std::string> RawCell(const CsvGrid* grid, int row, int col) {
    if (!grid || row < 0 || row >= static_cast<int>(grid->size())) return std::nullopt;
    const auto& fields = (*grid)[static_cast<size_t>(row)];
    if (col < 0 || col >= static_cast<int>(fields.size())) return std::nullopt;
    return fields[static_cast<size_t>(col)];
}

// A bad or missing cell keeps the game playable with the value the shipped table has.
class TuningReader {
public:
    TuningReader() : grid_(Grid()) {}

    int Int(int row, int col, int fallback) const {
        auto cell = RawCell(grid_.get(), row, col);
        int v = 0;
        if (cell && platform::TryParseInt(*cell, v)) return v;
        Warn(row, col, cell, platform::ToText(fallback));
        return fallback;
    }
    float Float(int row, int col, float fallback) const {
        auto cell = RawCell(grid_.get(), row, col);
        float v = 0;
        if (cell && platform::TryParseFloat(*cell, v)) return v;
        Warn(row, col, cell, platform::ToText(fallback));
        return fallback;
    }
    std::string Text(int row, int col, const std::string& fallback) const {
        auto cell = RawCell(grid_.get(), row, col);
        if (cell) return *cell;
        Warn(row, col, cell, fallback);
        return fallback;
    }
    std::vector<std::string> List(int row, int col, const std::string& fallback) const {
        return SplitText(Text(row, col, fallback), ';');
    }
    // A list of whole numbers; one bad entry gives the whole fallback list.
    std::vector<int> IntList(int row, int col, const std::string& fallback) const {
        auto parse = [](const std::string& text, std::vector<int>& out) {
            out.clear();
            for (const std::string& part : SplitText(text, ';')) {
                int v = 0;
                if (!platform::TryParseInt(part, v)) return false;
                out.push_back(v);
            }
            return !out.empty();
        };
        std::vector<int> out;
        auto cell = RawCell(grid_.get(), row, col);
        if (cell && parse(*cell, out)) return out;
        Warn(row, col, cell, fallback);
        parse(fallback, out);
        return out;
    }

private:
    static void Warn(int row, int col, const std::optional<std::string>& cell, const std::string& fallback) {
        Log::Warning(Format("Data/ConfigurationText row {0} column {1}: {2}; using {3}", row, col,
                            cell ? "'" + *cell + "' is no number" : std::string("missing"), fallback));
    }
    std::shared_ptr<const CsvGrid> grid_;
};

float ActivityPiggyBankPrice() {
    constexpr float fallback = 1.99f;
    auto table = PreData::Instance()->Activity();
    float v = 0;
    if (table && !table->empty() && platform::TryParseFloat(Cell(table->front(), ActivityColumn::Money), v)) return v;
    Log::Warning("Data/Activity row 0 has no Money price; using 1.99");
    return fallback;
}

std::optional<Pellora::GameConfiguration>& LoadedConfiguration() {
    static std::optional<Pellora::GameConfiguration> config;
    return config;
}

}  // namespace

void Common::ReadConfiguration() {
    TuningReader t;
    // Rows 1, 2 and 21 carry nothing the game uses; they are read so that a broken table shows up
    // in the log all the same.
    LoseAdContinueMax = t.Int(0, 1, 2);
    t.Int(1, 1, 1);
    ShotWarningMinLevel = t.Int(19, 1, 5);
    FreeGoldCountdowns = t.IntList(20, 1, "28800;300;600;1800");
    t.Int(2, 1, 0);
    t.Int(3, 1, 5);
    SecondLoseExtraShots = t.Int(4, 1, 10);
    ContinueShotPack = {t.Int(3, 1, 5), 0, 0};
    PiggyBankPrice = ActivityPiggyBankPrice();
    PiggyBankCapacity = t.Float(6, 1, 5000.0f);
    MapStartValue = t.Int(5, 1, 1);
    SignCooldownSeconds = t.Int(7, 1, 86400);
    LightningPackCount = t.Int(9, 1, 3);
    LightningPackPrice = t.Int(8, 1, 900);
    BoosterPack1Price = t.Int(10, 1, 300);
    BoosterPack1Count = t.Int(11, 1, 3);
    BoosterPack2Price = t.Int(12, 1, 300);
    BoosterPack2Count = t.Int(13, 1, 3);
    BoosterPack3Price = t.Int(14, 1, 450);
    BoosterPack3Count = t.Int(15, 1, 3);
    BoosterPack4Price = t.Int(16, 1, 450);
    BoosterPack4Count = t.Int(17, 1, 3);
    CompactShopSections = t.Text(18, 1, "1=2=3=4");
    t.Int(21, 1, 0);
    MapTimerSeconds = t.Int(23, 1, 604800);
    RatePromptBaseLevel = t.Int(24, 1, 20);
    SpinTicketPrice = t.Int(22, 1, 10);
    DailyAdSpinMax = t.Int(25, 1, 3);
    AdSpinCooldownSeconds = t.Int(38, 3, 86400);
    TaskBoardUnlockLevel = t.Int(26, 1, 8);
    FreeSlotDailyLimits = t.IntList(27, 2, "3;3");
    FreeSlotCooldowns = t.IntList(28, 2, "600;1800");
    PiggyBankDiamondPrice = t.Int(29, 2, 50);
    FreeGoldCooldownSeconds = t.Int(30, 1, 1800);
    BoosterOfferCooldowns = t.List(33, 2, "600;600;900;900");
    GiveGoldTarget = t.Int(31, 2, 300);
    GiveGoldCooldownSeconds = t.Int(32, 2, 3600);
    AdSpinCountdownSeconds = t.Int(34, 2, 300);
    AdTrackMaxCount = t.Int(35, 2, 10);
    AdTrackRestartSeconds = t.Int(36, 2, 86400);
    SeasonPassDiamondPrice = t.Int(37, 2, 200);
}

void Common::ApplyEditionOverrides() {
    TuningReader t;
    if (IsFreeEdition) {
        DailyAdSpinMax = t.Int(25, 2, 5);
        BoosterPack1Price = t.Int(10, 2, 200);
        BoosterPack1Count = t.Int(11, 2, 2);
        BoosterPack4Price = t.Int(16, 2, 300);
        BoosterPack4Count = t.Int(17, 2, 2);
    }
    if (AdminModeAllowed()) {
        DailyAdSpinMax = t.Int(25, 3, 99);
        FreeGoldCountdowns = t.IntList(20, 3, "28800;10;10;10");
        AdTrackRestartSeconds = t.Int(36, 3, 10);
    }
}

// The statics that Init writes again, with the values it writes.
void Common::WriteResettable() {
    RewardUnitValues = {{0, {0}},   {1, {100}}, {2, {240}}, {3, {360}}, {4, {120}}, {5, {0}},
                        {6, {0}},   {7, {0}},   {8, {0}},   {9, {200}}, {10, {0}},  {11, {1}},
                        {12, {3}},  {13, {4}},  {14, {2}},  {15, {90}}, {16, {4}},  {17, {0}}};
    TreasureDigSeconds = {14400, 43200};
    TreasureMapPieces = {36, 64};
    TreasureTimings = {5, 60};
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

    CurGameMode = GameMode::Normal;
    LastStartedMode = GameMode::Normal;
    RealLevel = -1;
    SelectedLevel = 0;
    LevelStartTime = platform::DateTime();
    IsBackFromWin = false;
    HasTaskProgress = false;
    LoseAdContinueCount = 0;
    LoseGoldContinueCount = 0;
    ShotWarningShown = false;
    LevelRetryCount = 0;
    SwapCount = 0;
    RocketItemCount = 0;
    CurGuide = GuideType::Null;
    GiftGuideShown = false;
    GiftGuideState = -1;
    ReplayPropIndex = -1;
    LevelItems.clear();
    ResultMark = 0;
    MapPiecesThisLevel = 0;
    LastLevelSeasonGain = 0;
    PendingSeasonGain = 0;
    SeasonShopFlag = false;
    TaskBoosterUses.fill(0);
    TaskColourPops.fill(0);
    TaskTipText = "";

    CurLevelMap = 0;
    CurDigSeconds = TreasureDigSeconds[0];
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
    WriteResettable();
    ReadConfiguration();
    // The statics Init leaves alone, and the two it writes differently.
    IsInitialised = true;
    CurScene = SceneName::Logo;
    MainAdNetwork = AdNetwork::AppLovin;
    CurSegment = PlayerSegment::Ad;
    curUserCurrencyCode_ = "NULL";
    CurLevelBoss = 0;
    SkipRewardedAds = false;
    HeadFragmentPrices = {200, 500};
    InterstitialLevels = {6, 9, 12, 15, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};
    LoadedConfiguration().reset();
}

void Common::ResetLevelCounters() {
    IsBackFromWin = false;
    RealLevel = -1;
    LastLevelSeasonGain = 0;
    PendingSeasonGain = 0;
    RocketItemCount = 0;
    LoseAdContinueCount = 0;
    LoseGoldContinueCount = 0;
    LosePanelShowCount = 0;
    ShotWarningShown = false;
    SwapCount = 0;
    MapPiecesThisLevel = 0;
    LevelItems.clear();
}

void Common::Init() {
    if (IsInitialised) return;
    StaticConstruct();
    Log::Debug("Common Init==");
    IsInitialised = true;
    WriteResettable();
    ReadConfiguration();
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
