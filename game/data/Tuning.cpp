/*
 * Builds the tuning from the configuration grid and the Activity table, and hands out the copy in
 * force. TuningReader turns a cell into a typed value or logs it and uses the fallback; FromTables
 * fills a fresh Tuning that way, and ApplyEditionColumns then overwrites some of its fields. Load
 * stores the result in a function-local static, while a TuningOverride points a second static at
 * its own copy. Get looks at that pointer first, so an override hides the loaded values without
 * changing them.
 */
#include "game/data/Tuning.h"

#include <memory>
#include <optional>

#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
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

// Nullopt stands for a missing grid, a row outside it or a row too short to reach the column. A
// cell that is there but empty still counts as a value, so the callers decide whether it will do.
std::optional<std::string> RawCell(const CsvGrid* grid, int row, int col) {
    if (!grid || row < 0 || row >= static_cast<int>(grid->size())) return std::nullopt;
    const auto& fields = (*grid)[static_cast<size_t>(row)];
    if (col < 0 || col >= static_cast<int>(fields.size())) return std::nullopt;
    return fields[static_cast<size_t>(col)];
}

// A bad or missing cell keeps the game playable with the value the shipped table has.
class TuningReader {
public:
    // Holding the shared pointer keeps one grid alive for the reader's whole run of reads.
    TuningReader() : grid_(Grid()) {}

    // Only parsing is checked, not the range: a zero or negative number is returned as it stands.
    // With "abc" in row 25 column 1 the read logs the text and gives 3.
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
    // Any cell that exists is accepted, even an empty one, so the warning here can only say
    // "missing".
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
        // Fails on the first entry that is no number and on a list that ends up empty. By then
        // `out` may hold the entries before the bad one, as 3 does for "3;x", which is why each
        // run starts by clearing it.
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
        // Parsing the fallback through the same lambda drops whatever the failed cell left in
        // `out`.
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

// This price comes from the first row of the Activity table, not from the configuration grid, so
// it needs its own check for a missing or empty table.
float ActivityPiggyBankPrice() {
    constexpr float fallback = 1.99f;
    auto table = PreData::Instance()->Activity();
    float v = 0;
    if (table && !table->empty() && platform::TryParseFloat(Cell(table->front(), ActivityColumn::Money), v)) return v;
    Log::Warning("Data/Activity row 0 has no Money price; using 1.99");
    return fallback;
}

// Being local to the function, the object is built on first use and does not depend on the
// initialization order of other files.
Tuning& LoadedTuning() {
    static Tuning loaded;
    return loaded;
}

// Returns the pointer by reference so that TuningOverride can replace it. Null means no override;
// the pointer owns nothing.
const Tuning*& InstalledOverride() {
    static const Tuning* installed = nullptr;
    return installed;
}

}  // namespace

Tuning Tuning::FromTables() {
    Tuning u;
    u.RewardUnitValues = {{0, {0}},   {1, {100}}, {2, {240}}, {3, {360}}, {4, {120}}, {5, {0}},
                          {6, {0}},   {7, {0}},   {8, {0}},   {9, {200}}, {10, {0}},  {11, {1}},
                          {12, {3}},  {13, {4}},  {14, {2}},  {15, {90}}, {16, {4}},  {17, {0}}};
    u.TreasureDigSeconds = {14400, 43200};
    u.TreasureMapPieces = {36, 64};
    u.TreasureTimings = {5, 60};
    TuningReader t;

    // Rows 1, 2 and 21 carry nothing the game uses; they are read so that a broken table shows up
    // in the log all the same.
    u.LoseAdContinueMax = t.Int(0, 1, 2);
    t.Int(1, 1, 1);
    u.ShotWarningMinLevel = t.Int(19, 1, 5);
    u.FreeGoldCountdowns = t.IntList(20, 1, "28800;300;600;1800");
    t.Int(2, 1, 0);
    t.Int(3, 1, 5);
    u.SecondLoseExtraShots = t.Int(4, 1, 10);
    // Row 3 supplies just the first of the three numbers; with its fallback the pack is {5, 0, 0}.
    u.ContinueShotPack = {t.Int(3, 1, 5), 0, 0};
    u.PiggyBankPrice = ActivityPiggyBankPrice();
    u.PiggyBankCapacity = t.Float(6, 1, 5000.0f);
    u.MapStartValue = t.Int(5, 1, 1);
    u.SignCooldownSeconds = t.Int(7, 1, 86400);
    u.LightningPackCount = t.Int(9, 1, 3);
    u.LightningPackPrice = t.Int(8, 1, 900);
    u.BoosterPack1Price = t.Int(10, 1, 300);
    u.BoosterPack1Count = t.Int(11, 1, 3);
    u.BoosterPack2Price = t.Int(12, 1, 300);
    u.BoosterPack2Count = t.Int(13, 1, 3);
    u.BoosterPack3Price = t.Int(14, 1, 450);
    u.BoosterPack3Count = t.Int(15, 1, 3);
    u.BoosterPack4Price = t.Int(16, 1, 450);
    u.BoosterPack4Count = t.Int(17, 1, 3);
    u.CompactShopSections = t.Text(18, 1, "1=2=3=4");
    t.Int(21, 1, 0);
    u.MapTimerSeconds = t.Int(23, 1, 604800);
    u.RatePromptBaseLevel = t.Int(24, 1, 20);
    u.SpinTicketPrice = t.Int(22, 1, 10);
    u.DailyAdSpinMax = t.Int(25, 1, 3);
    // The column cannot be guessed from the row number: rows 27 to 29 and 31 to 37 are read from
    // column 2, row 30 from column 1 and this one from column 3.
    u.AdSpinCooldownSeconds = t.Int(38, 3, 86400);
    u.TaskBoardUnlockLevel = t.Int(26, 1, 8);
    u.FreeSlotDailyLimits = t.IntList(27, 2, "3;3");
    u.FreeSlotCooldowns = t.IntList(28, 2, "600;1800");
    u.PiggyBankDiamondPrice = t.Int(29, 2, 50);
    u.FreeGoldCooldownSeconds = t.Int(30, 1, 1800);
    u.BoosterOfferCooldowns = t.List(33, 2, "600;600;900;900");
    u.GiveGoldTarget = t.Int(31, 2, 300);
    u.GiveGoldCooldownSeconds = t.Int(32, 2, 3600);
    u.AdSpinCountdownSeconds = t.Int(34, 2, 300);
    u.AdTrackMaxCount = t.Int(35, 2, 10);
    u.AdTrackRestartSeconds = t.Int(36, 2, 86400);
    u.SeasonPassDiamondPrice = t.Int(37, 2, 200);
    return u;
}

// Fields not named here keep their values. A bad cell writes the fallback given here, not the
// value the field already had. Admin mode comes second and so wins where both flags touch a field:
// with unreadable cells DailyAdSpinMax becomes 5, then 99.
void Tuning::ApplyEditionColumns(bool freeEdition, bool adminMode) {
    TuningReader t;
    if (freeEdition) {
        DailyAdSpinMax = t.Int(25, 2, 5);
        BoosterPack1Price = t.Int(10, 2, 200);
        BoosterPack1Count = t.Int(11, 2, 2);
        BoosterPack4Price = t.Int(16, 2, 300);
        BoosterPack4Count = t.Int(17, 2, 2);
    }
    if (adminMode) {
        DailyAdSpinMax = t.Int(25, 3, 99);
        FreeGoldCountdowns = t.IntList(20, 3, "28800;10;10;10");
        AdTrackRestartSeconds = t.Int(36, 3, 10);
    }
}

const Tuning& Tuning::Get() {
    const Tuning* installed = InstalledOverride();
    return installed ? *installed : LoadedTuning();
}

const Tuning& Tuning::Loaded() { return LoadedTuning(); }

// Assigns into the existing object, so references handed out by Get stay valid and see the new
// values. An installed override is left alone.
void Tuning::Load(Tuning loaded) {
    LoadedTuning() = std::move(loaded);
    // Each App loads its own: a test's tables never reach the next test.
    SingletonLifetime::ResetAtAppEnd(&LoadedTuning(), [] { LoadedTuning() = Tuning{}; });
}

// The previous pointer is saved before this one replaces it. What gets installed is the address of
// this object's own member, so the object must stay where it is while installed.
TuningOverride::TuningOverride(Tuning tuning) : tuning_(std::move(tuning)), previous_(InstalledOverride()) {
    InstalledOverride() = &tuning_;
}

// Nested overrides must end in reverse order: with B opened inside A, B's end puts A back and A's
// end puts back null, which uncovers the loaded tuning.
TuningOverride::~TuningOverride() { InstalledOverride() = previous_; }

}  // namespace Pellora
