/*
 * Pins down how JSON text is parsed, read and written. ParseJson and ParseOrderedJson refuse
 * malformed, too deep or too wide text; the J readers take single typed values out of a parsed
 * object; and ToJsonText and FromJsonText carry whole records to text and back. Bad input shows up
 * as a default, a false or an empty result, not as an exception. The sample records mostly have
 * defaults other than zero, so a kept default can be told from a zeroed field.
 */
#include "platform/store/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::FromJsonText;
using platform::Json;
using platform::ToJsonText;

namespace sample {

// Stored as its number (Gold is 1), so reordering the values would change the meaning of saved
// text.
enum class Kind { None, Gold, Gem };

struct Item {
    std::string id = "none";
    int count = 1;
    bool operator==(const Item&) const = default;
};
// Stands in the record's own namespace, where nlohmann finds the conversions by argument type.
PELLORA_JSON_RECORD(Item, id, count)

struct Save {
    int level = 1;
    std::int64_t coins = 100;
    unsigned stars = 3;
    float volume = 0.8f;
    double ratio = 0.5;
    bool music = true;
    std::string name = "player";
    Kind kind = Kind::Gold;
    Item best;
    std::vector<Item> items;
    // Not empty by default, so reading [] has to replace the list; a reader that appended would
    // leave 1 and 2 in it.
    std::vector<int> scores = {1, 2};
    std::map<std::string, int> boosts;
    std::optional<int> streak;
    bool operator==(const Save&) const = default;
};
// FilledSave gives every field a value other than its default, so a field missing from this list
// makes RoundTrips fail.
PELLORA_JSON_RECORD(Save, level, coins, stars, volume, ratio, music, name, kind, best, items, scores, boosts,
                    streak)

}  // namespace sample

namespace {

TEST(JsonParse, GoodAndBadText) {
    std::string error;
    auto j = platform::ParseJson(R"({"a": [1, 2.5, "x", null, true]})", &error);
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["a"].size(), 5u);
    EXPECT_TRUE(error.empty());

    // Empty and cut-off text, broken syntax, bytes that are not UTF-8, text after the value, and a
    // comment, which JSON does not allow.
    for (const char* bad : {"", "{", "nul", "[1,]", "{\"a\" 1}", "\xff\xfe", "{} trailing", "// note\n{}"}) {
        SCOPED_TRACE(bad);
        // Cleared so that a message left by the previous text cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(platform::ParseJson(bad, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

// Depth is counted on the text: brackets inside strings (escaped quotes too) do not nest, and both
// parsers refuse anything past the limit with the reason.
TEST(JsonParse, DepthLimit) {
    // nest(3) gives "[[[]]]", which is 3 deep.
    auto nest = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    struct Case {
        std::string text;
        int depth;
    };
    // In the third text the outer array, the object and the inner array make 3, and the brackets
    // in the string add nothing. In the fourth the string is one escaped backslash, so the quote
    // after it ends the string and the two arrays after it do count. The text with nest(64) and
    // nest(2) side by side shows that the deepest branch decides, not the last.
    const Case cases[] = {
        {"7", 0},
        {"\"[[[{\"", 0},
        {R"(["a\"[[[", {"b": [1]}])", 3},
        {R"({"k": "\\", "l": [[]]})", 3},
        {nest(64), 64},
        {"{\"a\":" + nest(63) + "}", 64},
        {nest(65), 65},
        {"[" + nest(64) + "," + nest(2) + "]", 65},
        {nest(1'000'000), 1'000'000},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, because the longest text has two million.
        SCOPED_TRACE(c.text.substr(0, 40));
        // The second argument is where counting stops. Passing the expected depth lets the scan
        // reach it even far beyond the parsers' limit.
        EXPECT_EQ(platform::JsonTextDepth(c.text, c.depth), c.depth);
        bool within = c.depth <= platform::kJsonMaxDepth;
        std::string error;
        EXPECT_EQ(platform::ParseJson(c.text, &error).has_value(), within);
        EXPECT_EQ(platform::ParseOrderedJson(c.text).has_value(), within);
        // The Value forms report a refusal as a discarded value instead of an empty optional.
        EXPECT_EQ(platform::ParseJsonValue(c.text).is_discarded(), !within);
        EXPECT_EQ(platform::ParseOrderedJsonValue(c.text).is_discarded(), !within);
        if (!within) {
            EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;
        }
    }
    EXPECT_EQ(platform::JsonTextDepth(nest(1'000'000)), platform::kJsonMaxDepth + 1) << "stops past the limit";
}

// Width is counted per object: one past the key limit is refused with the reason by both parsers,
// however many objects of the limit's width the text holds.
TEST(JsonParse, KeyLimit) {
    // object(2) gives {"k0":0,"k1":0}. The keys are all different, so the count does not depend on
    // how repeated keys are treated.
    auto object = [](size_t keys) {
        std::string text = "{";
        for (size_t i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
        return text + "}";
    };
    const size_t limit = platform::kJsonMaxKeys;
    struct Case {
        std::string text;
        bool within;
    };
    // Two full objects in one array hold 20000 keys and still pass, while a single object one key
    // too wide is refused even when nested.
    const Case cases[] = {
        {object(limit), true},
        {"[" + object(limit) + "," + object(limit) + "]", true},
        {object(limit + 1), false},
        {"{\"a\":" + object(limit + 1) + "}", false},
        {object(480'000), false},
    };
    for (const Case& c : cases) {
        // Shows the size, as the texts are too long to print.
        SCOPED_TRACE(c.text.size());
        std::string error, orderedError;
        EXPECT_EQ(platform::ParseJson(c.text, &error).has_value(), c.within);
        EXPECT_EQ(platform::ParseOrderedJson(c.text, &orderedError).has_value(), c.within);
        if (!c.within) {
            EXPECT_EQ(error, "an object with more than 10000 keys");
            EXPECT_EQ(orderedError, error);
        }
    }
}

// The ordered parse keeps the text's order; a repeated key keeps its first place and takes its last
// value, in either parse.
TEST(JsonParse, OrderAndRepeatedKeys) {
    const char* text = R"({"z": 1, "a": {"y": [1, {"q": 2}], "b": 3}, "z": 4, "m": null})";
    auto ordered = platform::ParseOrderedJson(text);
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(ordered->dump(), R"({"z":4,"a":{"y":[1,{"q":2}],"b":3},"m":null})");
    // The plain parse sorts the keys at every level, so "b" comes before "y" and the order of the
    // text is lost.
    auto plain = platform::ParseJson(text);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->dump(), R"({"a":{"b":3,"y":[1,{"q":2}]},"m":null,"z":4})");
    EXPECT_EQ(platform::ParseJson("[7, \"s\", 2.5, -3, true]")->dump(), R"([7,"s",2.5,-3,true])");
    EXPECT_EQ(platform::ParseJson("\"top\"")->get<std::string>(), "top");
}

TEST(JsonParse, ParseJsonOrLogsContext) {
    platform::LogCapture log;
    // nlohmann turns a list of pairs that start with a string into an object, here {"x":1}.
    Json fallback = {{"x", 1}};
    EXPECT_EQ(platform::ParseJsonOr("[1,", fallback, "Config/tuning.json"), fallback);
    EXPECT_TRUE(log.Contains("Config/tuning.json"));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);

    log.Clear();
    // Good text wins over the fallback even when its type differs, here an array against an
    // object, and nothing is logged.
    EXPECT_EQ(platform::ParseJsonOr("[1]", fallback, "ok.json"), Json::array({1}));
    EXPECT_TRUE(log.Entries().empty());
}

// Readers are strictly typed: anything but a value of the asked type gives the default.
TEST(JsonReaders, StrictTypingWithDefaults) {
    Json obj = Json::parse(R"({"i": 7, "neg": -2, "f": 2.5, "whole": 3.0, "big": 1e20, "huge": 3000000000,
                               "s": "12", "b": true, "n": null, "arr": [4], "o": {"k": 1}})");
    struct IntCase { const char* key; int expected; };
    // 3.0 has no fraction and reads as 3, while 2.5 is refused rather than cut to 2. Both 1e20 and
    // 3000000000 lie above the largest int, 2147483647. The text "12" is not converted. The
    // default -1 differs from every readable value, so a refusal cannot pass for a read.
    for (auto c : {IntCase{"i", 7}, IntCase{"neg", -2}, IntCase{"whole", 3}, IntCase{"f", -1}, IntCase{"big", -1},
                   IntCase{"huge", -1}, IntCase{"s", -1}, IntCase{"b", -1}, IntCase{"n", -1}, IntCase{"arr", -1},
                   IntCase{"o", -1}, IntCase{"absent", -1}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(platform::JInt(obj, c.key, -1), c.expected);
    }
    EXPECT_FLOAT_EQ(platform::JFloat(obj, "f", -1), 2.5f);
    // A whole number is accepted where a float is asked for, but text and bools are not numbers.
    EXPECT_FLOAT_EQ(platform::JFloat(obj, "i", -1), 7.0f);
    EXPECT_FLOAT_EQ(platform::JFloat(obj, "s", -1), -1.0f);
    EXPECT_DOUBLE_EQ(platform::JDouble(obj, "big", -1), 1e20);
    EXPECT_DOUBLE_EQ(platform::JDouble(obj, "b", -1), -1.0);
    EXPECT_TRUE(platform::JBool(obj, "b", false));
    // Asked with both defaults: a conversion of 7 to true would pass this line and fail the next.
    EXPECT_TRUE(platform::JBool(obj, "i", true));  // 7 is not a bool
    EXPECT_FALSE(platform::JBool(obj, "i", false));
    EXPECT_EQ(platform::JString(obj, "s", "d"), "12");
    EXPECT_EQ(platform::JString(obj, "i", "d"), "d");
    EXPECT_EQ(platform::JString(obj, "n", "d"), "d");

    // Not an object at all, or no key.
    for (const Json& notObject : {Json(), Json(5), Json::array({1}), Json("text")}) {
        EXPECT_EQ(platform::JInt(notObject, "i", -1), -1);
        EXPECT_EQ(platform::JChild(notObject, "i"), nullptr);
    }
    // A null key counts as absent.
    EXPECT_EQ(platform::JInt(obj, nullptr, -1), -1);
}

TEST(JsonReaders, ChildAndIndex) {
    Json obj = Json::parse(R"({"o": {"k": 1}, "arr": [10, "x"]})");
    const Json* child = platform::JChild(obj, "o");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(platform::JInt(*child, "k", 0), 1);
    EXPECT_EQ(platform::JChild(obj, "missing"), nullptr);

    const Json* arr = platform::JChild(obj, "arr");
    ASSERT_NE(arr, nullptr);
    ASSERT_NE(platform::JAt(*arr, 1), nullptr);
    EXPECT_EQ(*platform::JAt(*arr, 1), "x");
    // The array has two elements, so index 2 is the first one past its end.
    EXPECT_EQ(platform::JAt(*arr, 2), nullptr);
    EXPECT_EQ(platform::JAt(obj, 0), nullptr);  // an object is not indexable
}

// The values are chosen to be hard to carry through text. Keep each of them different from the
// default in Save, or RoundTrips can no longer notice a field that was not read.
sample::Save FilledSave() {
    sample::Save s;
    s.level = 42;
    // Needs more than 32 bits.
    s.coins = std::int64_t{1} << 40;
    // Above the largest int but within unsigned, so a detour through int would spoil it.
    s.stars = 4000000000u;
    // Neither 0.1 nor the third below is exact in binary, so equality after reading depends on
    // enough digits being written.
    s.volume = 0.1f;
    s.ratio = 1.0 / 3.0;
    s.music = false;
    // Quotes that need escaping, and characters of two and four bytes in UTF-8.
    s.name = "Zoë \"the\" 🎈";
    s.kind = sample::Kind::Gem;
    s.best = {"hammer", 2};
    s.items = {{"bomb", 3}, {"line", 0}};
    s.scores = {};
    s.boosts = {{"fire", 1}, {"ice", -5}};
    s.streak = 7;
    return s;
}

TEST(JsonRecord, RoundTrips) {
    sample::Save original = FilledSave();
    // In nlohmann's convention -1 writes everything on one line and 2 indents by two spaces.
    for (int indent : {-1, 2}) {
        std::string text = ToJsonText(original, indent);
        sample::Save read;
        ASSERT_TRUE(FromJsonText(text, read)) << text;
        EXPECT_EQ(read, original) << text;
    }
    // Floats are written by their shortest text, and the empty optional as null.
    const sample::Save defaults;
    Json j = Json::parse(ToJsonText(defaults));
    // Widened to double, 0.8f would print as 0.800000011920929.
    EXPECT_EQ(j["volume"].dump(), "0.8");
    EXPECT_TRUE(j["streak"].is_null());
    EXPECT_EQ(j["kind"], 1);
    EXPECT_EQ(j["best"]["id"], "none");

    // nlohmann's own conversions see the same functions.
    EXPECT_EQ(Json(original).get<sample::Save>(), original);
}

TEST(JsonRecord, AbsentAndWrongTypedFieldsKeepDefaults) {
    const sample::Save defaults;
    sample::Save read;
    ASSERT_TRUE(FromJsonText("{}", read));
    EXPECT_EQ(read, defaults);

    // A value of the wrong type for each field: -1 must not wrap round in the unsigned stars, 0 is
    // not a bool, and an enum is not read from its name. The unknown key "extra" is ignored.
    ASSERT_TRUE(FromJsonText(R"({"level": "42", "coins": 2.5, "stars": -1, "volume": "loud", "ratio": null,
                                 "music": 0, "name": 7, "kind": "Gem", "best": [1], "items": {"a": 1},
                                 "scores": "1,2", "boosts": [1], "streak": "x", "extra": 1})",
                             read));
    EXPECT_EQ(read, defaults);

    // A record keeps the current value of every field it cannot read, not a fresh default.
    sample::Save filled = FilledSave();
    read = filled;
    // The nested record is updated in place too: best has no id in the text and keeps "hammer",
    // while its count becomes 9.
    ASSERT_TRUE(FromJsonText(R"({"level": 5, "best": {"count": 9}, "name": false})", read));
    EXPECT_EQ(read.level, 5);
    EXPECT_EQ(read.best, (sample::Item{"hammer", 9}));
    EXPECT_EQ(read.name, filled.name);
    EXPECT_EQ(read.items, filled.items);
}

TEST(JsonRecord, NestedContainers) {
    sample::Save read;
    ASSERT_TRUE(FromJsonText(R"({"items": [{"id": "a"}, 5, {"id": "c", "count": "many"}],
                                 "scores": [1, "two", 3.0, 4.5],
                                 "boosts": {"fire": 2, "ice": "cold"}, "streak": 3})",
                             read));
    // Unreadable elements become defaults in place, so positions keep their meaning.
    EXPECT_EQ(read.items, (std::vector<sample::Item>{{"a", 1}, {"none", 1}, {"c", 1}}));
    // Both "two" and 4.5 become 0, the default of an int and not of the field, while 3.0 reads as
    // 3.
    EXPECT_EQ(read.scores, (std::vector<int>{1, 0, 3, 0}));
    // An unreadable map value keeps its key and becomes 0.
    EXPECT_EQ(read.boosts, (std::map<std::string, int>{{"fire", 2}, {"ice", 0}}));
    EXPECT_EQ(read.streak, 3);

    // For an optional null is a real value and clears the 3 read above, whereas a plain field such
    // as ratio keeps what it had.
    ASSERT_TRUE(FromJsonText(R"({"streak": null})", read));
    EXPECT_FALSE(read.streak.has_value());
}

TEST(JsonRecord, BadTextReturnsFalseAndKeepsRecord) {
    sample::Save filled = FilledSave();
    // The first three are not JSON; the others are, but not objects, which a record needs. The
    // cut-off text holds a readable level, and even that must not reach the record.
    for (const char* bad : {"", "{\"level\": 5", "garbage", "[1, 2]", "17", "null"}) {
        SCOPED_TRACE(bad);
        sample::Save read = filled;
        EXPECT_FALSE(FromJsonText(bad, read));
        EXPECT_EQ(read, filled);
    }
    // Plain values and containers go through the same entry points.
    std::vector<int> numbers;
    EXPECT_TRUE(FromJsonText("[3, 4]", numbers));
    EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
    // The outer type has to match for a container as well: an object is not read as a list.
    EXPECT_FALSE(FromJsonText("{}", numbers));
}

TEST(JsonRecord, WritingNeverThrows) {
    sample::Save s;
    // The byte 0xFF never occurs in UTF-8, and nlohmann's dump throws on it unless told to replace
    // or ignore it.
    s.name = "bad \xff utf-8";
    // JSON has no way to write NaN as a number.
    s.volume = std::numeric_limits<float>::quiet_NaN();
    std::string text;
    ASSERT_NO_THROW(text = ToJsonText(s));
    sample::Save read;
    ASSERT_TRUE(FromJsonText(text, read));
    EXPECT_EQ(read.name, "bad \xEF\xBF\xBD utf-8");  // replacement character
    EXPECT_FLOAT_EQ(read.volume, 0.8f);             // NaN is written as null, read as the default
}

}  // namespace
