/*
 * Checks how the table reader turns CSV text into rows keyed by header name, or into plain grids
 * of fields. Most tests write a small table under a temporary resource root and read it back by
 * its path without the .csv ending, through the one shared reader. A LogCapture has to exist
 * before the read whose warnings it is to count. One test hands text straight to the parser, and
 * the last reads the shipped tables from the root that is already set.
 */
#include <gtest/gtest.h>

#include "game/data/CsvTableReader.h"
#include "game/data/DataTestSupport.h"
#include "game/data/TableColumns.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {

const CsvTableReader& Reader() { return CsvTableReader::Instance(); }

TEST(CsvTableReader, RowsSkipLineZeroAndKeyByTheHeader) {
    test::ScopedResources res;
    res.Write("Data/T.csv", "ignored,line\nID,Name,,Count\n1,a,x,3\n\n2,b\n");
    auto rows = Reader().ReadTableRows("Data/T");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);  // the empty line is skipped
    EXPECT_EQ((*rows)[0], (CsvRow{{"ID", "1"}, {"Name", "a"}, {"Count", "3"}}));  // no empty header name
    EXPECT_EQ((*rows)[1], (CsvRow{{"ID", "2"}, {"Name", "b"}}));                  // a short row lacks names
}

TEST(CsvTableReader, CrLfAndLfReadTheSame) {
    test::ScopedResources res;
    res.Write("Data/Lf.csv", "x\nA,B\n1, 2\n3,4\n");
    res.Write("Data/CrLf.csv", "x\r\nA,B\r\n1, 2\r\n3,4\r\n");
    // The last row must be read without a closing newline too, and the closing newline in the
    // other two files must not add a row.
    res.Write("Data/NoEnd.csv", "x\nA,B\n1, 2\n3,4");
    auto lf = Reader().ReadTableRows("Data/Lf");
    EXPECT_EQ(lf, Reader().ReadTableRows("Data/CrLf"));
    EXPECT_EQ(lf, Reader().ReadTableRows("Data/NoEnd"));
    EXPECT_EQ((*lf)[0].at("B"), " 2");  // no trimming
    EXPECT_EQ(Reader().ReadTableArrays("Data/Lf", 0), Reader().ReadTableArrays("Data/CrLf", 0));
}

TEST(CsvTableReader, ALoneCarriageReturnIsARow) {
    test::ScopedResources res;
    // The third line still holds its carriage return, so it does not count as empty. It becomes a
    // row with one empty field, and B is absent because the row is short.
    res.Write("Data/Cr.csv", "x\nA,B\n\r\n1,2\n");
    auto rows = Reader().ReadTableRows("Data/Cr");
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0], (CsvRow{{"A", ""}}));
}

TEST(CsvTableReader, GridFromAGivenLine) {
    test::ScopedResources res;
    res.Write("Data/G.csv", "h0\nh1\n1,2\n\n3,,4\n");
    // The second argument is the first line to keep, counted from 0 with empty lines included.
    // Start 2 begins at "1,2"; start 3 begins at the empty line, which is skipped, and leaves one
    // row.
    auto grid = Reader().ReadTableArrays("Data/G", 2);
    ASSERT_TRUE(grid.has_value());
    // A grid has no names to key by, so the empty middle field of "3,,4" keeps its place.
    EXPECT_EQ(*grid, (CsvGrid{{"1", "2"}, {"3", "", "4"}}));
    EXPECT_EQ(Reader().ReadTableArrays("Data/G", 3), (CsvGrid{{"3", "", "4"}}));
    // Starting past the end gives an empty grid, which differs from the missing value returned for
    // a missing resource.
    EXPECT_EQ(Reader().ReadTableArrays("Data/G", 40), CsvGrid{});
}

TEST(CsvTableReader, MissingResourcesGiveNothingAndADiagnostic) {
    test::ScopedResources res;
    platform::LogCapture log;
    EXPECT_FALSE(Reader().ReadTableRows("Data/Nope").has_value());
    EXPECT_FALSE(Reader().ReadTableArrays("Data/Nope", 1).has_value());
    EXPECT_EQ(Reader().LoadTextAsset("Data/Nope"), "");
    EXPECT_EQ(log.Count(platform::LogLevel::Warning) >= 3, true);
    EXPECT_TRUE(log.Contains("Can not load data_MapSystem"));
}

TEST(CsvTableReader, OddTablesStillRead) {
    test::ScopedResources res;
    res.Write("Data/Odd.csv", "only one line");
    // Two faults in one table: A is named twice, and the third field has no column. The row keeps
    // the first A and drops the rest, with a warning for each.
    res.Write("Data/Wide.csv", "x\nA,A\n1,2,3\n");
    platform::LogCapture log;
    EXPECT_EQ(Reader().ReadTableRows("Data/Odd"), CsvRows{});
    auto wide = Reader().ReadTableRows("Data/Wide");
    EXPECT_EQ((*wide)[0], (CsvRow{{"A", "1"}}));
    EXPECT_TRUE(log.Contains("appears twice"));
    EXPECT_TRUE(log.Contains("more fields"));
}

// Duplicate names are found in one pass and each is named once, however often it repeats.
TEST(CsvTableReader, EachDuplicatedHeaderNameWarnsOnce) {
    struct Case {
        const char* what;
        std::string header;
        int warnings;
    };
    std::string equal, mixed;
    for (int i = 0; i < 10000; ++i) equal += (i ? ",A" : "A");
    // The names cycle from c0 to c2999, so 10,000 columns give each name three or four times, and
    // 3,000 warnings are due.
    for (int i = 0; i < 10000; ++i) mixed += (i ? "," : "") + std::string("c") + std::to_string(i % 3000);
    const Case cases[] = {
        {"10,000 equal names", equal, 1},
        {"10,000 names, 3,000 of them repeated", mixed, 3000},
        {"no repeats", "A,B,,C,", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        // The data row is shorter than each header. That adds no warning, and neither do the two
        // empty names in "A,B,,C,", so the count is of repeated names alone.
        CsvRows rows = CsvTableReader::ParseTableRows("x\n" + c.header + "\n1,2\n", "Data/Wide");
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warnings);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].begin()->second, "1");  // the first column of a name wins
    }
}

// A table without a column the game reads says which, once; the other columns still read.
TEST(CsvTableReader, MissingColumnIsNamedWithItsTable) {
    test::ScopedResources res;
    // The header says English where the game asks for EN. The names id and ID differ by case and
    // do not count as a repeat, so the single warning is the one for EN, even with two data rows.
    res.Write("Data/Texts.csv", "x\nid,CN,English,HK,PT,ES,DE,FR,JP,ID,RU\n1,a,b,c,d,e,f,g,h,i,j\n2,a,b,c,d,e,f,g,h,i,j\n");
    platform::LogCapture log;
    constexpr auto columns = ColumnNames<TextColumn>();
    auto rows = Reader().ReadTableRows("Data/Texts", columns);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Data/Texts: no column 'EN'"));
    EXPECT_EQ(Cell((*rows)[0], TextColumn::DE), "f");
    // A cell of an absent column reads as empty text, so callers need no check of their own.
    EXPECT_EQ(Cell((*rows)[0], TextColumn::EN), "");
}

// The shipped tables have every column the game reads.
TEST(CsvTableReader, ShippedTablesHaveTheirColumns) {
    platform::LogCapture log;
    EXPECT_TRUE(Reader().ReadTableRows("Data/Texts", ColumnNames<TextColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/Shop", ColumnNames<ShopColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/Shop_Free", ColumnNames<ShopColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/Sign", ColumnNames<SignColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/Sign_Free", ColumnNames<SignColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/Activity", ColumnNames<ActivityColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/InstanceZones", ColumnNames<InstanceZoneColumn>()).has_value());
    EXPECT_TRUE(Reader().ReadTableRows("Data/Reward_box", ColumnNames<RewardBoxColumn>()).has_value());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Pellora
