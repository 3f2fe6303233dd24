// Level files: the cell tokens, every field, missing and malformed files, the sign-in folder.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/board/LevelDataLoader.h"
#include "game/board/LevelValidation.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace Pellora;

// The expected kind is found by casting the parsed tile to its concrete type, so this table fixes
// which class a token becomes, whatever its field values are.
TEST(LevelTokens, CellKinds) {
    struct Case { const char* token; const char* kind; };
    // One colour can be written as a letter or by its full name, and "+" joins several letters
    // into one mixed bubble. "r+b+k" is still a single bubble tile, not three cells.
    for (auto c : {Case{"r", "bubble"}, Case{"r+b+k", "bubble"}, Case{"Green", "bubble"}, Case{"?", "random"},
                   Case{"?m", "random"}, Case{"?10", "random"}, Case{"*", "collectable"}, Case{"Blocker_Coin", "blocker"},
                   Case{"Booster_Fire", "booster"}, Case{"_", "plain"}, Case{".", "empty"}}) {
        SCOPED_TRACE(c.token);
        std::string error;
        auto t = LevelDataLoader::ParseTileToken(c.token, &error);
        // An empty cell and a rejected token both come back as null. The error text tells them
        // apart, so it must stay empty here even for ".".
        EXPECT_EQ(error, "");
        // Null maps to "empty", and a tile that passes none of the casts falls through to "plain".
        // "_" has to take that last path: it yields a tile object, where "." yields none.
        std::string kind = !t                                                   ? "empty"
                           : dynamic_cast<BubbleTileInfo*>(t.get())             ? "bubble"
                           : dynamic_cast<RandomBubbleTileInfo*>(t.get())       ? "random"
                           : dynamic_cast<BlockerTileInfo*>(t.get())            ? "blocker"
                           : dynamic_cast<BoosterTileInfo*>(t.get())            ? "booster"
                           : dynamic_cast<CollectableTileInfo*>(t.get())        ? "collectable"
                                                                                : "plain";
        EXPECT_EQ(kind, c.kind);
    }
}

// The token reads left to right: colours, then one "@" for each cover, then "%" with the cover
// parameter. "r+b@Cover_Rope@201%3" gives two colours, two covers and CoverParam 3.
TEST(LevelTokens, ColoursCoversAndParameters) {
    std::string error;
    auto mixed = LevelDataLoader::ParseTileToken("r+b@Cover_Rope@201%3", &error);
    auto* m = dynamic_cast<BubbleTileInfo*>(mixed.get());
    ASSERT_NE(m, nullptr);
    EXPECT_THAT(m->ColorTypes, testing::ElementsAre(ColorType::Red, ColorType::Blue));
    // Covers may be given by name or by number and keep their written order; 201 is read as
    // Cover_Crystal.
    EXPECT_THAT(m->CoverTypes, testing::ElementsAre(CoverType::Cover_Rope, CoverType::Cover_Crystal));
    EXPECT_EQ(m->CoverParam, 3);
    // "#" sets the parameter of the bubble itself, while "%" sets that of its cover, so the two
    // suffixes are not interchangeable.
    auto light = LevelDataLoader::ParseTileToken("Blocker_Light#2", &error);
    EXPECT_EQ(light->BubbleParam, 2);
    auto random = LevelDataLoader::ParseTileToken("?3", &error);
    EXPECT_EQ(dynamic_cast<RandomBubbleTileInfo*>(random.get())->ColorType, RandomColorType::Random3);
}

// Most of these are near misses of valid tokens: "?10" parses but "?0" and "?11" do not, "+" and
// "#" need something after them, and a cover needs a cell that can carry it. "." is fine alone but
// not with a cover, and "Null" is refused although ColorType has a value of that name.
TEST(LevelTokens, MeaninglessTokensAreErrors) {
    for (const char* token : {"x", "r+", "?11", "?0", "r@Cover_Nothing", "r#x", "Booster_Fire@Cover_Rope", ".@Cover_Rope",
                              "@Cover_Rope", "Null", "Blocker_Stone#"}) {
        SCOPED_TRACE(token);
        std::string error;
        EXPECT_EQ(LevelDataLoader::ParseTileToken(token, &error), nullptr);
        // Null by itself would look like an empty cell to the caller, so a rejected token must
        // also fill in the error.
        EXPECT_NE(error, "");
    }
}

TEST(LevelFile, EveryFieldReads) {
    // The text mixes the accepted spellings on purpose. Colours come as names or numbers, and a
    // row of Tiles is either one string of tokens or an array whose entries may be null, an object
    // or a token string.
    const char* text = R"({
      "Number": 7, "Rows": 2, "Columns": 3, "NumBubbles": 21,
      "Star1Score": 100, "Star2Score": 200, "Star3Score": 300,
      "BanColor": "Blue", "BanColorProbability": 40, "BanBubbleTotal": 3, "ForceBanColors": ["Pink"],
      "ColorBubbleTotal": 5, "AvailableColors": ["Red", "Blue", 4], "ConstShootColors": ["Blue", "Red"],
      "Goals": "Crystals", "GoalParam": 2, "LightType": "Dark",
      "IsVerticalBombAvailable": true, "IsCircleBombAvailable_Anim": true,
      "Tiles": ["r b@Cover_Crystal .", [null, {"kind": "BlockerTileInfo", "BubbleType": 30, "CoverTypes": ["Cover_Rope"], "BubbleParam": 4}, "?1"]]
    })";
    // Starting at -1 proves that the parser writes the count even when it finds nothing wrong; a
    // start of 0 would pass without any write.
    int problems = -1;
    auto level = LevelDataLoader::ParseLevelData(text, "test", &problems);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(level->Number, 7);
    EXPECT_EQ(level->NumBubbles, 21);
    EXPECT_EQ(level->BanColor, ColorType::Blue);
    EXPECT_EQ(level->BanColorProbability, 40);
    EXPECT_THAT(level->ForceBanColors, testing::ElementsAre(ColorType::Pink));
    // The bare 4 in the list becomes Green, in the position where it was written.
    EXPECT_THAT(level->AvailableColors, testing::ElementsAre(ColorType::Red, ColorType::Blue, ColorType::Green));
    EXPECT_THAT(level->ConstShootColors, testing::ElementsAre(ColorType::Blue, ColorType::Red));
    EXPECT_EQ(level->Goals, GoalType::Crystals);
    EXPECT_EQ(level->LightType, LevelLightType::Dark);
    EXPECT_TRUE(level->IsVerticalBombAvailable);
    // This flag does not appear in the text, so it shows that an absent field stays false while
    // its neighbours are set.
    EXPECT_FALSE(level->IsNuclearBombAvailable);
    EXPECT_TRUE(level->IsCircleBombAvailable_Anim);
    ASSERT_EQ(level->Tiles.size(), 2u);
    // The "." token, the JSON null and the out-of-range (5, 5) below give the same null from
    // GetTile, so a caller cannot tell an empty cell from one outside the level.
    EXPECT_EQ(level->GetTile(0, 2), nullptr);
    EXPECT_EQ(level->GetTile(1, 0), nullptr);
    auto* coin = dynamic_cast<const BlockerTileInfo*>(level->GetTile(1, 1));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->BubbleType, BlockerType::Blocker_Coin);  // value 30 reads back unchanged
    EXPECT_EQ(coin->BubbleParam, 4);
    EXPECT_EQ(level->GetTile(5, 5), nullptr);
}

// An empty object is a valid level, not a failure. The problem counter is left out here, so that
// argument is optional.
TEST(LevelFile, DefaultsForAbsentFields) {
    auto level = LevelDataLoader::ParseLevelData("{}", "test");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Rows, 11);
    EXPECT_EQ(level->Columns, 11);
    EXPECT_EQ(level->NumBubbles, 10);
    EXPECT_EQ(level->BanColor, ColorType::Red);
    EXPECT_EQ(level->BanColorProbability, -1);
    EXPECT_EQ(level->Goals, GoalType::Bubbles);
    // Rows defaults to 11, yet no tile rows are created to match it. Code that walks the tiles
    // must go by the size of Tiles or use GetTile, not rely on Rows.
    EXPECT_TRUE(level->Tiles.empty());
}

// A wrong value inside well-formed JSON is logged and counted but still yields a level. Text that
// is not complete JSON, as at the end of this test, yields null.
TEST(LevelFile, BadContentIsReportedAndKeepsDefaults) {
    struct Case { const char* text; const char* logged; };
    // Cell paths are zero-based, row first: in "r q" the bad token is the second of the first row,
    // hence Tiles[0][1]. "Star1score" differs from the real field by one letter's case, so field
    // names are case-sensitive.
    for (auto c : {Case{R"({"Goals": "Diamonds"})", "Goals"}, Case{R"({"NumBubbles": "many"})", "NumBubbles"},
                   Case{R"({"AvailableColors": ["Red", "Mauve"]})", "Mauve"}, Case{R"({"Tiles": ["r q"]})", "Tiles[0][1]"},
                   Case{R"({"Tiles": [[{"kind": "Nope"}]]})", "unknown cell kind"}, Case{R"({"Rows": -3})", "negative"},
                   Case{R"({"Star1score": 5})", "unknown field"}}) {
        SCOPED_TRACE(c.text);
        platform::LogCapture log;
        int problems = 0;
        auto level = LevelDataLoader::ParseLevelData(c.text, "Data/Levels/x", &problems);
        ASSERT_NE(level, nullptr);
        // The check is for at least one problem, so the test does not fix how many a single
        // mistake may add.
        EXPECT_GE(problems, 1);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("Data/Levels/x"));
    }
    platform::LogCapture log;
    EXPECT_EQ(LevelDataLoader::ParseLevelData("{\"Rows\": 3,", "broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken: not a level file"));
}

// An unknown blocker or booster id leaves its cell empty whether the cell is written as a token
// or as an object, and the diagnostic names the cell.
TEST(LevelFile, UnknownCellKindLeavesTheCellEmpty) {
    // In these rows a good "r" comes first, which puts the bad cell at column 1 and shows that it
    // does not spoil the cell before it.
    struct Case { const char* text; const char* logged; };
    for (auto c : {Case{R"({"Tiles": ["r Blocker_Nope"]})", "Tiles[0][1]: "},
                   Case{R"({"Tiles": [["r", {"kind": "BlockerTileInfo", "BubbleType": "Blocker_Nope"}]]})", "Tiles[0][1]: BubbleType"},
                   Case{R"({"Tiles": [["r", {"kind": "BlockerTileInfo", "BubbleType": 9}]]})", "Tiles[0][1]: BubbleType"},
                   Case{R"({"Tiles": [["r", {"kind": "BlockerTileInfo"}]]})", "Tiles[0][1]: a blocker or booster cell without"},
                   Case{R"({"Tiles": [["r", {"kind": "BoosterTileInfo", "BubbleType": "Booster_Nope"}]]})", "Tiles[0][1]: BubbleType"},
                   Case{R"({"Tiles": [["r", {"kind": "BlockerTileInfo", "BubbleType": "Blocker_Stone", "BubbleParam": "x"}]]})",
                        "Tiles[0][1]: BubbleParam has the wrong type"}}) {
        SCOPED_TRACE(c.text);
        platform::LogCapture log;
        int problems = 0;
        auto level = LevelDataLoader::ParseLevelData(c.text, "Data/Levels/x", &problems);
        ASSERT_NE(level, nullptr);
        EXPECT_GE(problems, 1);
        EXPECT_TRUE(log.Contains(c.logged));
        ASSERT_EQ(level->Tiles.size(), 1u);
        // The bad cell stays in the row as a null entry. If it were dropped, the cells after it
        // would shift one column to the left.
        ASSERT_EQ(level->Tiles[0].Tiles.size(), 2u);
        // The expected log text also selects the expected outcome. One case mentions BubbleParam:
        // there the blocker's type is good and the tile survives, whereas an unusable type loses
        // the tile.
        if (std::string(c.logged).find("BubbleParam") == std::string::npos)
            EXPECT_EQ(level->Tiles[0].Tiles[1], nullptr);
        else
            EXPECT_NE(level->Tiles[0].Tiles[1], nullptr);  // a bad parameter keeps the default
    }
}

// A level that does not exist, or an empty id, is an ordinary answer for the loader, so it must
// not add a warning. A caller sees the same null for a malformed file, and there the log makes the
// difference.
TEST(LevelFile, MissingLevelIsNullWithoutDiagnostic) {
    platform::LogCapture log;
    EXPECT_EQ(LevelDataLoader::LoadLevelData("99999"), nullptr);
    EXPECT_EQ(LevelDataLoader::LoadLevelData(""), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

TEST(LevelFile, MalformedFileIsNullWithDiagnostic) {
    namespace fs = std::filesystem;
    // The resource root is shared by the whole test program, so the old one is kept and put back
    // before the temporary folder is deleted. The checks in between use EXPECT, which lets a
    // failure still reach that restoring code.
    fs::path oldRoot = platform::Resources::Root();
    fs::path root = fs::temp_directory_path() / "pellora_board_levels";
    fs::create_directories(root / "Data/Levels");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(root / "Data/Levels/5.json") << "{\"Rows\": ";
    platform::Resources::SetRoot(root);
    platform::LogCapture log;
    EXPECT_EQ(LevelDataLoader::LoadLevelData("5"), nullptr);
    EXPECT_TRUE(log.Contains("Data/Levels/5: not a level file"));
    platform::Resources::SetRoot(oldRoot);
    fs::remove_all(root);
}

TEST(LevelFile, SignChallengeModeReadsItsOwnFolder) {
    auto normal = LevelDataLoader::LoadLevelData("1");
    // The mode is global state that LoadLevelData consults, so the same id "1" now leads to a
    // different file.
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    auto challenge = LevelDataLoader::LoadLevelData("1");
    auto beyond = LevelDataLoader::LoadLevelData("30");  // exists only as a normal level
    // The mode goes back before the ASSERT lines, because a failed ASSERT leaves the test at once
    // and later tests would then load challenge levels.
    LevelAttempt::Current().Mode = GameMode::Normal;
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(challenge, nullptr);
    // A level missing from the challenge folder does not fall back to the normal one.
    EXPECT_EQ(beyond, nullptr);
    EXPECT_NE(normal->Star3Score, challenge->Star3Score);  // the two level 1s are different levels
}

TEST(AuthoredLevels, EveryLevelLoadsAndValidates) {
    // The listed names come without their extension, which is added again for LoadText, and they
    // include the SignChallenge subfolder. Parsing the text directly makes this pass independent
    // of the current mode.
    auto names = platform::Resources::List("Data/Levels", ".json");
    int normal = 0, challenge = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto text = platform::Resources::LoadText(name + ".json");
        ASSERT_TRUE(text);
        int problems = 0;
        auto level = LevelDataLoader::ParseLevelData(*text, name, &problems);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(problems, 0);
        EXPECT_THAT(LevelValidation::Validate(*level), testing::IsEmpty());
        (name.find("SignChallenge/") != std::string::npos ? challenge : normal) += 1;
    }
    // The pass above checks the files that are present; this one checks that ids 1 to 30 have no
    // gap, which a file count alone would not show.
    for (int i = 1; i <= 30; ++i) EXPECT_NE(LevelDataLoader::LoadLevelData(std::to_string(i)), nullptr) << i;
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    for (int i = 1; i <= 15; ++i) EXPECT_NE(LevelDataLoader::LoadLevelData(std::to_string(i)), nullptr) << "challenge " << i;
    LevelAttempt::Current().Mode = GameMode::Normal;
    EXPECT_GE(normal, 30);
    EXPECT_GE(challenge, 15);
}

TEST(AuthoredLevels, GoalKindsAndDifficultyRise) {
    std::set<GoalType> goals;
    int firstColours = 0, lastColours = 0;
    for (int i = 1; i <= 30; ++i) {
        auto level = LevelDataLoader::LoadLevelData(std::to_string(i));
        ASSERT_NE(level, nullptr);
        goals.insert(level->Goals);
        // Levels 1 to 5 and 26 to 30 are five each, so the two sums can be compared without
        // averaging.
        if (i <= 5) firstColours += static_cast<int>(level->AvailableColors.size());
        if (i > 25) lastColours += static_cast<int>(level->AvailableColors.size());
    }
    // Comparing whole sets means a missing goal kind fails, and so does an additional one.
    EXPECT_EQ(goals, (std::set<GoalType>{GoalType::Bubbles, GoalType::Crystals, GoalType::Gold}));
    EXPECT_GT(lastColours, firstColours);
}

TEST(LevelValidation, FindsAuthoringMistakes) {
    // The JSON is well formed but the level contradicts itself: three preset shots for two
    // bubbles, a first star at 300 above the second at 200, a gold goal with nothing but colour
    // bubbles, and a yellow bubble in row 2 below an entirely empty row 1.
    const char* text = R"({
      "Rows": 3, "Columns": 11, "NumBubbles": 2, "Star1Score": 300, "Star2Score": 200, "Star3Score": 400,
      "AvailableColors": ["Red", "Blue"], "ConstShootColors": ["Green", "Red", "Red"], "BanColor": "Pink",
      "Goals": "Gold", "GoalParam": 2,
      "Tiles": ["r r r r r r r r r r r", ". . . . . . . . . . .", "y . . . . . . . . . . ."]
    })";
    auto level = LevelDataLoader::ParseLevelData(text, "test");
    ASSERT_NE(level, nullptr);
    auto problems = LevelValidation::Validate(*level);
    // Joining the messages lets the test look for fragments, so their order and any extra findings
    // do not matter.
    std::string all;
    for (auto& p : problems) all += p + "\n";
    for (const char* want : {"row 2 has 12 cells", "more ConstShootColors", "Green, not a level colour", "star thresholds",
                             "BanColor Pink", "GoalParam 2 gold", "uses Yellow", "hang from nothing"})
        EXPECT_NE(all.find(want), std::string::npos) << want << "\n" << all;
}
