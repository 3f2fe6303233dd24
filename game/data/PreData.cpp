/*
 * Loads the game's configuration tables, derives the level gates and the season lists from them
 * and from stored values, and looks up localised texts. Init reads the tables first and ends with
 * UpdateSeasonData, which can run again by itself to rebuild the season lists from the player's
 * current target. GetText depends on the text table from Init and on the language kept by
 * PlayerDataManager, which it fills in when none is chosen. A table that could not be read is held
 * as null, so the code here tests the pointer before using it.
 */
#include "game/data/PreData.h"

#include "game/base/KestUtils.h"
#include "game/base/LanguageCode.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/TableColumns.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"

namespace Pellora {
using platform::Log;

namespace {

// Moves a freshly read table into shared, read-only ownership; an empty optional becomes a null
// pointer.
template <class T>
std::shared_ptr<const T> Shared(std::optional<T> table) {
    return table ? std::make_shared<const T>(std::move(*table)) : nullptr;
}

// A cell beyond the end of a short row or one that is no integer counts as 0 with a warning, so
// the list being built keeps its positions.
int SeasonCell(const std::vector<std::string>& row, size_t column, const std::string& table) {
    int v = 0;
    if (column < row.size() && platform::TryParseInt(row[column], v)) return v;
    Log::Warning(platform::Format("{0}: cell {1} '{2}' is no integer; reading 0", table, column,
                                  column < row.size() ? row[column] : std::string()));
    return 0;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Full-width commas become ASCII ones in every language, and a backslash followed by the letter n
// becomes a real line break.
std::string Localise(std::string text) {
    ReplaceAll(text, "，", ",");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

const char* ColumnOf(const std::string& language) {
    LanguageCode code = LanguageCode::EN;
    if (!TryParseEnum(language, code)) {
        Log::WarningOnce("language", language, "'" + Log::Cut(language) + "' is no language code; reading the English texts");
        return "EN";
    }
    switch (code) {
        case LanguageCode::CN: return "CN";
        case LanguageCode::HK: return "HK";
        case LanguageCode::JP: return "JP";
        case LanguageCode::RU: return "RU";
        case LanguageCode::PT: return "PT";
        case LanguageCode::ES: return "ES";
        case LanguageCode::DE: return "DE";
        case LanguageCode::FR: return "FR";
        case LanguageCode::ID: return "ID";
        default: return "EN";  // EN, and KO, EL, IN, which have no column of their own
    }
}

}  // namespace

// The columns the game reads from each row table; a table without one of them says so at load.
constexpr auto kTextColumns = ColumnNames<TextColumn>();
constexpr auto kShopColumns = ColumnNames<ShopColumn>();
constexpr auto kSignColumns = ColumnNames<SignColumn>();
constexpr auto kActivityColumns = ColumnNames<ActivityColumn>();
constexpr auto kInstanceZoneColumns = ColumnNames<InstanceZoneColumn>();
constexpr auto kRewardBoxColumns = ColumnNames<RewardBoxColumn>();

void PreData::Init() {
    Log::Debug("载入配置文件数据" + platform::ToText(platform::Time::realtimeSinceStartup()));
    const CsvTableReader& reader = CsvTableReader::Instance();
    allTexts_ = Shared(reader.ReadTableRows("Data/Texts", kTextColumns));
    shop_ = Shared(reader.ReadTableRows("Data/Shop", kShopColumns));
    shopFree_ = Shared(reader.ReadTableRows("Data/Shop_Free", kShopColumns));
    sign_ = Shared(reader.ReadTableRows("Data/Sign", kSignColumns));
    signFree_ = Shared(reader.ReadTableRows("Data/Sign_Free", kSignColumns));
    activity_ = Shared(reader.ReadTableRows("Data/Activity", kActivityColumns));

    guide_ = Shared(reader.ReadTableArrays("Data/Guide", 1));
    configurationText_ = Shared(reader.ReadTableArrays("Data/ConfigurationText", 1));
    task_ = Shared(reader.ReadTableArrays("Data/Tasks", 3));

    // These two rows stay in force only when MaxLevel is zero or less; otherwise the drawn gates
    // below replace them.
    openLevel_ = std::make_shared<const CsvGrid>(CsvGrid{{"250", "3"}, {"1000", "3"}});

    season_ = Shared(reader.ReadTableArrays("Data/Season", 2));
    adCountReward_ = Shared(reader.ReadTableArrays("Data/AdCountReward", 0));

    instanceZones_ = Shared(reader.ReadTableRows("Data/InstanceZones", kInstanceZoneColumns));
    rewardBox_ = Shared(reader.ReadTableRows("Data/Reward_box", kRewardBoxColumns));

    int maxLevel = GameConfiguration::Load().MaxLevel;
    if (maxLevel > 0) {
        int seed = platform::Prefs::GetInt("seed", -1);
        // -1 means no seed is stored yet; the first run stores the current time in seconds and
        // later runs reuse it.
        if (seed == -1) {
            platform::Prefs::SetInt("seed", static_cast<int32_t>(platform::Clock::UnixSecondsNow()));
            seed = platform::Prefs::GetInt("seed", -1);
        }
        // Drawn from the stored seed, so every launch draws the same gates; from a stream of its
        // own, so the shared generator keeps its start-up seed instead of the same state on every
        // launch.
        platform::RandomStream draw(seed);
        auto gates = std::make_shared<CsvGrid>();
        // One gate per full 50 levels: a MaxLevel of 420 gives 8 gates, at levels 50 to 400, and
        // one below 50 gives an empty grid. Each gate takes one draw in order, so a larger
        // MaxLevel with the same seed adds gates at the end and leaves the earlier ones as they
        // were.
        int count = static_cast<int>(static_cast<float>(maxLevel) / 50.0f);
        for (int i = 0; i < count; ++i)
            gates->push_back({std::to_string(50 * (i + 1)), std::to_string(draw.Range(135, 141))});
        openLevel_ = std::move(gates);
    }

    UpdateSeasonData();
}

// Chooses the season table by the stored target and splits it into four lists. The lists do not
// follow the target by themselves, so this has to run again after the target changes.
void PreData::UpdateSeasonData() {
    int target = PlayerDataManager::Instance()->SeasonCollectTarget();
    if (target == -1) target = 0;
    auto kind = static_cast<Pellora::SeasonCollectTarget>(target);
    // The cast above accepts any integer, so the value is checked here before its name becomes
    // part of a table path.
    if (!IsMember<Pellora::SeasonCollectTarget>(target)) {
        Log::Warning(platform::Format("season target {0} is unknown; using the Star season", target));
        kind = Pellora::SeasonCollectTarget::Star;
    }
    std::string table = "Data/Season_" + std::string(EnumName(kind));
    season_ = Shared(CsvTableReader::Instance().ReadTableArrays(table, 2));
    if ((!season_ || season_->empty()) && kind != Pellora::SeasonCollectTarget::Star) {
        // A season whose table is missing plays the first season's track rather than none.
        Log::Warning(table + " has no rows; using the Star season");
        table = "Data/Season_Star";
        season_ = Shared(CsvTableReader::Instance().ReadTableArrays(table, 2));
    }

    // Created before the table is checked, so the four members end up pointing at empty lists, not
    // null, when there are no rows.
    auto need = std::make_shared<IntLists>();
    auto need2 = std::make_shared<std::vector<int>>();
    auto free = std::make_shared<IntLists>();
    auto pay = std::make_shared<IntLists>();
    if (!season_ || season_->empty()) {
        // Without a season table there is simply no season track.
        Log::Warning(table + " has no rows; the season lists are empty");
    } else {
        const CsvGrid& grid = *season_;
        // Columns from 26 on are turned on their side: each becomes one list with an entry per
        // row, so need[1][4] is row 4, column 27. The first row decides how many columns there
        // are, and shorter rows are filled with 0.
        for (size_t c = 26; c < grid.front().size(); ++c) {
            std::vector<int> column;
            for (const auto& row : grid) column.push_back(SeasonCell(row, c, table));
            need->push_back(std::move(column));
        }
        for (const auto& row : grid) {
            std::vector<int> freeRow, payRow;
            // The loop ends with the row, so short rows give shorter lists here instead of zeros:
            // six cells yield four free values, from columns 2 to 5, and no pay values.
            for (size_t c = 0; c < row.size(); ++c) {
                if (c == 1) need2->push_back(SeasonCell(row, c, table));
                if (c >= 2 && c <= 9) freeRow.push_back(SeasonCell(row, c, table));
                if (c >= 14 && c <= 21) payRow.push_back(SeasonCell(row, c, table));
            }
            // Added even when empty, so entry r of both lists belongs to row r of the table.
            free->push_back(std::move(freeRow));
            pay->push_back(std::move(payRow));
        }
    }
    seasonArrNeed_ = std::move(need);
    seasonArrNeed2_ = std::move(need2);
    seasonArrFree_ = std::move(free);
    seasonArrPay_ = std::move(pay);
}

// The empty language selects the player's own.
std::string PreData::GetText(int id) { return GetText(std::to_string(id), ""); }

std::string PreData::GetText(const std::string& id, const std::string& language) {
    std::string used = language;
    // A saved choice wins over the system language; without one, the system language is saved as
    // the choice and so holds for later calls even if the system's changes. An explicit language
    // skips this block and leaves both the saved choice and Common::Language alone.
    if (used.empty()) {
        used = KestUtils::getSysLanguage();
        PlayerDataManager* player = PlayerDataManager::Instance();
        if (!player->SelectLanguage().empty())
            used = player->SelectLanguage();
        else
            player->SetSelectLanguage(used);
        Common::Language = used;
    }
    static const std::string kIdColumn(EnumName(TextColumn::id));
    const CsvRow* match = nullptr;
    if (allTexts_)
        for (const auto& row : *allTexts_)
            if (auto it = row.find(kIdColumn); it != row.end() && it->second == id) {
                // The first row with the id wins; the pointer refers into the table itself, so no
                // row is copied.
                match = &row;
                break;
            }
    if (!match) {
        // Without the table every text is missing; its load already named it, once.
        if (id != "0" && allTexts_) Log::Warning("此id没有对应文本:" + id);
        return "";
    }
    auto cell = [&](const char* column) {
        auto it = match->find(column);
        return it == match->end() ? std::string() : Localise(it->second);
    };
    // An empty or absent cell falls back to English, so a JP request for an untranslated row
    // returns its EN text, and "" if that is empty too.
    std::string text = cell(ColumnOf(used));
    return text.empty() ? cell("EN") : text;
}

}  // namespace Pellora
