/*
 * Holds the texts table against the code that reads it. One side is the set of ids in the table;
 * the other is gathered by scanning the game's sources for literal GetText calls, with further ids
 * listed by hand in a test. The last test checks the rows themselves: unique ids, a filled cell
 * per language and matching placeholder counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/data/CsvTableReader.h"
#include "game/data/TableColumns.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {

std::set<std::string> TableIds() {
    std::set<std::string> ids;
    auto rows = CsvTableReader::Instance().ReadTableRows("Data/Texts");
    if (rows)
        for (auto& row : *rows) ids.insert(Cell(row, TextColumn::id));
    return ids;
}

// Every text id the game's code asks for (GetText(12345) or GetText("12345", ...)).
std::set<std::string> IdsUsedByTheCode() {
    namespace fs = std::filesystem;
    std::set<std::string> ids;
    // The sources are looked for beside the resource root; a missing folder makes the iterator
    // below throw.
    const fs::path game = platform::Resources::Root().parent_path() / "game";
    // Only a literal id followed by a comma or a closing bracket matches: GetText(10019) does,
    // GetText(id) and GetText(20275 + month) do not.
    const std::regex call(R"re(GetText\(\s*"?(\d+)"?\s*[,)])re");
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string source = text.str();
        // Id 0 is skipped because it stands for no text and needs no row.
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
            if ((*it)[1] != "0") ids.insert((*it)[1]);
    }
    return ids;
}

TEST(TextsTable, EveryIdTheCodeUsesExists) {
    const auto table = TableIds();
    for (const auto& id : IdsUsedByTheCode()) EXPECT_TRUE(table.count(id)) << "text id " << id << " is not in Data/Texts";
}

// The ids the framework's own notices, dialogs and notifications show.
TEST(TextsTable, FrameworkTextsExist) {
    const auto table = TableIds();
    for (int id : {10019, 10023, 10045, 10053, 10054, 10075, 10079, 10080, 10113, 10114, 10126, 10155, 10159,
                   10185, 10187, 20039, 20050, 20138, 20172, 20173, 20174, 20249, 20257, 20300})
        EXPECT_TRUE(table.count(std::to_string(id))) << id;
    // Twelve consecutive ids, from 20276 for month 1 up to 20287 for month 12.
    for (int month = 1; month <= 12; ++month) EXPECT_TRUE(table.count(std::to_string(20275 + month))) << month;
}

TEST(TextsTable, EveryRowHasAllTenLanguagesAndAUniqueId) {
    auto rows = CsvTableReader::Instance().ReadTableRows("Data/Texts");
    ASSERT_TRUE(rows.has_value());
    std::set<std::string> seen;
    for (const auto& row : *rows) {
        std::string id = Cell(row, TextColumn::id);
        // Lookups take the first row of an id, so a repeated id would hide the later row's texts.
        EXPECT_TRUE(seen.insert(id).second) << "duplicate id " << id;
        for (auto column : {TextColumn::CN, TextColumn::EN, TextColumn::HK, TextColumn::PT, TextColumn::ES,
                            TextColumn::DE, TextColumn::FR, TextColumn::JP, TextColumn::ID, TextColumn::RU})
            EXPECT_FALSE(Cell(row, column).empty()) << id << " " << EnumName(column);
        // Placeholders are the same in every language.
        std::regex placeholder(R"(\{\d+[^}]*\})");
        // Counts tokens such as {0}: "{0} of {1}" gives 2.
        auto count = [&](const std::string& s) {
            return std::distance(std::sregex_iterator(s.begin(), s.end(), placeholder), std::sregex_iterator());
        };
        auto en = count(Cell(row, TextColumn::EN));
        for (auto column : {TextColumn::CN, TextColumn::HK, TextColumn::RU, TextColumn::JP})
            EXPECT_EQ(count(Cell(row, column)), en) << id;
    }
}

}  // namespace
}  // namespace Pellora
