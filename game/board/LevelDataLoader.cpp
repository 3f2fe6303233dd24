/*
 * Builds a level from JSON, reporting mistakes and carrying on where it can. LoadLevelData picks
 * the folder, LoadLevelDataAt fetches the text, and ParseLevelData runs the kFields table, whose
 * entries read their keys into the level through one Reader that counts the problems. Cells
 * written as strings go through ParseTileToken and cells written as objects through CellObject;
 * both produce the same tile classes. An absent key silently keeps the field's default.
 */
#include "game/board/LevelDataLoader.h"

#include <charconv>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace Pellora {
using platform::Json;

namespace {

// Short names of the colours in row strings.
constexpr std::pair<char, ColorType> kColorLetters[] = {
    {'r', ColorType::Red},  {'y', ColorType::Yellow}, {'b', ColorType::Blue},   {'p', ColorType::Purple},
    {'g', ColorType::Green}, {'s', ColorType::Sky},   {'o', ColorType::Orange}, {'k', ColorType::Pink},
};

// Succeeds only when the number uses up the whole text: "12" and "+12" pass, "12a", "+" and ""
// fail. from_chars accepts no leading plus, so it is removed first. For "12a" the 12 is already
// stored when false is returned, so out counts only after true.
bool ParseInt(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A single character is tried as a colour letter first; longer text, or a letter not in the table,
// is looked up as a member name. The member Null is refused, though out may then already hold it.
bool ParseColorPart(std::string_view part, ColorType& out) {
    if (part.size() == 1)
        for (auto [letter, colour] : kColorLetters)
            if (part[0] == letter) {
                out = colour;
                return true;
            }
    return TryParseEnum(part, out) && out != ColorType::Null;
}

// A JSON value naming an enumeration member: its name, or its number.
template <class E>
bool ReadEnumValue(const Json& v, E& out) {
    // Numbers are checked with IsMember before the cast, so a number without a member leaves out
    // unchanged and the caller reports it.
    if (v.is_string()) return TryParseEnumOrValue(v.get_ref<const std::string&>(), out);
    int32_t n = 0;
    if (!platform::JRead(v, n) || !IsMember<E>(n)) return false;
    out = static_cast<E>(n);
    return true;
}

// Carries the source name and the running problem count through one parse. The name is only a
// view, so the caller's text must outlive the Reader.
struct Reader {
    std::string_view source;
    int problems = 0;

    void Problem(const std::string& where, const std::string& what) {
        ++problems;
        platform::Log::Warning(std::string(source) + ": " + where + ": " + what);
    }

    // A field of a cell is reported at its cell ("Tiles[2][5]: BubbleType ..."), a field of the
    // level under its own name.
    void FieldProblem(const std::string& where, const char* key, const std::string& what) {
        if (where.empty())
            Problem(key, what);
        else
            Problem(where, std::string(key) + " " + what);
    }

    // False when the key is there but names no member (reported).
    template <class E>
    bool Enum(const Json& obj, const char* key, E& field, const std::string& where = {}) {
        // An absent key is no mistake: the result is true and the field keeps its value. A caller
        // that needs the key has to test for it separately, as CellKind does.
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (ReadEnumValue(*it, field)) return true;
        FieldProblem(where, key, "is not a member of the enumeration: " + it->dump());
        return false;
    }

    // The old list is dropped as soon as the key holds an array, so an authored [] empties it. Bad
    // entries are skipped one at a time: ["Red", "Nope", "Blue"] leaves Red and Blue and reports
    // one problem. A value that is no array leaves the list as it was.
    template <class E>
    void EnumList(const Json& obj, const char* key, std::vector<E>& field, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_array()) return FieldProblem(where, key, "is not a list");
        field.clear();
        for (const Json& v : *it) {
            E e{};
            if (ReadEnumValue(v, e))
                field.push_back(e);
            else
                FieldProblem(where, key, "holds no member of the enumeration: " + v.dump());
        }
    }

    // Reads into a copy, so a value of the wrong type cannot disturb the field.
    template <class T>
    void Value(const Json& obj, const char* key, T& field, const std::string& where = {}) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        T v = field;
        if (platform::JRead(*it, v))
            field = v;
        else
            FieldProblem(where, key, "has the wrong type: " + it->dump());
    }

    // The kind of a blocker or booster cell: a cell whose kind is missing or unknown stays empty,
    // as the same mistake written as a token does.
    template <class E>
    bool CellKind(const Json& obj, E& field, const std::string& where) {
        if (!obj.contains("BubbleType")) {
            Problem(where, "a blocker or booster cell without its BubbleType; the cell stays empty");
            return false;
        }
        if (Enum(obj, "BubbleType", field, where)) return true;
        // An unknown kind therefore counts as two problems: Enum reports the value, and this
        // reports what becomes of the cell.
        Problem(where, "the cell stays empty");
        return false;
    }

    // The kind picks the tile class, and each branch fills in what only that class has. The fields
    // common to all tiles are read once at the end. Null, meaning an empty cell, is returned for
    // an unknown kind and for a blocker or booster without a usable BubbleType.
    std::shared_ptr<TileInfo> CellObject(const Json& o, const std::string& where) {
        std::string kind = platform::JString(o, "kind");
        std::shared_ptr<TileInfo> tile;
        std::vector<CoverType>* covers = nullptr;
        if (kind == "BubbleTileInfo") {
            auto t = std::make_shared<BubbleTileInfo>();
            EnumList(o, "ColorTypes", t->ColorTypes, where);
            // Reported, but the tile is still kept, with an empty colour list.
            if (t->ColorTypes.empty()) Problem(where, "a colour bubble without colours");
            covers = &t->CoverTypes;
            tile = t;
        } else if (kind == "RandomBubbleTileInfo") {
            auto t = std::make_shared<RandomBubbleTileInfo>();
            Enum(o, "ColorType", t->ColorType, where);
            covers = &t->CoverTypes;
            tile = t;
        } else if (kind == "BlockerTileInfo") {
            auto t = std::make_shared<BlockerTileInfo>();
            // Two fields differ only in the case of their first letter: bubbleType is the general
            // class of the tile, BubbleType the particular blocker within it.
            t->bubbleType = BubbleType::BlockerBubble;
            if (!CellKind(o, t->BubbleType, where)) return nullptr;
            covers = &t->CoverTypes;
            tile = t;
        } else if (kind == "BoosterTileInfo") {
            auto t = std::make_shared<BoosterTileInfo>();
            t->bubbleType = BubbleType::BoosterBubble;
            if (!CellKind(o, t->BubbleType, where)) return nullptr;
            tile = t;
        } else if (kind == "CollectableTileInfo") {
            auto t = std::make_shared<CollectableTileInfo>();
            t->bubbleType = BubbleType::SpecialBubble;
            Enum(o, "Type", t->Type, where);
            tile = t;
        } else if (kind == "TileInfo") {
            tile = std::make_shared<TileInfo>();
        } else {
            Problem(where, "unknown cell kind '" + kind + "'");
            return nullptr;
        }
        // covers stays null for boosters, collectables and plain tiles, so CoverTypes is read only
        // for the classes that have the list.
        if (covers) EnumList(o, "CoverTypes", *covers, where);
        // Comes after the branches because they set a bubbleType of their own; an authored value
        // replaces it.
        Enum(o, "bubbleType", tile->bubbleType, where);
        Value(o, "BubbleParam", tile->BubbleParam, where);
        Value(o, "CoverParam", tile->CoverParam, where);
        return tile;
    }

    std::shared_ptr<TileInfo> Cell(const Json& v, const std::string& where) {
        if (v.is_null()) return nullptr;
        if (v.is_object()) return CellObject(v, where);
        if (v.is_string()) {
            std::string error;
            auto tile = LevelDataLoader::ParseTileToken(v.get_ref<const std::string&>(), &error);
            // A null tile alone is no mistake, since "." also gives null; only the error text
            // tells a rejected token from an empty cell.
            if (!error.empty()) Problem(where, error);
            return tile;
        }
        Problem(where, "a cell must be a token, null or an object: " + v.dump());
        return nullptr;
    }

    // Keeps positions aligned despite mistakes: an unreadable row is still added, without cells,
    // and a rejected cell is added as null, so whatever follows keeps its index. The number and
    // length of the rows are not compared with Rows and Columns.
    void Rows(const Json& tiles, LevelData& level) {
        if (!tiles.is_array()) return Problem("Tiles", "not a list of rows");
        int r = 0;
        for (const Json& row : tiles) {
            LevelRow levelRow;
            std::string where = "Tiles[" + std::to_string(r) + "]";
            if (row.is_string()) {
                const std::string& text = row.get_ref<const std::string&>();
                size_t i = 0;
                int c = 0;
                // Runs of spaces and tabs count as one separator, so "r  . b" fills columns 0, 1
                // and 2, with the middle one empty. Gaps do not make empty cells; those need a
                // ".".
                while (i < text.size()) {
                    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
                    // Reached when the text ends in blanks; without this exit an empty token would
                    // be reported and an extra null cell added.
                    if (i >= text.size()) break;
                    size_t j = i;
                    while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
                    levelRow.Tiles.push_back(Cell(Json(text.substr(i, j - i)), where + "[" + std::to_string(c) + "]"));
                    ++c;
                    i = j;
                }
            } else if (row.is_array()) {
                int c = 0;
                for (const Json& cell : row) levelRow.Tiles.push_back(Cell(cell, where + "[" + std::to_string(c++) + "]"));
            } else {
                Problem(where, "a row must be a string of tokens or a list of cells");
            }
            level.Tiles.push_back(std::move(levelRow));
            ++r;
        }
    }
};

// Every field of a level file once: its key and how it reads into the level. A key not listed
// here is reported as unknown.
struct LevelField {
    const char* key;
    void (*read)(Reader&, const Json&, const char*, LevelData&);  // null: accepted and ignored
};
// The member pointer is a template argument, so each instantiation is an ordinary function with
// the signature that LevelField::read expects, and the member's own type selects the matching
// Reader method.
template <auto M>
void ReadValue(Reader& r, const Json& o, const char* key, LevelData& l) { r.Value(o, key, l.*M); }
template <auto M>
void ReadEnum(Reader& r, const Json& o, const char* key, LevelData& l) { r.Enum(o, key, l.*M); }
template <auto M>
void ReadEnumList(Reader& r, const Json& o, const char* key, LevelData& l) { r.EnumList(o, key, l.*M, {}); }
void ReadTiles(Reader& r, const Json& o, const char* key, LevelData& l) {
    if (auto it = o.find(key); it != o.end()) r.Rows(*it, l);
}

// Each entry runs for every file, whether or not its key is there. No entry uses what another has
// read, so the order affects only the order of the messages.
const LevelField kFields[] = {
    {"format", nullptr},
    {"comment", nullptr},
    {"Number", ReadValue<&LevelData::Number>},
    {"Rows", ReadValue<&LevelData::Rows>},
    {"Columns", ReadValue<&LevelData::Columns>},
    {"NumBubbles", ReadValue<&LevelData::NumBubbles>},
    {"Star1Score", ReadValue<&LevelData::Star1Score>},
    {"Star2Score", ReadValue<&LevelData::Star2Score>},
    {"Star3Score", ReadValue<&LevelData::Star3Score>},
    {"BanColor", ReadEnum<&LevelData::BanColor>},
    {"BanColorProbability", ReadValue<&LevelData::BanColorProbability>},
    {"BanBubbleTotal", ReadValue<&LevelData::BanBubbleTotal>},
    {"ForceBanColors", ReadEnumList<&LevelData::ForceBanColors>},
    {"ColorBubbleTotal", ReadValue<&LevelData::ColorBubbleTotal>},
    {"AvailableColors", ReadEnumList<&LevelData::AvailableColors>},
    {"ConstShootColors", ReadEnumList<&LevelData::ConstShootColors>},
    {"Goals", ReadEnum<&LevelData::Goals>},
    {"GoalParam", ReadValue<&LevelData::GoalParam>},
    {"LightType", ReadEnum<&LevelData::LightType>},
    {"IsVerticalBombAvailable", ReadValue<&LevelData::IsVerticalBombAvailable>},
    {"IsNuclearBombAvailable", ReadValue<&LevelData::IsNuclearBombAvailable>},
    {"IsHorizontalBombAvailable", ReadValue<&LevelData::IsHorizontalBombAvailable>},
    {"IsCircleBombAvailable", ReadValue<&LevelData::IsCircleBombAvailable>},
    {"IsVerticalBombAvailable_Anim", ReadValue<&LevelData::IsVerticalBombAvailable_Anim>},
    {"IsNuclearBombAvailable_Anim", ReadValue<&LevelData::IsNuclearBombAvailable_Anim>},
    {"IsHorizontalBombAvailable_Anim", ReadValue<&LevelData::IsHorizontalBombAvailable_Anim>},
    {"IsCircleBombAvailable_Anim", ReadValue<&LevelData::IsCircleBombAvailable_Anim>},
    {"Tiles", ReadTiles},
};

bool KnownKey(std::string_view key) {
    for (const LevelField& f : kFields)
        if (key == f.key) return true;
    return false;
}

}  // namespace

// Reads the suffixes first, then lets the form of the body choose the tile class. For "r+b#2" the
// cut is at 3, the body "r+b" gives a bubble of Red and Blue, and BubbleParam becomes 2. Symbols
// are tested before blocker names, then prop names, and colours last, so a word that fits nothing
// ends as an unknown colour or kind.
std::shared_ptr<TileInfo> LevelDataLoader::ParseTileToken(std::string_view token, std::string* error) {
    auto fail = [&](std::string what) -> std::shared_ptr<TileInfo> {
        if (error) *error = "cell '" + std::string(token) + "': " + what;
        return nullptr;
    };
    // Cleared at the start so that null with an empty error can only mean an empty cell, which
    // Cell depends on.
    if (error) error->clear();
    if (token.empty()) return fail("empty token");

    // body, then any number of @Cover, #BubbleParam, %CoverParam in any order
    size_t cut = token.find_first_of("@#%");
    std::string_view body = token.substr(0, cut);
    std::vector<CoverType> covers;
    int bubbleParam = 0, coverParam = 0;
    // Steps from marker to marker, with arg the text in between: in "r#1%2" the cut at 1 yields
    // "1" and the cut at 3 yields "2". Covers accumulate in written order, while a repeated # or %
    // keeps its last number.
    while (cut != std::string_view::npos) {
        char marker = token[cut];
        size_t next = token.find_first_of("@#%", cut + 1);
        std::string_view arg = token.substr(cut + 1, next == std::string_view::npos ? std::string_view::npos : next - cut - 1);
        if (marker == '@') {
            CoverType cover{};
            if (!TryParseEnumOrValue(arg, cover)) return fail("unknown cover '" + std::string(arg) + "'");
            covers.push_back(cover);
        } else if (!ParseInt(arg, marker == '#' ? bubbleParam : coverParam)) {
            return fail("'" + std::string(1, marker) + "' needs a whole number");
        }
        cut = next;
    }

    std::shared_ptr<TileInfo> tile;
    std::vector<CoverType>* coverField = nullptr;
    BlockerType blocker{};
    PropType prop{};
    if (body.empty()) {
        return fail("no cell before the covers or parameters");
    } else if (body == ".") {
        // Compares values, not whether a suffix was written, so ".#0" still passes as an empty
        // cell.
        if (!covers.empty() || bubbleParam || coverParam) return fail("an empty cell takes no covers or parameters");
        return nullptr;
    } else if (body == "_") {
        tile = std::make_shared<TileInfo>();
    } else if (body == "*") {
        auto t = std::make_shared<CollectableTileInfo>();
        t->bubbleType = BubbleType::SpecialBubble;
        tile = t;
    } else if (body[0] == '?') {
        auto t = std::make_shared<RandomBubbleTileInfo>();
        std::string_view rest = body.substr(1);
        int n = 0;
        // The written number is one below the enumeration's value: ?1 becomes 2 and ?10 becomes
        // 11. The range check limits the cast to those values.
        if (rest.empty())
            t->ColorType = RandomColorType::RandomSingle;
        else if (rest == "m")
            t->ColorType = RandomColorType::RandomMix;
        else if (ParseInt(rest, n) && n >= 1 && n <= 10)
            t->ColorType = static_cast<RandomColorType>(n + 1);
        else
            return fail("random cells are ?, ?m or ?1 to ?10");
        coverField = &t->CoverTypes;
        tile = t;
    } else if (TryParseEnum(body, blocker)) {
        auto t = std::make_shared<BlockerTileInfo>();
        t->bubbleType = BubbleType::BlockerBubble;
        t->BubbleType = blocker;
        coverField = &t->CoverTypes;
        tile = t;
    } else if (TryParseEnum(body, prop)) {
        auto t = std::make_shared<BoosterTileInfo>();
        t->bubbleType = BubbleType::BoosterBubble;
        t->BubbleType = prop;
        tile = t;
    } else {
        auto t = std::make_shared<BubbleTileInfo>();
        size_t start = 0;
        // The <= lets the loop see the empty part after a trailing plus: for "r+" start becomes 2,
        // the size of the body, and "" goes to ParseColorPart instead of being dropped unnoticed.
        while (start <= body.size()) {
            size_t plus = body.find('+', start);
            std::string_view part = body.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
            ColorType colour{};
            if (!ParseColorPart(part, colour)) return fail("unknown colour or kind '" + std::string(part) + "'");
            t->ColorTypes.push_back(colour);
            if (plus == std::string_view::npos) break;
            start = plus + 1;
        }
        coverField = &t->CoverTypes;
        tile = t;
    }
    // The covers were parsed before the tile class was known, so they are placed only here.
    // coverField is set for colour, random and blocker cells; other tiles refuse covers.
    if (!covers.empty()) {
        if (!coverField) return fail("this kind of cell takes no covers");
        *coverField = std::move(covers);
    }
    tile->BubbleParam = bubbleParam;
    tile->CoverParam = coverParam;
    return tile;
}

// Only text that is no JSON object yields null; a level with reported mistakes is still returned.
// The count is handed out last, so it includes the size checks.
std::shared_ptr<LevelData> LevelDataLoader::ParseLevelData(std::string_view text, std::string_view sourceName,
                                                           int* problems) {
    Reader r{sourceName};
    std::string error;
    auto doc = platform::ParseJson(text, &error);
    if (!doc || !doc->is_object()) {
        platform::Log::Warning(std::string(sourceName) + ": not a level file (" + (doc ? "not a JSON object" : error) + ")");
        // This warning bypasses the Reader, so its count of one is set by hand.
        if (problems) *problems = 1;
        return nullptr;
    }
    const Json& o = *doc;
    auto level = std::make_shared<LevelData>();
    // This loop follows the keys of the file to find those without a table entry; the next follows
    // the table.
    for (const auto& item : o.items())
        if (!KnownKey(item.key())) r.Problem(item.key(), "unknown field");
    for (const LevelField& f : kFields)
        if (f.read) f.read(r, o, f.key, *level);

    // Sizes the grid is built from; a negative one would make no sense anywhere.
    if (level->Rows < 0) {
        r.Problem("Rows", "is negative");
        // An authored -3 ends as 0, not as the default 11; a plain 0 passes without a message.
        level->Rows = 0;
    }
    if (level->Columns < 0) {
        r.Problem("Columns", "is negative");
        level->Columns = 0;
    }
    if (problems) *problems = r.problems;
    return level;
}

std::shared_ptr<LevelData> LevelDataLoader::LoadLevelDataAt(std::string_view resourcePath) {
    // Resolving first separates a level that does not exist from one that cannot be parsed: the
    // first returns here silently, the second is logged by ParseLevelData. Resolve gets the
    // extension as a list, LoadText as part of the path.
    auto file = platform::Resources::Resolve(resourcePath, {".json"});
    if (!file) return nullptr;  // a missing level is normal: callers try another name
    auto text = platform::Resources::LoadText(std::string(resourcePath) + ".json");
    if (!text) return nullptr;
    return ParseLevelData(*text, resourcePath);
}

// The folder follows the mode of the current attempt at each call, so one name can mean two
// levels: "12" becomes "Data/Levels/12", or "Data/Levels/SignChallenge/12" in a sign-in challenge.
// Neither folder is a fallback for the other.
std::shared_ptr<LevelData> LevelDataLoader::LoadLevelData(std::string_view name) {
    if (name.empty()) return nullptr;
    std::string path(LevelAttempt::Current().Mode == GameMode::SignChallenge ? SignChallengeFolder : LevelFolder);
    path += name;
    return LoadLevelDataAt(path);
}

}  // namespace Pellora
