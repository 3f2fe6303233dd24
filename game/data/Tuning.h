#pragma once
// The tuning the game reads from "Data/ConfigurationText" (column 1 the standard value, column 2
// the free edition's, column 3 the admin mode's) and the constant tables beside it. Read-only once
// loaded: the game loads it at start-up, again after the player deleted all data, and once more
// with the edition's columns when the game screen's UI manager is created. Tests build one and
// install it with a TuningOverride, which puts the previous one back at the end of its scope.
#include <array>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Pellora {

struct Tuning {
    // ---- tuning rows (zero until the tables are read)
    int LoseAdContinueMax = 0;
    std::array<int, 3> ContinueShotPack{};
    int SecondLoseExtraShots = 0;
    float PiggyBankPrice = 0;
    int MapStartValue = 0;
    float PiggyBankCapacity = 0;
    int SignCooldownSeconds = 0;
    int LightningPackPrice = 0;
    int LightningPackCount = 0;
    int BoosterPack1Price = 0, BoosterPack1Count = 0;
    int BoosterPack2Price = 0, BoosterPack2Count = 0;
    int BoosterPack3Price = 0, BoosterPack3Count = 0;
    int BoosterPack4Price = 0, BoosterPack4Count = 0;
    std::string CompactShopSections;  // the shop's compact rows: table row numbers joined by '='
    int ShotWarningMinLevel = 0;
    int SpinTicketPrice = 0;
    int MapTimerSeconds = 0;
    int RatePromptBaseLevel = 0;
    int DailyAdSpinMax = 0;
    int TaskBoardUnlockLevel = 0;
    std::vector<int> FreeSlotDailyLimits;  // the free shop's two slots: claims a day
    std::vector<int> FreeSlotCooldowns;    // and seconds between ad claims
    int PiggyBankDiamondPrice = 0;
    int FreeGoldCooldownSeconds = 0;
    int GiveGoldTarget = 0;
    int GiveGoldCooldownSeconds = 0;
    std::vector<std::string> BoosterOfferCooldowns;
    int AdSpinCountdownSeconds = 0;
    int AdTrackMaxCount = 0;  // the watched-ad count that fills the free shop's track
    // The free shop's track starts again this long after its last claim (a tuning row: 10 s is a
    // developer's timing, which the admin column keeps).
    int AdTrackRestartSeconds = 86400;
    int SeasonPassDiamondPrice = 0;
    int AdSpinCooldownSeconds = 0;
    // Seconds each Daily Coins slot rests: tuning rows, not constants, since a 10-s rest of slot 1
    // is a developer's timing (the table's admin column keeps it).
    std::vector<int> FreeGoldCountdowns;

    // ---- constant tables (FromTables fills the ones that start empty)
    std::map<int, std::array<int, 1>> RewardUnitValues;
    std::array<int, 2> HeadFragmentPrices{200, 500};
    std::array<int, 2> TreasureDigSeconds{};
    std::array<int, 2> TreasureMapPieces{};
    std::array<int, 2> TreasureTimings{};
    std::array<int, 16> InterstitialLevels{6, 9, 12, 15, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};

    // The standard column of every row and the constant tables. A bad or missing cell is logged
    // and keeps the value the shipped table has.
    static Tuning FromTables();
    // The free edition takes five rows from column 2; admin mode three from column 3.
    void ApplyEditionColumns(bool freeEdition, bool adminMode);

    // A test's override while one is installed, else what the game loaded (a Tuning{} before the
    // first load and again after the end of each App).
    static const Tuning& Get();

private:
    friend class Common;
    friend class TuningOverride;
    static void Load(Tuning loaded);
    static const Tuning& Loaded();
};

// Installs `tuning` for its scope and puts back what was there before. It wins over the game's
// own loads while it lives, so a start-up inside the scope does not undo it.
class TuningOverride {
public:
    explicit TuningOverride(Tuning tuning);
    // The tuning now in force with `edit` applied: `TuningOverride t([](Tuning& t) { t.X = 1; });`
    template <class Edit>
        requires std::is_invocable_v<Edit, Tuning&>
    explicit TuningOverride(Edit edit) : TuningOverride(Edited(edit)) {}
    ~TuningOverride();
    TuningOverride(const TuningOverride&) = delete;
    TuningOverride& operator=(const TuningOverride&) = delete;

private:
    template <class Edit>
    static Tuning Edited(Edit& edit) {
        Tuning t = Tuning::Get();
        edit(t);
        return t;
    }
    Tuning tuning_;
    const Tuning* previous_;
};

}  // namespace Pellora
